/*
 * Checks scene changes and the order of the phases within a frame. The scene tests register two
 * builders, ask for a load and run frames to see when the old tree goes and what survives. The
 * phase test lets one frame run over components, a clip and a tap that all write to one journal,
 * whose order is then the order of the phases.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/routine/Routine.h"
#include "engine/widgets/Button.h"
#include "tests/engine/EngineFixture.h"

namespace engine_test {
namespace {

using engine::Node;

class Counter : public engine::Component {
 public:
  int value = 0;

 protected:
  void update() override { ++value; }
};

class SceneTest : public EngineTest {
 protected:
  SceneTest() {
    world().addScene(0, "first", [](engine::World& w) {
      Node& root = w.createRoot("first");
      root.addComponent<Counter>();
      // The kept node is built as a child of the scene's root, so it has to leave that root to
      // outlive it.
      w.keepAcrossScenes(root.addChild("sound"));
    });
    world().addScene(1, "second", [](engine::World& w) { w.createRoot("second"); });
  }
};

TEST_F(SceneTest, ALoadTakesEffectAtTheEndOfTheFrameAndSurvivorsKeepTheirState) {
  world().loadScene("first");
  frames(1);
  ASSERT_NE(app.find("first"), nullptr);
  Node* sound = app.find("sound");
  ASSERT_NE(sound, nullptr) << "a survivor moves to the root level";
  // The counter sits on the survivor. Its value shows that the component itself lives on and keeps
  // being updated, and is not built anew.
  auto& counter = sound->addComponent<Counter>();
  frames(2);

  world().loadScene(1);
  EXPECT_EQ(world().activeBuildIndex(), 0);
  EXPECT_NE(app.find("first"), nullptr) << "still the old scene during the frame";
  frames(1);
  EXPECT_EQ(world().activeBuildIndex(), 1);
  EXPECT_EQ(world().activeSceneName(), "second");
  EXPECT_EQ(app.find("first"), nullptr);
  ASSERT_EQ(app.find("sound"), sound);
  // Two frames before the request and the one that carries out the load make 3: updates still run
  // in that frame, as the switch comes at its end.
  EXPECT_EQ(counter.value, 3);
  frames(1);
  EXPECT_EQ(counter.value, 4);
}

TEST_F(SceneTest, AnUnknownSceneIsLoggedAndIgnored) {
  world().loadScene(0);
  frames(1);
  // Only 0 and 1 are registered, so the request fails with a log entry and the first scene stays
  // active.
  world().loadScene(7);
  frames(1);
  EXPECT_EQ(world().activeBuildIndex(), 0);
  EXPECT_TRUE(app.logged(engine::LogLevel::Error, "no scene with build index 7"));
}

// One component of each kind writes into a journal, so the order of the
// phases of one frame shows.
TEST_F(EngineTest, AFrameRunsInputStartUpdateRoutinesAnimationsLayoutThenDestruction) {
  class Phases : public engine::Component {
   public:
    explicit Phases(std::vector<std::string>& j) : journal(j) {}
    std::vector<std::string>& journal;
    engine::Routine routine() {
      co_await engine::nextFrame();
      journal.push_back("routine");
    }

   protected:
    void start() override { journal.push_back("start"); }
    void update() override { journal.push_back("update"); }
    void applyLayout() override { journal.push_back("layout"); }
  };
  class Doomed : public engine::Component {
   public:
    explicit Doomed(std::vector<std::string>& j) : journal(j) {}
    std::vector<std::string>& journal;

   protected:
    void onDestroy() override { journal.push_back("destroy"); }
  };
  Node& root = world().createRoot("root");
  root.addComponent<engine::Button>().onClick.add([&] { journal.push_back("tap"); });
  auto& phases = root.addComponent<Phases>(journal);
  // Started before the frame runs, so the wait for the next frame ends within the single frame of
  // this test.
  phases.startRoutine(phases.routine());
  auto library = std::make_shared<engine::ClipLibrary>();
  // The event sits at 0, so the clip's first frame already fires it. Its name must match the one
  // given to setClipEventHandler.
  library->add({"c", 1, false, {}, {{0, "Event"}}});
  Node& doomed = root.addChild("doomed");
  doomed.addComponent<Doomed>(journal);
  root.setClipEventHandler("Event", [&] {
    journal.push_back("animation");
    // Destruction is asked for in the animation phase, yet "destroy" must come after "layout": the
    // request only marks the node, and onDestroy runs at the end of the frame.
    doomed.destroy();
  });
  auto& anim = root.addComponent<engine::Animation>();
  anim.library = library;
  anim.play("c");
  // The tap waits in a queue until the frame's input phase, which is why it is noted before
  // "start".
  world().queueTap(root);
  frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"tap", "start", "update", "routine", "animation",
                                               "layout", "destroy"}));
}

}  // namespace
}  // namespace engine_test
