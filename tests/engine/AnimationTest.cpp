/*
 * Plays small clips on one node in a headless world and checks poses, events and the playing state
 * after counted frames. The fixture builds a library with "slide" (0.4 s, two events) and "hide"
 * (0.1 s, switches the node off), and its handlers append event names to a shared list. Frames
 * last 0.1 s, so a clip's position follows from the number of frames run since play.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/widgets/Image.h"
#include "tests/engine/EngineFixture.h"

namespace engine_test {
namespace {

using engine::Clip;
using engine::Keyframe;
using engine::Node;
using engine::Track;
using engine::TrackProperty;

class AnimationTest : public EngineTest {
 protected:
  AnimationTest() {
    auto library = std::make_shared<engine::ClipLibrary>();
    Clip slide{"slide", 0.4f, false, {}, {{0.2f, "Half"}, {0.4f, "End"}}};
    slide.tracks.push_back(
        Track{"", TrackProperty::Position, {Keyframe{0, {0, 100}}, Keyframe{0.4f, {0, 0}}}});
    slide.tracks.push_back(Track{
        "face", TrackProperty::Color, {Keyframe{0, {1, 1, 1, 0}}, Keyframe{0.4f, {1, 1, 1, 1}}}});
    library->add(slide);
    library->add(
        Clip{"hide", 0.1f, false, {Track{"", TrackProperty::Active, {Keyframe{0.1f, {0}}}}}, {}});
    tile.addChild("face").addComponent<engine::Image>();
    anim.library = library;
    tile.setClipEventHandler("Half", [this] { events.push_back("Half"); });
    tile.setClipEventHandler("End", [this] { events.push_back("End"); });
  }

  Node& tile = world().createRoot("tile");
  engine::Animation& anim = tile.addComponent<engine::Animation>();
  std::vector<std::string> events;
};

TEST_F(AnimationTest, PlaysKeyframesAndFiresEachEventOnceAtItsTime) {
  anim.play("slide");
  EXPECT_EQ(tile.animationOffset().y, 100) << "the first pose applies at once";
  // One frame is 0.1 of 0.4 s, a quarter of the way from 100 to 0, hence 75. The second frame
  // reaches 0.2 s, where "Half" fires and the face's alpha is 0.5.
  frames(1);
  EXPECT_FLOAT_EQ(tile.animationOffset().y, 75);
  EXPECT_TRUE(events.empty());
  frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"Half"}));
  EXPECT_FLOAT_EQ(tile.find("face")->component<engine::Image>()->color.a, 0.5f);
  frames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"Half", "End"}));
  EXPECT_FALSE(anim.isPlaying());
  frames(3);
  EXPECT_EQ(events.size(), 2u);
  EXPECT_EQ(tile.animationOffset().y, 0);
}

TEST_F(AnimationTest, PlayingTheClipThatPlaysLetsItGoOnAndStopRestarts) {
  anim.play("slide");
  frames(1);
  anim.play("slide");
  EXPECT_FLOAT_EQ(anim.time(), 0.1f);
  anim.stop();
  anim.play("slide");
  EXPECT_FLOAT_EQ(anim.time(), 0);
}

TEST_F(AnimationTest, ALongFrameFiresEveryPassedEventInOrder) {
  anim.play("slide");
  // A single step of 1 s passes both event times, 0.2 and 0.4, and the clip's end.
  app.runFrames(1, 1.0);
  EXPECT_EQ(events, (std::vector<std::string>{"Half", "End"}));
}

TEST_F(AnimationTest, AHandlerMayStartAnotherClip) {
  // This takes the place of the fixture's "Half" handler, so the list stays empty. The second
  // frame starts "hide" from inside the event, and the third reaches its keyframe at 0.1 s.
  tile.setClipEventHandler("Half", [this] { anim.play("hide"); });
  anim.play("slide");
  frames(2);
  EXPECT_EQ(anim.playing(), "hide");
  frames(1);
  EXPECT_FALSE(tile.activeSelf());
  EXPECT_TRUE(events.empty()) << "the replaced clip's later event never fires";
}

TEST_F(AnimationTest, AnUnknownClipLogsAWarningAndChangesNothing) {
  anim.play("slide");
  anim.play("nope");
  EXPECT_EQ(anim.playing(), "slide");
  EXPECT_TRUE(app.logged(engine::LogLevel::Warning, "animation clip not found: nope on tile"));
}

}  // namespace
}  // namespace engine_test
