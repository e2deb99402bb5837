#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "app/scenes/BoardTiles.h"
#include "app/scenes/LevelListPanel.h"
#include "app/scenes/NodePaths.h"
#include "app/scenes/SceneKit.h"
#include "app/scenes/Scenes.h"
#include "app/scenes/Style.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/AdSdk.h"
#include "engine/platform/Services.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Modal.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/StackLayout.h"
#include "game/ads/AdsManager.h"
#include "game/board/BoardController.h"
#include "game/hints/HintAffordability.h"
#include "game/hints/HintPanel.h"
#include "game/lang/GameTables.h"
#include "game/levellist/LevelList.h"
#include "game/scenes/BoardWindows.h"
#include "game/scenes/ClickSound.h"
#include "game/scenes/HintPanelCaptions.h"
#include "game/scenes/LevelCompleteSound.h"
#include "game/scenes/PleaseWaitPanel.h"
#include "game/scenes/RateDialog.h"
#include "game/scenes/RulesDialog.h"
#include "game/scenes/SceneLoader.h"
#include "game/scenes/VictoryTexts.h"
#include "game/scenes/WindowSwitch.h"
#include "game/tiles/LetterTiles.h"
#include "game/tiles/PhotoTiles.h"
#include "game/tiles/ZoomCloser.h"

namespace wordslice::app {
namespace {

using engine::Node;
using engine::Vec3;

// The strip at the bottom is the banner's: the board ends above it.
constexpr float kBoardBottom = engine::kCanvasHeight / 2 - engine::ads::kBannerStripHeight;
// The hint panel sits on that edge, the tile grid between the hint line and
// the panel's heading.
constexpr float kHintPanelHeight = 220;
// y grows downward, so taking away half the height puts the panel's lower edge on kBoardBottom.
constexpr float kHintPanelY = kBoardBottom - kHintPanelHeight / 2;
constexpr float kHintHeadingTop = -110;  // the panel's "HELP" heading, from the panel's centre
// The hint line is centred at -385 and 60 high, so it ends at -355 and leaves 11 units above the
// grid. Move the two together.
constexpr float kGridTop = -344;
// Comes to kBoardBottom - 230: 110 to the panel's centre, 110 more to its top edge, and a gap of
// 10. kHintHeadingTop follows from the heading label in hintPanel, centred at -88 and 44 high.
constexpr float kGridBottom = kHintPanelY + kHintHeadingTop - 10;

// The top bar: the way back, the level's title and progress, the coins.
// Returns the back control, which the level list takes.
Node& topBar(Node& board, BoardController& main) {
  Node& bar = kit::panel(board, paths::kTopBar.name(), {0, -885, 0}, {1080, 150}, style::kCard);
  kit::anchored(bar, kit::Edge::kTop);
  Node& back =
      kit::button(bar, paths::kBack.name(), {-455, 0, 0}, {120, 110}, style::kAccent, nullptr);
  kit::buttonLabel(back).text = "‹";
  kit::buttonLabel(back).fontSize = 90;
  main.levelTitle =
      kit::label(bar, "LevelName", "", {0, -22, 0}, {600, 70}, style::kBodySize, style::kInk, true);
  main.progressLine =
      kit::label(bar, "Progress", "", {0, 36, 0}, {600, 50}, style::kSmallSize, style::kSoftInk);
  Node& coins = kit::panel(bar, "Coins", {385, 0, 0}, {250, 100}, style::kBackground, 50);
  kit::panel(coins, "Coin", {-80, 0, 0}, {64, 64}, GameTables::kSelectedColors[0], 32);
  main.coinsLabel =
      kit::label(coins, "Count", "", {30, 0, 0}, {150, 90}, style::kBodySize, style::kInk, true);
  return back;
}

// A scroll view with its content, which a layout of the caller arranges; the
// view keeps to an edge of the board, or to both, before it lays out what it
// holds.
Node& scroller(Node& parent, std::string_view name, Vec3 at, engine::Vec2 view, bool horizontal,
               kit::Edge edge) {
  Node& viewport = kit::node(parent, name, at, view);
  kit::anchored(viewport, edge);
  auto& scroll = viewport.addComponent<engine::ScrollView>();
  scroll.horizontal = horizontal;
  scroll.vertical = !horizontal;
  Node& content = kit::node(viewport, part::kContent, {}, view);
  scroll.content = content;
  return content;
}

// The zoom window: a shade that ends the zoom when tapped, the travelling
// picture and the place it travels to.
void zoomWindow(Node& board, BoardWindows& windows, PhotoTiles& photos, ZoomCloser& ender) {
  Node& zoom = kit::panel(board, paths::kZoomWindow.name(), {},
                          {engine::kCanvasWidth, engine::kCanvasHeight}, style::kShade);
  kit::anchored(zoom, kit::Edge::kFill);
  zoom.addComponent<engine::Modal>();
  auto& anim = kit::animated(zoom);
  zoom.addComponent<engine::Button>().onClick.add([&ender, &anim] {
    ender.closeZoom();
    anim.play("BigImageWindowEnd");
  });
  Node& target = kit::panel(zoom, paths::kZoomTarget.name(), {0, -60, 0}, {820, 820}, {1, 1, 1, 0});
  target.component<engine::Image>()->raycastTarget = false;
  Node& picture =
      kit::panel(zoom, paths::kZoomPicture.name(), {0, -60, 0}, {820, 820}, style::kCard, 48);
  picture.component<engine::Image>()->raycastTarget = false;
  Node& photo = kit::panel(picture, "Photo", {}, {760, 760}, style::kWhite, 36);
  photo.component<engine::Image>()->raycastTarget = false;
  photo.component<engine::Image>()->preserveAspect = true;
  zoom.setActive(false);
  windows.zoomWindow = zoom;
  photos.zoomWindow = picture.component<engine::Image>();
  photos.zoomPicture = photo.component<engine::Image>();
  photos.zoomTarget = target.component<engine::Image>();
}

// A dialog with a heading, a text and a row of buttons; the window closes
// itself with its closing clip.
struct Dialog {
  Node& window;
  Node& card;
  WindowSwitch& closer;
};
Dialog dialog(Node& board, std::string_view name, engine::Vec2 size,
              int layer = engine::Modal::kWindows) {
  Node& window = kit::window(board, name, size, layer);
  auto& closer = window.addComponent<WindowSwitch>();
  closer.window = window;
  return {window, *window.find(part::kDialog), closer};
}

void rulesWindow(Node& board, BoardWindows& windows) {
  Dialog d = dialog(board, paths::kRulesWindow.name(), {900, 980});
  auto& rules = d.window.addComponent<RulesDialog>();
  rules.title = kit::label(d.card, "Title", "", {0, -380, 0}, {820, 110}, style::kHeadingSize,
                           style::kChosen, true);
  rules.rules =
      kit::label(d.card, "Text", "", {0, -40, 0}, {800, 520}, style::kBodySize, style::kInk);
  Node& ok = kit::button(d.card, paths::kRulesOk.name(), {0, 350, 0}, {400, 130}, style::kGood,
                         [&closer = d.closer] { closer.playClip("WindowClose"); });
  rules.okLabel = kit::buttonLabel(ok);
  windows.rulesWindow = d.window;
}

void rateWindow(Node& board, BoardWindows& windows) {
  Dialog d = dialog(board, paths::kRateWindow.name(), {900, 860}, kit::kPromptLayer);
  auto& rate = d.window.addComponent<RateDialog>();
  rate.window = d.window;
  rate.title = kit::label(d.card, "Title", "", {0, -320, 0}, {820, 110}, style::kHeadingSize,
                          style::kPlay, true);
  rate.invitation =
      kit::label(d.card, "Text", "", {0, -80, 0}, {800, 300}, style::kBodySize, style::kInk);
  Node& open = kit::button(d.card, paths::kRateOpen.name(), {0, 170, 0}, {520, 130}, style::kPlay,
                           [&rate, &closer = d.closer] {
                             rate.openStorePage();
                             closer.playClip("WindowClose");
                           });
  rate.rateLabel = kit::buttonLabel(open);
  Node& close =
      kit::button(d.card, paths::kRateClose.name(), {0, 320, 0}, {520, 110}, style::kUnchosen,
                  [&closer = d.closer] { closer.playClip("WindowClose"); });
  kit::buttonLabel(close).color = style::kInk;
  rate.closeLabel = kit::buttonLabel(close);
  windows.rateWindow = d.window;
}

Node& victoryWindow(Node& board, BoardWindows& windows) {
  Dialog d = dialog(board, paths::kVictoryWindow.name(), {900, 760});
  auto& texts = d.window.addComponent<VictoryTexts>();
  texts.praiseLabel = kit::label(d.card, paths::kVictoryPraise.name(), "", {0, -150, 0}, {820, 160},
                                 96, style::kGood, true);
  Node& next = kit::button(d.card, paths::kVictoryNext.name(), {0, 200, 0}, {520, 140},
                           style::kPlay, nullptr);
  texts.nextLabel = kit::buttonLabel(next);
  windows.victoryWindow = d.window;
  return next;
}

// The hint panel: the slice hint, the word hint and the shuffle, each with
// its captions and price. A priced hint that the coins do not pay for is
// dimmed, its price in the warning colour.
HintAffordability& hintPanel(Node& board, HintPanel& hints, ClickSound& click) {
  Node& panel =
      kit::node(board, paths::kHintPanel.name(), {0, kHintPanelY, 0}, {1080, kHintPanelHeight});
  kit::anchored(panel, kit::Edge::kBottom);
  auto& captions = panel.addComponent<HintPanelCaptions>();
  auto& affordability = panel.addComponent<HintAffordability>();
  affordability.warningColor = style::kWarning;
  captions.title = kit::label(panel, paths::kHintHeading.name(), "", {0, -88, 0}, {1000, 44}, 34,
                              style::kSoftInk, true);
  struct HintButton {
    std::string_view name;
    const char* icon;
    engine::Color color;
    std::function<void()> use;
  };
  const std::array<HintButton, 3> buttons{{
      {paths::kSliceHint.name(), "A", style::kAccent, [&hints] { hints.onHintButton(1); }},
      {paths::kWordHint.name(), "AB", style::kChosen, [&hints] { hints.onHintButton(0); }},
      {paths::kShuffle.name(), "⇄", style::kGood, [&hints] { hints.shuffle(); }},
  }};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const HintButton& b = buttons[i];
    Node& button = kit::panel(panel, b.name, {(static_cast<float>(i) - 1) * 350, 20, 0}, {330, 150},
                              b.color, 36);
    button.addComponent<engine::Button>().onClick.add([&click, use = b.use] {
      click.reloadAndPlay();
      use();
    });
    Node& icon = kit::panel(button, "Icon", {-120, -10, 0}, {70, 70}, style::kWhite, 16);
    icon.component<engine::Image>()->raycastTarget = false;
    engine::Text& glyph = kit::label(icon, "Glyph", b.icon, {}, {70, 70}, 34, b.color, true);
    engine::Text& big =
        kit::label(button, "Big", "", {2, -28, 0}, {295, 56}, 40, style::kWhite, true);
    big.hAlign = engine::HAlign::Left;
    // Right of the icon and above the price, which is drawn over the button's lower edge.
    engine::Text& small =
        kit::label(button, "Small", "", {35, 17, 0}, {240, 34}, 28, style::kWhite);
    small.hAlign = engine::HAlign::Left;
    captions.bigCaptions[i] = big;
    captions.smallCaptions[i] = small;
    Node& price = kit::panel(button, "Price", {0, 58, 0}, {170, 44}, style::kCard, 22);
    price.component<engine::Image>()->raycastTarget = false;
    // Clear of the pill's round ends.
    engine::Text& amount = kit::label(price, "Amount", "", {}, {140, 44}, 30, style::kInk, true);
    amount.wrap = false;
    if (i < 2) {
      captions.prices.emplace_back(amount);
      affordability.hints.push_back(
          {i == 0 ? GameTables::kSliceHintPrice : GameTables::kWordHintPrice,
           {engine::Handle<engine::Graphic>(*button.component<engine::Image>()),
            engine::Handle<engine::Graphic>(glyph)},
           amount});
    } else {
      captions.freeCaption = amount;
    }
  }
  return affordability;
}

void pleaseWait(Node& board, BoardController& main) {
  Node& panel =
      kit::panel(board, paths::kPleaseWait.name(), {0, 75, 0}, {1080, 1770}, style::kBackground);
  kit::anchored(panel, kit::Edge::kBoth);
  auto& wait = panel.addComponent<PleaseWaitPanel>();
  wait.label = kit::label(panel, "Text", "", {}, {900, 120}, style::kHeadingSize, style::kSoftInk);
  panel.setActive(false);
  main.pleaseWaitPanel = panel;
}

}  // namespace

// The rewarded-video button: hidden until a video is ready. It has its own
// place on the board, at the end of the word field's row, where it covers no
// picture and no tile; the level list and the windows cover it.
void videoButton(Node& board, AdsManager& ads) {
  Node& button = kit::button(board, paths::kVideoButton.name(), {405, -470, 0}, {190, 110},
                             style::kGood, [&ads] { ads.showRewardedVideo(); });
  kit::anchored(button, kit::Edge::kTop);
  kit::buttonLabel(button).text = "▶ +25";
  kit::buttonLabel(button).fontSize = style::kSmallSize;
  kit::animated(button);
  button.setActive(false);
  ads.videoButton = button;
}

Node& buildGameScene(engine::World& world, const SceneSetup& setup) {
  Node& root = kit::canvas(world);
  kit::anchored(kit::panel(root, paths::kBackground.name(), {}, root.size(), style::kBackground),
                kit::Edge::kFill);
  auto& click = root.addComponent<ClickSound>();
  root.addComponent<SceneLoader>();
  auto& ads = root.addChild(std::string(paths::kAds.name())).addComponent<AdsManager>();
  ads.adAppKey = setup.settings.adAppKey;

  Node& board = kit::node(root, paths::kBoard.name(), {}, root.size());
  kit::anchored(board, kit::Edge::kFill);
  auto& main = board.addComponent<BoardController>();
  main.buildInSteps = root.world().services().buildsInSteps();
  auto& letters = board.addComponent<LetterTiles>();
  auto& photos = board.addComponent<PhotoTiles>();
  auto& hints = board.addComponent<HintPanel>();
  auto& windows = board.addComponent<BoardWindows>();
  auto& sound = board.addComponent<LevelCompleteSound>();
  auto& ender = board.addComponent<ZoomCloser>();
  main.adsManager = ads;
  const engine::Handle<BoardModel> model(main.model, main);
  letters.board = model;
  photos.board = model;
  hints.board = model;
  ads.videoRewardPaid.add(main, [&main] { main.showCoins(); });

  Node& back = topBar(board, main);

  Node& photoRow =
      scroller(board, paths::kPhotos.name(), {0, -665, 0}, {1080, 270}, true, kit::Edge::kTop);
  auto& row = photoRow.addComponent<engine::StackLayout>();
  row.horizontal = true;
  row.fitLength = true;
  row.spacing = 16;
  row.padding = 24;
  photos.container = photoRow;
  photos.tileTemplate = photoTileTemplate(TileSize::Normal);
  photos.smallTemplate = photoTileTemplate(TileSize::Small);
  photos.bigTemplate = photoTileTemplate(TileSize::Big);

  // The word field leaves the end of its row to the video button. It holds
  // one line: it shrinks down to its floor, and then shows the slices tapped
  // last, after "…", rather than grow over the photo row.
  Node& field =
      kit::panel(board, paths::kWordField.name(), {-90, -470, 0}, {780, 110}, style::kCard, 55);
  kit::anchored(field, kit::Edge::kTop);
  letters.wordField =
      kit::label(field, paths::kWordFieldText.name(), "", {}, {720, 110}, 72, style::kInk, true);
  letters.wordField->wrap = false;
  letters.wordField->minFontSize = 30;
  letters.wordField->overflow = engine::TextOverflow::KeepEnd;
  hints.hintText = kit::label(board, paths::kHintText.name(), "", {0, -385, 0}, {960, 60},
                              style::kSmallSize, style::kInk, true);
  hints.hintText->wrap = false;
  kit::anchored(hints.hintText->node(), kit::Edge::kTop);
  hints.hintText->overflow = engine::TextOverflow::KeepStart;  // a hint is a word's beginning

  Node& grid = scroller(board, paths::kTiles.name(), {0, (kGridTop + kGridBottom) / 2, 0},
                        {1080, kGridBottom - kGridTop}, false, kit::Edge::kBoth);
  grid.setName("scroll");
  kit::scrollCues(*grid.parent(), style::kBackground);
  auto& layout = grid.addComponent<engine::GridLayout>();
  layout.spacing = {0, 0};
  layout.padding = 12;
  // The tiles that stay glide to their new cells when a word leaves or the
  // tiles are shuffled, so a player keeps track of the tile about to be tapped.
  layout.glideSeconds = 0.2f;
  main.tileGrid = grid;
  hints.tileGrid = grid;
  letters.container = grid;
  letters.tileTemplate = letterTileTemplate(TileSize::Normal);
  letters.smallTemplate = letterTileTemplate(TileSize::Small);
  letters.bigTemplate = letterTileTemplate(TileSize::Big);

  engine::Node& complete = board.addChild("LevelComplete");
  auto& completeSound = complete.addComponent<engine::AudioSource>();
  completeSound.clip = kCompleteSound;
  sound.played.add([&completeSound] { completeSound.play(); });

  HintAffordability& affordability = hintPanel(board, hints, click);
  main.model.coinsShown.add(affordability,
                            [&affordability](int coins) { affordability.showBalance(coins); });
  videoButton(board, ads);
  pleaseWait(board, main);
  zoomWindow(board, windows, photos, ender);
  rulesWindow(board, windows);
  rateWindow(board, windows);
  Node& next = victoryWindow(board, windows);

  LevelList& levels = levelListPanel(root);  // last: in front of the board
  levels.boardController = &main;
  levels.photoTiles = &photos;
  levels.letterTiles = &letters;
  levels.pleaseWaitPanel = main.pleaseWaitPanel;
  levels.victoryWindow = windows.victoryWindow;
  levels.letterTileContainer = grid;
  levels.photoContainer = photoRow;
  back.component<engine::Button>()->onClick.add([&levels] { levels.onBack(); });
  next.component<engine::Button>()->onClick.add([&levels, &click] {
    click.reloadAndPlay();
    levels.onNext();
  });
  return root;
}

}  // namespace wordslice::app
