/*
 * Builds the language choice scene: a root with the LanguageChoice component, a full-screen window
 * with the title, and an empty column for the buttons. No language is named here; LanguageChoice
 * receives the column, the window and a function that makes one blank button under a given parent.
 * Each button carries a LanguageButton component with handles to its click target and its label,
 * through which the text can be set later.
 */
#include "app/scenes/NodePaths.h"
#include "app/scenes/SceneKit.h"
#include "app/scenes/Scenes.h"
#include "app/scenes/Style.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/StackLayout.h"
#include "game/scenes/ClickSound.h"
#include "game/scenes/LanguageButton.h"
#include "game/scenes/LanguageChoice.h"

namespace wordslice::app {
namespace {

// One language button: a white card with the language's name.
engine::Node& languageButton(engine::Node& parent) {
  engine::Node& b = kit::panel(parent, paths::kLanguageButton.name(), {}, {760, 150}, style::kCard,
                               style::kRadius);
  auto& button = b.addComponent<engine::Button>();
  engine::Text& name =
      kit::label(b, "Name", "", {}, {700, 150}, style::kButtonSize, style::kInk, true);
  kit::animated(b);
  auto& lb = b.addComponent<LanguageButton>();
  lb.button = button;
  lb.label = name;
  return b;
}

}  // namespace

engine::Node& buildLanguageScene(engine::World& world, const SceneSetup& /*setup*/) {
  engine::Node& root = kit::canvas(world);
  kit::anchored(kit::panel(root, paths::kBackground.name(), {}, root.size(), style::kBackground),
                kit::Edge::kFill);
  // First on the node, so that it creates the save file before anything reads it.
  auto& langList = root.addComponent<LanguageChoice>();
  langList.nextScene = kTitleScene;
  root.addComponent<ClickSound>();

  engine::Node& window =
      kit::node(root, paths::kWindowLang.name(), {}, {engine::kCanvasWidth, engine::kCanvasHeight});
  kit::anchored(window, kit::Edge::kFill);
  kit::anchored(kit::label(window, paths::kWindowLangTitle.name(), "WORDSLICE", {0, -760, 0},
                           {1000, 160}, style::kTitleSize, style::kPlay, true)
                    .node(),
                kit::Edge::kTop);
  // The column is a plain node and does not scroll. Six buttons 150 tall with five gaps of 28 take
  // 1040 of its 1250 units before padding, so check the height when adding languages.
  engine::Node& content = kit::node(window, paths::kLangContent.name(), {0, 140, 0}, {800, 1250});
  auto& stack = content.addComponent<engine::StackLayout>();
  stack.spacing = 28;
  stack.padding = 20;

  langList.buttonContainer = content;
  langList.languageWindow = window;
  // Captures nothing, so it can still be called after this function has returned.
  langList.buttonTemplate = [](engine::Node& parent) -> engine::Node& {
    return languageButton(parent);
  };
  return root;
}

}  // namespace wordslice::app
