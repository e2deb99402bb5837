/*
 * Builds a scene around one LevelTextExport component on the root node, filling its path prefix,
 * first level and level count from the job in the setup. The labels only show the job, while the
 * button reaches the component through a captured reference, so a second run uses whatever values
 * the component then holds.
 */
#include "app/scenes/NodePaths.h"
#include "app/scenes/SceneKit.h"
#include "app/scenes/Scenes.h"
#include "app/scenes/Style.h"
#include "engine/scene/World.h"
#include "game/tools/LevelTextExport.h"

namespace wordslice::app {

// The level text export tool: it runs when the scene starts; its one control
// runs it again.
engine::Node& buildExportScene(engine::World& world, const SceneSetup& setup) {
  const ExportJob& job = setup.job;
  engine::Node& root = kit::canvas(world);
  kit::anchored(kit::panel(root, paths::kBackground.name(), {}, root.size(), style::kBackground),
                kit::Edge::kFill);
  auto& tool = root.addComponent<LevelTextExport>();
  tool.pathPrefix = job.prefix;
  tool.level = job.from;
  tool.levelCount = job.count;
  kit::label(root, "Title", "level text export", {0, -600, 0}, {1000, 100}, style::kHeadingSize,
             style::kInk, true);
  // The second number is a count, not the last level: a prefix "pack", from 11 and count 5 read
  // "pack · 11 + 5".
  kit::label(root, "Job",
             job.prefix + " · " + std::to_string(job.from) + " + " + std::to_string(job.count),
             {0, -460, 0}, {1000, 80}, style::kSmallSize, style::kSoftInk);
  engine::Node& again = kit::button(root, "Reload", {0, 0, 0}, {520, 150}, style::kAccent,
                                    [&tool] { tool.reload(); });
  kit::buttonLabel(again).text = "↻";
  return root;
}

}  // namespace wordslice::app
