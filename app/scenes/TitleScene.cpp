/*
 * Builds the opening scene's nodes and returns their root. Two ways lead on to the menu: the
 * splash component, which holds it as its next scene, and a button on the full-screen background,
 * which asks the loader on the root for it.
 */
#include <array>

#include "app/scenes/NodePaths.h"
#include "app/scenes/SceneKit.h"
#include "app/scenes/Scenes.h"
#include "app/scenes/Style.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "game/lang/GameTables.h"
#include "game/scenes/ClickSound.h"
#include "game/scenes/SceneLoader.h"
#include "game/scenes/SplashScreen.h"

namespace wordslice::app {

// The game's name as a row of tiles, for a moment or until a tap.
engine::Node& buildTitleScene(engine::World& world, const SceneSetup& /*setup*/) {
  engine::Node& root = kit::canvas(world);
  root.addComponent<ClickSound>();
  auto& loader = root.addComponent<SceneLoader>();
  root.addComponent<SplashScreen>().nextScene = kMenuScene;

  engine::Node& background =
      kit::panel(root, paths::kBackground.name(), {}, root.size(), style::kBackground);
  kit::anchored(background, kit::Edge::kFill);
  background.addComponent<engine::Button>().onClick.add([&loader] { loader.load(kMenuScene); });

  engine::Node& logo = kit::node(root, paths::kLogo.name(), {0, -120, 0}, {1000, 260});
  const std::array<const char*, 5> slices{"WO", "RD", "SL", "IC", "E"};
  for (std::size_t i = 0; i < slices.size(); ++i) {
    // Centres are 190 apart around the middle tile: i = 0 gives -380, 2 gives 0 and 4 gives 380,
    // which leaves 20 between tiles 170 wide.
    const float x = (static_cast<float>(i) - 2.0f) * 190;
    engine::Node& tile =
        kit::panel(logo, "Tile", {x, 0, 0}, {170, 170}, GameTables::kSelectedColors[i % 8], 28);
    // The tiles lie over the background, so they must not catch a tap meant for its button.
    tile.component<engine::Image>()->raycastTarget = false;
    kit::label(tile, "Slice", slices[i], {}, {170, 170}, 70, style::kWhite, true);
  }
  kit::animated(logo).play("TitleIntro");
  return root;
}

}  // namespace wordslice::app
