/*
 * Builds the main menu as a tree of nodes under one canvas root and connects it to the game's
 * components. buildMenuScene adds the shared components to the root before the controls whose
 * handlers call them on a click. In the other direction, the components are handed the labels,
 * toggles and windows they work on, many of them built with empty text. Helpers build a size card,
 * the sound switch, and the reset and credits controls with their windows. Positions count from
 * the parent's centre, with y growing downwards.
 */
#include <string_view>

#include "app/scenes/NodePaths.h"
#include "app/scenes/SceneKit.h"
#include "app/scenes/Scenes.h"
#include "app/scenes/Style.h"
#include "engine/platform/Services.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "game/scenes/ClickSound.h"
#include "game/scenes/CreditsWindow.h"
#include "game/scenes/MainMenu.h"
#include "game/scenes/MoreGamesButton.h"
#include "game/scenes/ProgressReset.h"
#include "game/scenes/SceneLoader.h"
#include "game/scenes/SoundSwitch.h"
#include "game/scenes/WindowSwitch.h"

namespace wordslice::app {
namespace {

using engine::Node;
using engine::Vec3;

// One tile-size choice: a card that shows a highlight while chosen, with a
// sample tile of that size and the size's name.
engine::Toggle& sizeChoice(Node& parent, std::string_view name, float x, float tile,
                           engine::Handle<engine::Text>& caption) {
  // The card's own image stays the tap target, while the images laid over it give theirs up, so a
  // tap on the highlight or the sample still reaches the toggle on the card.
  Node& card = kit::panel(parent, name, {x, 0, 0}, {300, 300}, style::kUnchosen, style::kRadius);
  Node& chosen = kit::panel(card, "Chosen", {}, {300, 300}, style::kChosen, style::kRadius);
  chosen.component<engine::Image>()->raycastTarget = false;
  Node& sample = kit::panel(card, "Sample", {0, -30, 0}, {tile, tile}, style::kWhite, tile / 6);
  sample.component<engine::Image>()->raycastTarget = false;
  // The letters scale with the tile, as its corners do: a tile of 150 has a radius of 25 and
  // letters of 67.5, a tile of 85 has letters of 38.25.
  kit::label(sample, "Slice", "AB", {}, {tile, tile}, tile * 0.45f, style::kInk, true);
  // The caption goes back through the reference, so the caller can pass a MainMenu field directly.
  // The constant gives just "Caption", the last part of its path, which serves the cards of the
  // other sizes as well.
  caption = kit::label(card, paths::kSmallSizeCaption.name(), "", {0, 105, 0}, {264, 70},
                       style::kSmallSize, style::kInk, true);
  auto& toggle = card.addComponent<engine::Toggle>();
  toggle.allowSwitchOff = false;
  toggle.checkmark = chosen;
  return toggle;
}

// The sound switch: a round control with a note, struck through while off.
void soundSwitch(Node& root, SoundSwitch*& logic) {
  // A radius of 75 on a side of 150 makes a circle. Its lower edge is at 875, which leaves 85 to
  // the canvas edge at 960.
  Node& control =
      kit::panel(root, paths::kSound.name(), {-380, 800, 0}, {150, 150}, style::kCard, 75);
  kit::anchored(control, kit::Edge::kBottom);
  Node& on = kit::node(control, paths::kSoundOn.name(), {}, {150, 150});
  kit::label(on, "Note", "♪", {}, {150, 150}, 90, style::kGood, true);
  Node& off = kit::node(control, paths::kSoundOff.name(), {}, {150, 150});
  kit::label(off, "Note", "♪", {}, {150, 150}, 90, style::kSoftInk, true);
  kit::panel(off, "Strike", {}, {110, 10}, style::kWarning, 5)
      .component<engine::Image>()
      ->raycastTarget = false;
  // The pointer must be set before the click handler is made: the lambda copies its value, so a
  // click does not depend on the caller's local variable.
  logic = &control.addComponent<SoundSwitch>();
  logic->onIcon = on;
  logic->offIcon = off;
  control.addComponent<engine::Button>().onClick.add([logic] { logic->toggle(); });
}

// The reset control, offered after the first completed level, and its
// confirmation window.
void resetControls(Node& root, ProgressReset& reset) {
  Node& control = kit::button(root, paths::kReset.name(), {330, 800, 0}, {340, 120},
                              style::kWarning, [&reset] { reset.showConfirmation(); });
  kit::anchored(control, kit::Edge::kBottom);
  kit::buttonLabel(control).fontSize = style::kSmallSize;
  kit::animated(control);
  // Starts hidden; the component gets the node next and can show it from there.
  control.setActive(false);
  reset.resetButton = control;
  reset.resetLabel = kit::buttonLabel(control);

  Node& window = kit::window(root, paths::kResetWindow.name(), {880, 700});
  // kit::window creates this child itself, so the result is used without a null check.
  Node& card = *window.find(part::kDialog);
  auto& closer = window.addComponent<WindowSwitch>();
  closer.window = window;
  reset.confirmWindow = window;
  reset.title = kit::label(card, "Title", "", {0, -250, 0}, {800, 110}, style::kHeadingSize,
                           style::kWarning, true);
  reset.warning =
      kit::label(card, "Warning", "", {0, -40, 0}, {780, 260}, style::kBodySize, style::kInk);
  // Progress is cleared before the closing clip starts. The captures refer to the components
  // themselves, not to this function's locals, so they stay valid after it returns, for as long as
  // the components live.
  Node& ok = kit::button(card, "Ok", {0, 230, 0}, {420, 130}, style::kWarning, [&reset, &closer] {
    reset.clearProgress();
    closer.playClip("WindowClose");
  });
  reset.okLabel = kit::buttonLabel(ok);
  // The button reaches 420 of the card's half width of 440 and -330 of its top at -350, a margin
  // of 20 on both sides.
  Node& close = kit::button(card, "Close", {370, -280, 0}, {100, 100}, style::kUnchosen,
                            [&closer] { closer.playClip("WindowClose"); });
  kit::buttonLabel(close).text = "×";
  kit::buttonLabel(close).color = style::kInk;
}

// The credits of the art and the words, behind a small control.
void creditsControls(Node& root) {
  Node& window = kit::window(root, paths::kCreditsWindow.name(), {900, 820});
  window.addComponent<CreditsWindow>();
  auto& closer = window.addComponent<WindowSwitch>();
  closer.window = window;
  Node& card = *window.find(part::kDialog);
  kit::label(card, "Title", "WORDSLICE", {0, -300, 0}, {800, 110}, style::kHeadingSize,
             style::kPlay, true);
  // If the read yields nothing, the window is still built, with an empty text.
  const auto credits = root.world().services().resources().read("CREDITS.txt");
  engine::Text& text = kit::label(card, paths::kCreditsText.name(), credits.value_or(""),
                                  {0, 20, 0}, {820, 460}, 36, style::kInk);
  text.wrap = true;
  Node& close = kit::button(card, "Close", {370, -340, 0}, {100, 100}, style::kUnchosen,
                            [&closer] { closer.playClip("WindowClose"); });
  kit::buttonLabel(close).text = "×";
  kit::buttonLabel(close).color = style::kInk;
  Node& open =
      kit::button(root, paths::kCredits.name(), {0, 800, 0}, {120, 120}, style::kAccent, [&window] {
        // kit::window leaves the window inactive, so it is switched on before its opening clip
        // starts.
        window.setActive(true);
        if (auto* anim = window.component<engine::Animation>()) anim->play("WindowOpen");
      });
  kit::buttonLabel(open).text = "i";
  kit::anchored(open, kit::Edge::kBottom);
}

}  // namespace

Node& buildMenuScene(engine::World& world, const SceneSetup& setup) {
  Node& root = kit::canvas(world);
  kit::anchored(kit::panel(root, paths::kBackground.name(), {}, root.size(), style::kBackground),
                kit::Edge::kFill);
  // These come before the controls because the click handlers capture references to them.
  auto& click = root.addComponent<ClickSound>();
  auto& loader = root.addComponent<SceneLoader>();
  auto& menu = root.addComponent<MainMenu>();

  // The title keeps to the top edge and the row of small controls to the
  // bottom one; the choices stay in the middle.
  kit::anchored(kit::label(root, "Title", "WORDSLICE", {0, -760, 0}, {1000, 160}, style::kTitleSize,
                           style::kPlay, true)
                    .node(),
                kit::Edge::kTop);

  Node& play = kit::button(root, paths::kPlay.name(), {0, -470, 0}, {640, 190}, style::kPlay,
                           [&click, &loader] {
                             click.reloadAndPlay();
                             loader.load(kGameScene);
                           });
  kit::buttonLabel(play).fontSize = 84;
  menu.playLabel = kit::buttonLabel(play);

  Node& language = kit::button(root, paths::kLanguage.name(), {0, -250, 0}, {520, 130},
                               style::kAccent, [&click, &loader] {
                                 click.reloadAndPlay();
                                 loader.loadLanguageChoice(kLanguageScene);
                               });
  menu.languageLabel = kit::buttonLabel(language);

  menu.tileSizeHeading = kit::label(root, paths::kChooseSize.name(), "", {0, -60, 0}, {1000, 130},
                                    44, style::kInk, true);
  Node& sizes = kit::node(root, paths::kSizes.name(), {0, 190, 0}, {1000, 300});
  // The two components are captured by reference and outlive this function; `choose` is captured
  // by value because the parameter ends with the call to `bind`.
  auto bind = [&click, &menu](engine::Toggle& toggle, void (MainMenu::*choose)()) {
    toggle.onValueChanged.add([&click, &menu, choose](bool on) {
      // A toggle also reports being switched off. Ignoring that gives one sound and one choice
      // when the player moves from one size to another, not two.
      if (!on) return;
      click.reloadAndPlay();
      (menu.*choose)();
    });
  };
  // Cards 300 wide with centres 330 apart leave gaps of 30 and span -480 to 480, inside the row's
  // 1000.
  auto& small = sizeChoice(sizes, paths::kSmallSize.name(), -330, 85, menu.smallSizeLabel);
  auto& normal = sizeChoice(sizes, paths::kNormalSize.name(), 0, 110, menu.normalSizeLabel);
  auto& big = sizeChoice(sizes, paths::kBigSize.name(), 330, 150, menu.bigSizeLabel);
  bind(small, &MainMenu::chooseSmallSize);
  bind(normal, &MainMenu::chooseNormalSize);
  bind(big, &MainMenu::chooseBigSize);
  menu.smallSizeToggle = small;
  menu.normalSizeToggle = normal;
  menu.bigSizeToggle = big;

  auto& more = root.addComponent<MoreGamesButton>();
  more.developerPage = setup.settings.moreGamesLink;
  Node& moreControl = kit::button(root, paths::kMoreGames.name(), {0, 520, 0}, {640, 120},
                                  style::kGood, [&more] { more.openDeveloperPage(); });
  kit::buttonLabel(moreControl).fontSize = style::kBodySize;
  more.label = kit::buttonLabel(moreControl);

  SoundSwitch* sound = nullptr;
  soundSwitch(root, sound);

  auto& reset = root.addComponent<ProgressReset>();
  reset.levelsToOffer = 1;
  resetControls(root, reset);
  creditsControls(root);
  return root;
}

}  // namespace wordslice::app
