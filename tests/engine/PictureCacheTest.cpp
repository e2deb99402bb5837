#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/draw/PictureCache.h"
#include "engine/draw/PictureSize.h"

namespace {

using engine::PictureSize;

// A picture that says when it is let go.
struct Counted {
  std::shared_ptr<int> released;
  Counted() = default;
  explicit Counted(std::shared_ptr<int> r) : released(std::move(r)) {}
  Counted(Counted&&) = default;
  Counted& operator=(Counted&&) = default;
  ~Counted() {
    if (released) ++*released;
  }
};

using Cache = engine::PictureCache<Counted>;

TEST(PictureCacheTest, RoomIsMadeByLettingTheLeastRecentlyDrawnGoFirst) {
  Cache cache(100);
  auto released = std::make_shared<int>(0);
  cache.beginFrame();
  ASSERT_NE(cache.keep("a", Counted(released), 30), nullptr);
  ASSERT_NE(cache.keep("b", Counted(released), 30), nullptr);
  ASSERT_NE(cache.keep("c", Counted(released), 30), nullptr);
  cache.beginFrame();
  cache.draw("c");
  cache.draw("b");
  cache.beginFrame();
  cache.draw("a");
  cache.beginFrame();
  // 10 free; 50 wanted: "c" (drawn before "b") goes, then "b"; "a" stays.
  ASSERT_NE(cache.keep("d", Counted(released), 50), nullptr);
  EXPECT_EQ(cache.find("c"), nullptr);
  EXPECT_EQ(cache.find("b"), nullptr);
  EXPECT_NE(cache.find("a"), nullptr);
  EXPECT_EQ(*released, 2) << "what is let go is released";
  EXPECT_EQ(cache.bytes(), 80u);

  // A picture kept again for its path replaces the one before.
  ASSERT_NE(cache.keep("a", Counted(released), 20), nullptr);
  EXPECT_EQ(*released, 3);
  EXPECT_EQ(cache.bytes(), 70u);
}

TEST(PictureCacheTest, PicturesOfTheFrameBeingPaintedAreNeverLetGo) {
  Cache cache(100);
  cache.beginFrame();
  ASSERT_NE(cache.keep("a", {}, 60), nullptr);
  EXPECT_EQ(cache.room(), 40u);
  EXPECT_EQ(cache.keep("b", {}, 60), nullptr) << "no room beside this frame's picture";
  EXPECT_FALSE(cache.makeRoom(41));
  EXPECT_NE(cache.find("a"), nullptr);
  EXPECT_EQ(cache.bytes(), 60u);

  cache.beginFrame();  // "a" is not drawn in this one
  EXPECT_EQ(cache.room(), 100u);
  ASSERT_NE(cache.keep("b", {}, 60), nullptr);
  EXPECT_EQ(cache.find("a"), nullptr);

  // A picture that grows makes room from the others, never from itself.
  cache.beginFrame();
  ASSERT_NE(cache.keep("c", {}, 30), nullptr);  // 40 are free: "b" stays
  EXPECT_NE(cache.find("b"), nullptr);
  EXPECT_TRUE(cache.recount("c", 50));  // 10 free: "b", not drawn in this frame, goes
  EXPECT_EQ(cache.find("b"), nullptr);
  EXPECT_EQ(cache.bytes(), 50u);
  EXPECT_FALSE(cache.recount("c", 101));
  EXPECT_EQ(cache.bytes(), 50u) << "a refused growth changes nothing";
  EXPECT_TRUE(cache.recount("c", 10));
  EXPECT_EQ(cache.bytes(), 10u);
}

// Any sequence of frames, each drawing some pictures and keeping new ones:
// the cache never holds more than its budget, and never lets go of a
// picture drawn in the frame.
TEST(PictureCacheTest, NoSequenceOfFramesTakesTheCachePastItsBudget) {
  Cache cache(1000);
  std::mt19937 random(7);
  std::uniform_int_distribution<int> path(0, 40);
  std::uniform_int_distribution<int> size(1, 400);
  for (int frame = 0; frame < 500; ++frame) {
    cache.beginFrame();
    std::vector<std::string> drawn;
    for (int i = 0; i < 6; ++i) {
      const std::string p = std::to_string(path(random));
      if (cache.draw(p) == nullptr &&
          cache.keep(p, {}, static_cast<std::uint64_t>(size(random))) == nullptr)
        continue;
      drawn.push_back(p);
      if (i % 3 == 0) cache.recount(p, static_cast<std::uint64_t>(size(random)));
      ASSERT_LE(cache.bytes(), cache.budget()) << "frame " << frame;
    }
    for (const std::string& p : drawn) ASSERT_TRUE(cache.drawnInThisFrame(p)) << p;
  }
}

TEST(PictureCacheTest, PicturesThatNoFrameDrewForAWhileGo) {
  Cache cache(100);
  cache.beginFrame();
  cache.keep("old", {}, 10);
  cache.keep("kept", {}, 10);
  for (int i = 0; i < 5; ++i) {
    cache.beginFrame();
    cache.draw("kept");
  }
  cache.forgetUndrawnFor(5);
  EXPECT_NE(cache.find("old"), nullptr);
  cache.beginFrame();
  cache.forgetUndrawnFor(5);
  EXPECT_EQ(cache.find("old"), nullptr);
  EXPECT_NE(cache.find("kept"), nullptr);
  EXPECT_EQ(cache.bytes(), 10u);
}

TEST(PictureSizeTest, APictureIsKeptAtTheSizeItIsDrawnAtAndNeverLarger) {
  struct Case {
    PictureSize source;
    engine::Vec2 box;
    bool fitted;
    PictureSize kept;
  };
  const std::vector<Case> cases{
      {{4096, 4096}, {198, 198}, true, {198, 198}},            // a photo tile
      {{4096, 4096}, {1013.3f, 1013.3f}, true, {1014, 1014}},  // a part of a pixel counts
      {{512, 512}, {760, 760}, true, {512, 512}},              // the zoom: no more than the file
      {{4096, 2048}, {760, 760}, true, {760, 380}},            // fitted: the box's width
      {{4096, 2048}, {760, 760}, false, {1520, 760}},          // stretched: enough for both sides
      {{200, 100}, {100, 100}, true, {100, 50}},
      {{3, 4096}, {100, 100}, true, {1, 100}},  // never less than a pixel
      {{512, 512}, {0, 0}, true, {1, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::sizeToKeep(c.source, c.box, c.fitted), c.kept)
        << c.source.width << "x" << c.source.height << " in " << c.box.x << "x" << c.box.y;
  }
}

TEST(PictureSizeTest, APictureWithoutRoomIsKeptSmallerWithItsAspect) {
  EXPECT_EQ(engine::within({1000, 500}, 4'000'000), (PictureSize{1000, 500}));
  EXPECT_EQ(engine::within({1000, 500}, std::uint64_t{250} * 125 * 4), (PictureSize{250, 125}));
  const PictureSize odd = engine::within({1000, 500}, 123'457);
  EXPECT_LE(odd.bytes(), 123'457u);
  EXPECT_NEAR(static_cast<double>(odd.width) / odd.height, 2, 0.02);
  EXPECT_TRUE(engine::within({1000, 500}, 3).empty());
}

}  // namespace
