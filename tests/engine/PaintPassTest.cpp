#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/draw/PaintPass.h"

namespace {

using engine::DrawCommand;
using engine::FillRect;
using engine::PixelBox;

// Writes down what the paint pass asks of it, one word a call.
class RecordingPainter final : public engine::CommandPainter {
 public:
  std::vector<std::string> calls;

 private:
  void fill(const FillRect& cmd) override { calls.push_back("fill " + at(cmd.rect)); }
  void sprite(const engine::SpriteQuad& cmd) override { calls.push_back("sprite " + at(cmd.rect)); }
  void text(const engine::TextRun& cmd) override { calls.push_back("text " + at(cmd.rect)); }
  void pushClip(const engine::PushClip& cmd) override { calls.push_back("push " + at(cmd.rect)); }
  void popClip(const engine::PopClip&) override { calls.push_back("pop"); }
  void beginWhole() override { calls.push_back("whole"); }
  void beginArea(const PixelBox& a) override {
    calls.push_back("area " + std::to_string(static_cast<int>(a.x0)) + "," +
                    std::to_string(static_cast<int>(a.y0)) + "," +
                    std::to_string(static_cast<int>(a.x1)) + "," +
                    std::to_string(static_cast<int>(a.y1)));
  }
  void endArea() override { calls.push_back("end"); }
  static std::string at(const engine::Rect& r) {
    return std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y));
  }
};

DrawCommand fill(float x, float y, float w, float h, float red = 1) {
  return FillRect{{x, y, w, h}, {red, 0, 0, 1}};
}

TEST(PaintPassTest, AnOutputOfUnknownPixelsIsPaintedWholeWithItsOpenClipsClosed) {
  const std::vector<DrawCommand> list{fill(0, 0, 10, 10), engine::PushClip{{100, 100, 50, 50}},
                                      fill(110, 110, 10, 10)};
  RecordingPainter painter;
  engine::paintPass(painter, {}, list, nullptr);
  EXPECT_EQ(painter.calls, (std::vector<std::string>{"whole", "fill 0,0", "push 100,100",
                                                     "fill 110,110", "pop", "end"}));
}

TEST(PaintPassTest, OnlyTheChangedAreaIsPaintedWithTheCommandsThatReachIt) {
  const std::vector<DrawCommand> before{
      fill(0, 0, 1080, 1920),  fill(100, 100, 50, 50), engine::PushClip{{0, 1000, 1080, 900}},
      fill(900, 1800, 50, 50), engine::PopClip{},      engine::PopClip{}};
  auto now = before;
  now[1] = fill(100, 100, 50, 50, 0.5f);
  RecordingPainter painter;
  engine::paintPass(painter, {}, now, &before);
  // The fill's rectangle, four pixels wider for soft edges and one more
  // around: the background under it and the fill, the clip walked through
  // with nothing in it reaching the area, and a pop without a push ignored.
  EXPECT_EQ(painter.calls, (std::vector<std::string>{"area 95,95,155,155", "fill 0,0",
                                                     "fill 100,100", "push 0,1000", "pop", "end"}));

  painter.calls.clear();
  engine::paintPass(painter, {}, now, &now);
  EXPECT_TRUE(painter.calls.empty());  // nothing changed, nothing painted
}

}  // namespace
