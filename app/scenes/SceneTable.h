#pragma once

#include <array>
#include <span>
#include <stdexcept>
#include <string_view>

#include "app/scenes/NodePaths.h"
#include "app/scenes/SceneSetup.h"
#include "game/tools/LevelTextExport.h"

namespace engine {
class Node;
class World;
}  // namespace engine

// The game's scenes, each declared here once: its build index, its name, its
// builder, what the back key does in it, and the paths of its nodes that are
// looked up from outside its scene data. The registration and the tests that
// go through every scene (node paths, the back key, layout, texts) read it.
namespace wordslice::app {

// What the back key does in a scene, whichever of its windows is open. A
// full-screen ad that is up takes the key first, in every scene.
struct BackKey {
  enum class Does { Nothing, Quit, Load };
  Does does = Does::Nothing;
  int scene = -1;  // the build index it loads

  static constexpr BackKey nothing() { return {}; }
  static constexpr BackKey quits() { return {Does::Quit}; }
  static constexpr BackKey loads(int buildIndex) { return {Does::Load, buildIndex}; }
};

// Builds a scene's nodes and returns its root, which gets the back key's
// component.
using SceneBuilder = engine::Node& (*)(engine::World& world, const SceneSetup& setup);

struct Scene {
  int buildIndex;
  std::string_view name;
  SceneBuilder build;
  BackKey back;
  std::span<const std::string_view> paths;
};

engine::Node& buildBootScene(engine::World& world, const SceneSetup& setup);
engine::Node& buildLanguageScene(engine::World& world, const SceneSetup& setup);
engine::Node& buildTitleScene(engine::World& world, const SceneSetup& setup);
engine::Node& buildMenuScene(engine::World& world, const SceneSetup& setup);
engine::Node& buildGameScene(engine::World& world, const SceneSetup& setup);
engine::Node& buildExportScene(engine::World& world, const SceneSetup& setup);

namespace scene_table {
using namespace paths;  // the rows name many

inline constexpr auto kScenes = std::to_array<Scene>({
    // Shows nothing and goes on to the language choice at once.
    {0, "boot", buildBootScene, BackKey::nothing(), {}},
    // Back from here is the boot scene, which comes straight back here.
    {1, "language", buildLanguageScene, BackKey::loads(0),
     kPathsOf<kBackground, kWindowLang, kWindowLangTitle, kLangContent, kLanguageButton>},
    {2, "title", buildTitleScene, BackKey::loads(1), kPathsOf<kBackground, kLogo>},
    {3, "menu", buildMenuScene, BackKey::quits(),
     kPathsOf<kBackground, kPlay, kPlayLabel, kLanguage, kLanguageLabel, kChooseSize, kSizes,
              kSmallSize, kSmallSizeCaption, kNormalSize, kBigSize, kMoreGames, kMoreGamesLabel,
              kSound, kSoundOn, kSoundOff, kReset, kResetWindow, kCredits, kCreditsWindow,
              kCreditsText>},
    {4, "game", buildGameScene, BackKey::loads(3),
     kPathsOf<kBackground, kAds, kBoard, kTopBar, kBack, kPhotos, kPhotoTiles, kWordField,
              kWordFieldText, kHintText, kTiles, kHintPanel, kHintHeading, kSliceHint, kWordHint,
              kShuffle, kVideoButton, kPleaseWait, kZoomWindow, kZoomTarget, kZoomPicture,
              kRulesWindow, kRulesOk, kRateWindow, kRateOpen, kRateClose, kVictoryWindow,
              kVictoryPraise, kVictoryNext, kLevelPanel, kLevels, kLevelButtons, kLevelListBack>},
    // The level text export tool, loaded by its name from the command line.
    {5, LevelTextExport::kToolSceneName, buildExportScene, BackKey::nothing(),
     kPathsOf<kBackground>},
});
}  // namespace scene_table

using scene_table::kScenes;

// Row i holds build index i, every name is its own, and the back key loads
// only scenes of the table.
consteval bool wellFormed(std::span<const Scene> scenes) {
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    const Scene& s = scenes[i];
    if (s.buildIndex != static_cast<int>(i) || s.name.empty()) return false;
    for (std::size_t k = 0; k < i; ++k) {
      if (scenes[k].name == s.name) return false;
    }
    const bool loadsAScene = s.back.scene >= 0 && s.back.scene < static_cast<int>(scenes.size());
    if ((s.back.does == BackKey::Does::Load) != loadsAScene) return false;
  }
  return true;
}
static_assert(wellFormed(kScenes),
              "a row of the scene table is out of order, named twice or "
              "sends the back key nowhere");

// The build index of the scene of that name; a name the table lacks does not
// compile.
consteval int buildIndexOf(std::string_view name) {
  for (const Scene& s : kScenes) {
    if (s.name == name) return s.buildIndex;
  }
  throw std::invalid_argument("no scene of that name");
}

// The build indexes that code loads scenes by.
inline constexpr int kBootScene = buildIndexOf("boot");
inline constexpr int kLanguageScene = buildIndexOf("language");
inline constexpr int kTitleScene = buildIndexOf("title");
inline constexpr int kMenuScene = buildIndexOf("menu");
inline constexpr int kGameScene = buildIndexOf("game");
inline constexpr int kExportScene = buildIndexOf(LevelTextExport::kToolSceneName);

}  // namespace wordslice::app
