#include <vector>

#include <gtest/gtest.h>

#include "engine/draw/Damage.h"

namespace {

using engine::DrawCommand;
using engine::FillRect;
using engine::Rect;

using engine::kCanvasRect;

DrawCommand fill(float x, float y, float w, float h, float red = 1) {
  return FillRect{{x, y, w, h}, {red, 0, 0, 1}};
}

bool covers(const std::vector<Rect>& areas, const Rect& r) {
  for (const Rect& a : areas) {
    if (a.x <= r.x && a.y <= r.y && a.x + a.w >= r.x + r.w && a.y + a.h >= r.y + r.h) return true;
  }
  return false;
}

float total(const std::vector<Rect>& areas) {
  float sum = 0;
  for (const Rect& a : areas) sum += a.w * a.h;
  return sum;
}

TEST(DamageTest, OnlyWhatChangedBetweenTheListsIsRepainted) {
  const std::vector<DrawCommand> before{fill(0, 0, 1080, 1920), fill(100, 100, 50, 50),
                                        fill(500, 500, 50, 50), fill(900, 1800, 50, 50)};
  EXPECT_TRUE(engine::damagedAreas(before, before).empty());

  // A fill moved: where it was and where it is.
  auto moved = before;
  moved[2] = fill(600, 700, 50, 50);
  auto areas = engine::damagedAreas(before, moved);
  EXPECT_TRUE(covers(areas, {500, 500, 50, 50}));
  EXPECT_TRUE(covers(areas, {600, 700, 50, 50}));
  EXPECT_FALSE(covers(areas, {100, 100, 50, 50}));
  EXPECT_LT(total(areas), 400 * 400);

  // Two changes far apart: what lies between them is not repainted.
  auto ends = before;
  ends[1] = fill(100, 100, 50, 50, 0.5f);
  ends[3] = fill(900, 1800, 50, 50, 0.5f);
  areas = engine::damagedAreas(before, ends);
  EXPECT_TRUE(covers(areas, {100, 100, 50, 50}));
  EXPECT_TRUE(covers(areas, {900, 1800, 50, 50}));
  EXPECT_FALSE(covers(areas, {500, 500, 50, 50}));

  // A command put in the middle shifts the rest, which is not repainted.
  auto inserted = before;
  inserted.insert(inserted.begin() + 2, fill(300, 300, 20, 20));
  areas = engine::damagedAreas(before, inserted);
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_TRUE(covers(areas, {300, 300, 20, 20}));
  EXPECT_LT(total(areas), 40 * 40);

  // A clip that changes repaints both the old and the new clip.
  std::vector<DrawCommand> clipped{fill(0, 0, 1080, 1920), engine::PushClip{{0, 0, 200, 200}},
                                   fill(0, 0, 500, 500), engine::PopClip{}};
  auto wider = clipped;
  wider[1] = engine::PushClip{{0, 0, 300, 300}};
  EXPECT_TRUE(covers(engine::damagedAreas(clipped, wider), {0, 0, 300, 300}));

  // A command that stays, but no longer under its clip, shows wholly now.
  const std::vector<DrawCommand> unclipped{fill(0, 0, 1080, 1920), fill(0, 0, 500, 500)};
  EXPECT_TRUE(covers(engine::damagedAreas(clipped, unclipped), {0, 0, 500, 500}));
}

TEST(DamageTest, AnOverflowingLabelOrMostOfTheCanvasRepaintsEverything) {
  engine::TextRun label;
  label.rect = {100, 100, 50, 20};
  label.text = "far too long";
  label.layout.fits = false;
  const std::vector<DrawCommand> before{fill(0, 0, 1080, 1920)};
  std::vector<DrawCommand> now = before;
  now.emplace_back(label);
  EXPECT_EQ(engine::damagedAreas(before, now), std::vector<Rect>{kCanvasRect});

  now = before;
  now[0] = fill(0, 0, 1080, 1920, 0.5f);
  EXPECT_EQ(engine::damagedAreas(before, now), std::vector<Rect>{kCanvasRect});

  // Many small changes far apart are taken together.
  std::vector<DrawCommand> dots;
  std::vector<DrawCommand> moved;
  dots.reserve(10);
  moved.reserve(10);
  for (int i = 0; i < 10; ++i) {
    const float at = 100.0f * static_cast<float>(i);
    dots.push_back(fill(at, at, 10, 10));
    moved.push_back(fill(at + 5, at, 10, 10));
  }
  const auto areas = engine::damagedAreas(dots, moved);
  EXPECT_LE(areas.size(), engine::kMaxDamaged);
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(covers(areas, {100.0f * i, 100.0f * i, 15, 10})) << i;
}

}  // namespace
