// One headless frame of a busy scene: 500 nodes, 100 animations playing and
// 50 routines waiting. Target in a release build: under 100 us per frame.
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/anim/Animation.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Node.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace {

class Sleeper : public engine::Component {
 public:
  // A wait of 3600 s lasts 216,000 frames of 1/60 s, so these routines cost little more than being
  // kept waiting. The endless loop keeps them alive even if a wait runs out.
  engine::Routine sleep() {
    for (;;) co_await engine::seconds(3600);
  }
};

engine::ClipLibraryPtr pulseLibrary() {
  auto library = std::make_shared<engine::ClipLibrary>();
  engine::Clip pulse{"pulse", 1.0f, true, {}, {{0.5f, "Half"}}};
  pulse.tracks.push_back({"",
                          engine::TrackProperty::Scale,
                          {{0, {1, 1}, engine::Ease::OutBack}, {0.5f, {1.2f, 1.2f}}, {1, {1, 1}}}});
  // This track names its node "label", so the tile's child must keep that name for the colour to
  // be animated.
  pulse.tracks.push_back(
      {"label", engine::TrackProperty::Color, {{0, {1, 1, 1, 1}}, {1, {0.5f, 0.5f, 0.5f, 1}}}});
  library->add(pulse);
  return library;
}

void BM_HeadlessFrame(benchmark::State& state) {
  const std::string dir = std::filesystem::temp_directory_path().string();
  engine::headless::HeadlessApp app({.dataDirectory = dir, .assetRoots = {dir}});
  engine::World& world = app.world();
  engine::Node& canvas = world.createRoot("Canvas");
  const auto library = pulseLibrary();

  // 5 grids of 49 tiles, each tile a face with a label: 5 + 5 * 49 * 2 = 495
  // nodes, plus the canvas and 4 more = 500.
  int animations = 0;
  int routines = 0;
  for (int g = 0; g < 5; ++g) {
    engine::Node& grid = canvas.addChild("grid" + std::to_string(g));
    grid.setSize({1080, 0});
    auto& layout = grid.addComponent<engine::GridLayout>();
    layout.cellSize = 150;
    layout.columns = 7;
    for (int t = 0; t < 49; ++t) {
      engine::Node& tile = grid.addChild("tile");
      tile.addComponent<engine::Image>();
      tile.addChild("label").addComponent<engine::Text>().text = "AB";
      // The first 100 tiles get an animation: all 98 of the first two grids and two of the third.
      // The routines go to the first 50, so each tile with a routine is animated too.
      if (animations < 100) {
        auto& anim = tile.addComponent<engine::Animation>();
        anim.library = library;
        // The clip raises "Half" at 0.5 s. An empty handler receives it, so the benchmark includes
        // the event but no work done in answer.
        tile.setClipEventHandler("Half", [] {});
        anim.play("pulse");
        ++animations;
      }
      if (routines < 50) {
        auto& sleeper = tile.addComponent<Sleeper>();
        sleeper.startRoutine(sleeper.sleep());
        ++routines;
      }
    }
  }
  for (int i = 0; i < 4; ++i) canvas.addChild("extra");
  app.runFrames(2);

  // A fixed step makes the clips advance equally per frame, however fast the machine runs the
  // loop.
  const engine::Clock::Micros dt = engine::Clock::fromSeconds(1.0 / 60);
  for (auto _ : state) world.frame(dt);
  state.counters["animations"] = animations;
  // Read from the scheduler after the timed loop, so it shows the routines it still holds, while
  // `animations` is the number started during setup.
  state.counters["routines"] = static_cast<double>(world.scheduler().size());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
