#include <memory>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "engine/draw/DrawList.h"
#include "engine/platform/Services.h"
#include "engine/scene/World.h"
#include "engine/text/TextMeasure.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/Builders.h"
#include "tests/engine/EngineFixture.h"

namespace engine_test {
namespace {

// Every code point half an em wide; counts how often it is asked.
class CountingMeasure final : public engine::TextMeasure {
 public:
  explicit CountingMeasure(int& calls) : calls_(calls) {}
  float width(std::string_view line, int size, bool) override {
    ++calls_;
    return 0.5f * static_cast<float>(size) * static_cast<float>(engine::text::length(line));
  }
  float lineHeight(int size, bool) override { return static_cast<float>(size); }
  float lineSkip(int size, bool) override { return static_cast<float>(size); }

 private:
  int& calls_;
};

using TextLayoutTest = EngineTest;

// Layout fits a label with the backend's metrics; the draw list carries the
// fitted size and lines; a change of text, box or metrics fits it again.
TEST_F(TextLayoutTest, TheDrawListCarriesTheLabelFittedToItsBoxByTheBackendsMetrics) {
  int calls = 0;
  app.services().setTextMeasure(std::make_unique<CountingMeasure>(calls));
  engine::Node& root = world().createRoot("Canvas");
  engine::Text& label = engine::textChild(root, "Label", "ab cd", {}, {80, 100}, 40, {0, 0, 0, 1});
  world().setDrawListWanted(true);
  auto run = [this]() -> const engine::TextRun& {
    frames(1);
    for (const auto& c : world().drawList().commands()) {
      if (const auto* t = std::get_if<engine::TextRun>(&c)) return *t;
    }
    throw std::runtime_error("no text run");
  };
  EXPECT_EQ(run().layout.fontSize, 40);
  ASSERT_EQ(run().layout.lines.size(), 2u) << "broken at the blank";
  EXPECT_EQ(run().layout.lines[1].text, "cd");

  const int before = calls;
  frames(5);
  EXPECT_EQ(calls, before) << "laid out once while nothing changes";

  label.node().setSize({200, 40});
  EXPECT_EQ(run().layout.lines.size(), 1u);
  EXPECT_EQ(run().layout.lines[0].text, "ab cd");
  label.text = "abcdefghijklmnopqrst";  // 20 letters: 20 px in 200 px
  EXPECT_EQ(run().layout.fontSize, 24) << "the floor, 60 % of 40";
  EXPECT_FALSE(run().layout.fits);
  label.minFontSize = 10;
  EXPECT_EQ(run().layout.fontSize, 20);
  EXPECT_TRUE(run().layout.fits);

  app.services().setTextMeasure(nullptr);  // back to the approximation: laid out again
  EXPECT_NE(run().layout.fontSize, 20);
}

// Every code point ten ems wide: no label fits.
class WideMeasure final : public engine::TextMeasure {
 public:
  float width(std::string_view line, int size, bool) override {
    return 10.0f * static_cast<float>(size) * static_cast<float>(engine::text::length(line));
  }
  float lineHeight(int size, bool) override { return static_cast<float>(size); }
  float lineSkip(int size, bool) override { return static_cast<float>(size); }
};

// Both passes of a build fit labels with the measure the list is handed, not
// the services': a label beside the canvas that overflows only by that
// measure is kept, since it may draw anywhere, and carries that fit.
TEST_F(TextLayoutTest, ADrawListFitsItsLabelsWithTheMeasureItIsHanded) {
  engine::Node& root = world().createRoot("Canvas");
  engine::textChild(root, "Label", "ab", {1000, 0, 0}, {200, 100}, 40, {0, 0, 0, 1});
  frames(1);
  auto runs = [](const engine::DrawList& list) {
    int count = 0;
    for (const auto& c : list.commands()) count += std::holds_alternative<engine::TextRun>(c);
    return count;
  };
  engine::DrawList byServices;
  byServices.build(world(), app.services().textMeasure(), app.services().textMeasureVersion());
  EXPECT_EQ(runs(byServices), 0) << "fits its box, which lies beside the canvas";

  WideMeasure wide;
  engine::DrawList byWide;
  byWide.build(world(), wide, app.services().textMeasureVersion() + 1);
  ASSERT_EQ(runs(byWide), 1);
  EXPECT_FALSE(std::get<engine::TextRun>(byWide.commands()[0]).layout.fits);
}

}  // namespace
}  // namespace engine_test
