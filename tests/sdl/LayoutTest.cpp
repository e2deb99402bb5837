#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "app/scenes/NodePaths.h"
#include "app/scenes/SceneTable.h"
#include "app/scenes/Scenes.h"
#include "engine/draw/DrawList.h"
#include "engine/platform/Services.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/sdl/TtfTextMeasure.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Modal.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "game/board/BoardController.h"
#include "game/lang/GameTables.h"
#include "game/levelpack/WordList.h"
#include "game/persistence/ProgressRecord.h"
#include "game/scenes/LanguageChoice.h"
#include "game/scenes/MainMenu.h"
#include "game/scenes/ProgressReset.h"
#include "game/tiles/LetterTiles.h"
#include "game/tiles/TileComponent.h"
#include "tests/sdl/SdlFixture.h"
#include "tests/support/GameHarness.h"

namespace paths = wordslice::app::paths;

// Every label of every scene and dialog, in all seven languages, laid out
// with the game's typeface as SDL_ttf measures it: no text overflows its box,
// no line breaks inside a word, and no text lies under an opaque control
// drawn above it or on a ground of its own colour.
namespace sdl_test {
namespace {

namespace scene = wordslice::app;
using engine::DrawCommand;
using engine::Rect;
using engine::TextRun;
using testing_support::GameHarness;
using T = wordslice::GameTables;

constexpr int kLanguages = 7;
// Indexed by the same number that start() saves as the language and that picks the keys and praise
// texts in T, so the order must match those tables. The names appear in failure messages.
const char* const kLanguageNames[kLanguages] = {"English",    "French", "Russian", "Spanish",
                                                "Portuguese", "German", "Italian"};

Rect intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w);
  const float y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
bool overlaps(const Rect& a, const Rect& b) {
  const Rect i = intersection(a, b);
  return i.w > 0.5f && i.h > 0.5f;
}
bool holds(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
         inner.x + inner.w <= outer.x + outer.w + 0.5f &&
         inner.y + inner.h <= outer.y + outer.h + 0.5f;
}
bool coversCanvas(const Rect& r, const Rect& canvas) { return holds(r, canvas); }
bool sameColour(engine::Color a, engine::Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < 0.08f;
}

// Empty pieces are dropped, so it makes no difference where a text was wrapped or how many blanks
// it has: "ab cd" and "ab\ncd" give the same two words, while "a\nb cd" gives three.
std::vector<std::string> wordsIn(const std::string& s) {
  std::vector<std::string> words;
  for (const std::string& paragraph : engine::text::split(s, "\n")) {
    for (const std::string& w : engine::text::split(paragraph, " ")) {
      if (!w.empty()) words.push_back(w);
    }
  }
  return words;
}

// Reads the layout of a draw list as a player sees it.
class LayoutChecker {
 public:
  explicit LayoutChecker(engine::sdl::TtfTextMeasure& measure) : measure_(measure) {}

  std::vector<std::string> problems(const engine::DrawList& list) {
    problems_.clear();
    live_.clear();
    grounds_.clear();
    canvas_ = list.canvas();
    clips_.assign(1, canvas_);
    for (const DrawCommand& command : list.commands()) {
      if (const auto* push = std::get_if<engine::PushClip>(&command)) {
        clips_.push_back(push->rect);
      } else if (std::holds_alternative<engine::PopClip>(command)) {
        // Scrolled content goes under whatever is drawn over its view.
        const std::size_t depth = clips_.size();
        std::erase_if(live_, [depth](const Shown& s) { return s.depth >= depth; });
        if (clips_.size() > 1) clips_.pop_back();
      } else if (const auto* fill = std::get_if<engine::FillRect>(&command)) {
        shape(fill->rect, fill->color, true);
      } else if (const auto* sprite = std::get_if<engine::SpriteQuad>(&command)) {
        shape(sprite->rect, sprite->color, false);
      } else if (const auto* run = std::get_if<TextRun>(&command)) {
        text(*run);
      }
    }
    return problems_;
  }

 private:
  // A text that later shapes may still cover: its run in the draw list, the visible ink of its
  // lines and the number of clips open when it was drawn.
  struct Shown {
    const TextRun* run;
    std::vector<Rect> ink;
    std::size_t depth;
  };
  // An opaque fill, already cut to its clip. They are stored in paint order, so a search from the
  // back meets the topmost first.
  struct Ground {
    Rect rect;
    engine::Color color;
  };

  static std::string name(const TextRun& run) { return '"' + run.text + '"'; }

  // The glyphs' extents of each line: the advance across, the highest and
  // lowest glyph up and down.
  std::vector<Rect> inkOf(const TextRun& run) {
    std::vector<Rect> ink;
    // Takes the size the layout settled on, which may be smaller than the one the label asked for.
    // Without a font there is no ink, and the run skips the checks of colour and cover but not
    // those of its box and words.
    TTF_Font* font = measure_.fonts().get(run.layout.fontSize, run.bold);
    if (font == nullptr) return ink;
    const float ascent = static_cast<float>(TTF_FontAscent(font));
    for (std::size_t i = 0; i < run.layout.lines.size(); ++i) {
      const std::string& line = run.layout.lines[i].text;
      if (engine::text::trim(line).empty()) continue;
      float top = 1e9f;
      float bottom = -1e9f;
      for (char32_t c : engine::text::decode(line)) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (engine::text::isWhiteSpace(c) ||
            TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy,
                               &advance) != 0) {
          continue;
        }
        // Glyph metrics count upwards from the baseline, the box downwards from the top of the
        // line. With an ascent of 40, a glyph from -8 to 30 reaches from 40 - 30 = 10 down to 40 +
        // 8 = 48.
        top = std::min(top, ascent - static_cast<float>(maxy));
        bottom = std::max(bottom, ascent - static_cast<float>(miny));
      }
      // No glyph could be measured: top and bottom still hold their starting values.
      if (bottom < top) continue;
      const Rect box = engine::lineRect(run, i);
      const Rect glyphs{box.x, box.y + top * run.scale.y, box.w, (bottom - top) * run.scale.y};
      // Ink outside the clip is not seen, so it can neither be covered nor clash with a ground. A
      // line scrolled out of view leaves no entry.
      const Rect shown = intersection(glyphs, clips_.back());
      if (shown.w > 0 && shown.h > 0) ink.push_back(shown);
    }
    return ink;
  }

  // The checks of box, lines and words need the layout alone and run even for text that is clipped
  // away. The colour check needs visible ink and the grounds drawn so far, so it depends on the
  // paint order.
  void text(const TextRun& run) {
    const engine::TextLayout& layout = run.layout;
    if (!layout.fits || layout.cut) {
      problems_.push_back(name(run) + " overflows its box of " + std::to_string(int(run.rect.w)) +
                          "x" + std::to_string(int(run.rect.h)) + " even at " +
                          std::to_string(layout.fontSize) + " px");
    }
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
      const Rect line = engine::lineRect(run, i);
      if (!layout.lines[i].text.empty() && !holds(run.rect, line)) {
        problems_.push_back(name(run) + ": its line \"" + layout.lines[i].text +
                            "\" lies outside its box");
      }
    }
    std::string shown;
    // Joined with line feeds, a word split over two lines comes out of wordsIn() as two words and
    // no longer matches the source text.
    for (const engine::TextLine& line : layout.lines) shown += line.text + "\n";
    if (wordsIn(shown) != wordsIn(run.text)) {
      std::string broken;
      for (const engine::TextLine& line : layout.lines) broken += " / " + line.text;
      problems_.push_back(name(run) + " breaks inside a word:" + broken);
    }
    Shown s{&run, inkOf(run), clips_.size()};
    if (s.ink.empty()) return;
    // Each glyph box on the grounds under it, the topmost first: one that holds it
    // whole hides those below.
    for (const Rect& ink : s.ink) {
      // A ground of another colour that covers the ink in part is passed over, since the rest of
      // the ink lies on something lower. White text whole on a black card over a white screen is
      // fine: the card is found first. If it sticks out of the card, the search goes on to the
      // white screen and reports it.
      const auto under = std::find_if(grounds_.rbegin(), grounds_.rend(), [&](const Ground& g) {
        return holds(g.rect, ink) || (overlaps(g.rect, ink) && sameColour(g.color, run.color));
      });
      if (under != grounds_.rend() && sameColour(under->color, run.color)) {
        problems_.push_back(name(run) + " is drawn on a ground of its own colour");
        // One report for a run is enough, however many of its lines clash.
        break;
      }
    }
    // Added last, so that it is tested against shapes that come after it in the list and not
    // against its own background.
    live_.push_back(std::move(s));
  }

  void shape(const Rect& rect, engine::Color color, bool fill) {
    if (coversCanvas(rect,
                     canvas_)) {  // a screen or a window's shade: what is under it is background
      live_.clear();
      grounds_.clear();
    }
    if (color.a < 0.99f) return;
    const Rect r = intersection(rect, clips_.back());
    if (r.w <= 0 || r.h <= 0) return;
    std::erase_if(live_, [&](const Shown& s) {
      bool all = true;
      bool any = false;
      for (const Rect& ink : s.ink) {
        all = all && holds(r, ink);
        any = any || overlaps(r, ink);
      }
      if (any && !all) {
        problems_.push_back(name(*s.run) + " lies under a control drawn above it");
      }
      return any;  // hidden whole, or reported once
    });
    if (fill) grounds_.push_back({r, color});
  }

  engine::sdl::TtfTextMeasure& measure_;
  std::vector<std::string> problems_;
  std::vector<Shown> live_;
  std::vector<Ground> grounds_;
  std::vector<Rect> clips_;
  Rect canvas_;
};

// Where every control of a frame takes taps, as a finger reaches them: each
// at least engine::kMinimumTouch each way, on the canvas and clear of the safe
// area, and none reaching into another of the same window. A control that
// covers the whole canvas (a shade, a scene's background) is a layer, not a
// target; what a scroll view holds counts where it shows.
class ControlChecker {
 public:
  explicit ControlChecker(const engine::World& world)
      : screen_(world.services().screen()), canvas_(world.canvasRect()) {
    for (std::size_t i = 0; i < world.rootCount(); ++i)
      walk(world.root(i), canvas_, nullptr, false);
  }

  std::vector<std::string> problems() const {
    std::vector<std::string> found;
    const Rect safe{0, screen_.safeTop, canvas_.w,
                    canvas_.h - screen_.safeTop - screen_.safeBottom};
    for (std::size_t i = 0; i < controls_.size(); ++i) {
      const Control& c = controls_[i];
      if (c.touch.w < engine::kMinimumTouch - 0.5f || c.touch.h < engine::kMinimumTouch - 0.5f) {
        found.push_back(c.path + " takes taps in only " + size(c.touch));
      }
      if (!c.scrolled && !holds(safe, c.drawn)) found.push_back(c.path + " leaves the screen");
      for (std::size_t j = i + 1; j < controls_.size(); ++j) {
        const Control& d = controls_[j];
        if (c.layer != d.layer) continue;
        if (overlaps(c.touch.intersect(c.clip), d.touch.intersect(d.clip))) {
          found.push_back(c.path + " and " + d.path + " reach into each other");
        }
      }
    }
    return found;
  }
  std::size_t count() const { return controls_.size(); }

 private:
  struct Control {
    std::string path;
    Rect drawn;
    Rect touch;
    Rect clip;
    const engine::Node* layer;
    bool scrolled;
  };

  static std::string size(const Rect& r) {
    return std::to_string(int(r.w)) + "x" + std::to_string(int(r.h));
  }
  static std::string pathOf(const engine::Node& n) {
    return n.parent() == nullptr ? n.name() : pathOf(*n.parent()) + "/" + n.name();
  }
  static bool isControl(const engine::Node& n) {
    const auto* b = n.component<engine::Button>();
    const auto* t = n.component<engine::Toggle>();
    return (b != nullptr && b->enabled() && b->interactable) ||
           (t != nullptr && t->enabled() && t->interactable);
  }
  // The union of where a control's own graphics take taps, not those of a
  // control inside it.
  static void touchOf(const engine::Node& n, Rect& touch, bool top) {
    if (!n.activeSelf() || (!top && isControl(n))) return;
    for (std::size_t i = 0; i < n.componentCount(); ++i) {
      const auto* g = n.componentAt(i).as<engine::Graphic>();
      if (g == nullptr || !g->enabled() || !g->raycastTarget) continue;
      const Rect r = g->touchRect(n.canvasRect());
      if (touch.w <= 0) {
        touch = r;
      } else {
        const float x0 = std::min(touch.x, r.x), y0 = std::min(touch.y, r.y);
        const float x1 = std::max(touch.x + touch.w, r.x + r.w);
        const float y1 = std::max(touch.y + touch.h, r.y + r.h);
        touch = {x0, y0, x1 - x0, y1 - y0};
      }
    }
    for (std::size_t i = 0; i < n.childCount(); ++i) touchOf(n.child(i), touch, false);
  }

  void walk(const engine::Node& n, Rect clip, const engine::Node* layer, bool scrolled) {
    if (!n.activeSelf()) return;
    if (const auto* m = n.component<engine::Modal>(); m != nullptr && m->enabled()) layer = &n;
    // An opaque panel over the whole canvas hides what its window drew before
    // it (the board under the level list).
    if (const auto* image = n.component<engine::Image>(); image != nullptr && image->color.a >= 1 &&
                                                          image->cornerRadius <= 0 &&
                                                          coversCanvas(n.canvasRect(), canvas_)) {
      std::erase_if(controls_, [layer](const Control& c) { return c.layer == layer; });
    }
    if (isControl(n)) {
      Rect touch{};
      touchOf(n, touch, true);
      const Rect drawn = n.canvasRect();
      if (touch.w > 0 && !coversCanvas(drawn, canvas_) && overlaps(drawn, clip)) {
        controls_.push_back({pathOf(n), drawn, touch, clip, layer, scrolled});
      }
    }
    if (n.component<engine::ScrollView>() != nullptr) {
      clip = clip.intersect(n.canvasRect());
      scrolled = true;
    }
    for (std::size_t i = 0; i < n.childCount(); ++i) walk(n.child(i), clip, layer, scrolled);
  }

  engine::Screen screen_;
  Rect canvas_;
  std::vector<Control> controls_;
};

// The bundled pack's words of a language that are widest in a label's face.
std::string widestWord(int language, engine::TextMeasure& measure, int size, bool bold) {
  std::string widest;
  float most = 0;
  const std::filesystem::path levels = testing_support::gameAssets() + "/levels";
  for (const auto& level : std::filesystem::directory_iterator(levels)) {
    if (!std::filesystem::is_directory(level.path() / "text")) continue;
    for (const auto& file : std::filesystem::directory_iterator(level.path() / "text")) {
      std::ifstream in(file.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      const auto lang = static_cast<std::size_t>(language);
      for (const std::string& word :
           wordslice::wordsOf(text.str(), T::shortKeys[lang], T::longKeys[lang])) {
        const float w = measure.width(word, size, bold);
        if (w > most) {
          most = w;
          widest = word;
        }
      }
    }
  }
  return widest;
}

class LayoutTest : public SdlTest {
 protected:
  // The game in a language, on the bundled level pack, fitted with the real
  // typeface; `finished` levels of that language are done.
  void start(int language, int finished = 0, GameHarness::Ads ads = GameHarness::Ads::Recorded) {
    game.reset();
    game = std::make_unique<GameHarness>("", testing_support::gameAssets() + "/levels", ads);
    auto& services = game->app().services();
    auto owned =
        std::make_unique<engine::sdl::TtfTextMeasure>(services.resources(), services.log());
    measure = owned.get();
    services.setTextMeasure(std::move(owned));
    shownLanguage = language;
    wordslice::ProgressRecord record;
    record.chosenLanguage = language;
    record.finishedLevels[static_cast<std::size_t>(language)] = finished;
    record.save();
    wordslice::LanguageChoice::languageIndex = language;
    game->world().setDrawListWanted(true);
  }
  void show(int buildIndex) {
    game->load(buildIndex);
    game->runFor(1.0);
    ASSERT_EQ(game->world().activeBuildIndex(), buildIndex);
  }
  engine::Node& node(std::string_view path) {
    engine::Node* n = game->find(path);
    if (n == nullptr) throw std::runtime_error("no node " + std::string(path));
    return *n;
  }
  void open(std::string_view path) {
    node(path).setActive(true);
    game->runFor(1.0);
  }
  void close(std::string_view path) {
    node(path).setActive(false);
    game->runFor(0.1);
  }
  // Where the controls of the last frame take taps, checked.
  void expectInReach(const std::string& where) {
    ControlChecker checker(game->world());
    EXPECT_GT(checker.count(), 0u) << where;
    std::string all;
    for (const std::string& p : checker.problems()) all += "\n  " + p;
    EXPECT_TRUE(all.empty()) << kLanguageNames[shownLanguage] << ", " << where << ":" << all;
  }
  // What the last frame drew, checked.
  void expectWhole(const std::string& where) {
    LayoutChecker checker(*measure);
    std::string all;
    for (const std::string& p : checker.problems(game->world().drawList())) all += "\n  " + p;
    EXPECT_TRUE(all.empty()) << kLanguageNames[shownLanguage] << ", " << where << ":" << all;
  }
  // The first level's board, opened from the level list, its rules closed;
  // `settle` seconds pass between the tap and the close.
  void openFirstLevel(double settle = 1.0) {
    show(scene::kGameScene);
    game->app().tap(node(paths::kLevelButtons).child(0));
    game->runFor(settle);
    close(paths::kRulesWindow);
  }
  engine::Text& label(std::string_view path) { return *node(path).component<engine::Text>(); }

  std::unique_ptr<GameHarness> game;
  engine::sdl::TtfTextMeasure* measure = nullptr;
  int shownLanguage = 0;  // the language the game was started in
};

// Every scene of the scene table as it opens, in each language: its last
// frame before it goes on to another, or after a second.
TEST_F(LayoutTest, EverySceneShowsEveryCaptionWholeAsItOpens) {
  for (const wordslice::app::Scene& s : wordslice::app::kScenes) {
    for (int language = 0; language < kLanguages; ++language) {
      start(language, 1);
      game->load(s.buildIndex);
      for (double t = 0; t < 1.0 && game->world().activeBuildIndex() == s.buildIndex;
           t += GameHarness::kFrame) {
        game->app().runFrames(1, GameHarness::kFrame);
      }
      expectWhole(std::string(s.name) + " as it opens");
    }
  }
}

TEST_F(LayoutTest, TheLanguageTitleAndMenuScenesShowEveryCaptionWhole) {
  for (int language = 0; language < kLanguages; ++language) {
    start(language, 1);  // a finished level: the menu offers the reset control
    show(scene::kTitleScene);
    expectWhole("title");
    show(scene::kMenuScene);
    ASSERT_TRUE(node(paths::kReset).activeSelf());
    expectWhole("menu");
    node(paths::kCanvas).component<wordslice::ProgressReset>()->showConfirmation();
    game->runFor(1.0);
    expectWhole("reset window");
    close(paths::kResetWindow);
    open(paths::kCreditsWindow);
    expectWhole("credits window");
  }
}

TEST_F(LayoutTest, TheLanguageChoiceShowsEveryNameWhole) {
  start(0);
  wordslice::ProgressRecord record;
  record.chosenLanguage = -1;
  record.save();
  show(scene::kLanguageScene);
  expectWhole("language choice");
}

TEST_F(LayoutTest, TheLevelListTheBoardAndItsHintPanelShowEveryCaptionWhole) {
  for (int language = 0; language < kLanguages; ++language) {
    start(language);
    show(scene::kGameScene);
    expectWhole("level list");
    game->app().tap(node(paths::kLevelButtons).child(0));
    game->runFor(1.0);
    expectWhole("rules window");
    close(paths::kRulesWindow);
    expectWhole("board");

    // The longest words of the bundled pack, as the field and the hint show them.
    engine::Text& field = label(paths::kWordFieldText);
    const std::string word = widestWord(language, *measure, int(field.fontSize), field.bold);
    field.text = word;
    engine::Text& hint = label(paths::kHintText);
    hint.text = widestWord(language, *measure, int(hint.fontSize), hint.bold);
    game->runFor(0.1);
    expectWhole("word field and hint text with the pack's widest words");
  }
}

// The word hint's caption is the word alone, in capitals, shown whole; the
// photo's badge goes on showing the letter count; dimmed hints read whole.
TEST_F(LayoutTest, TheWordHintShowsTheWordAloneInEveryLanguage) {
  for (int language = 0; language < kLanguages; ++language) {
    start(language);
    wordslice::ProgressRecord purse;
    purse.load();
    purse.coins = 1000;
    purse.save();
    openFirstLevel();
    ASSERT_TRUE(game->tap(paths::kWordHint));
    game->runFor(0.5);
    const auto& board = *node(paths::kBoard).component<wordslice::BoardController>();
    const auto& letters = *node(paths::kBoard).component<wordslice::LetterTiles>();
    ASSERT_TRUE(board.model.hintActive);
    const auto word = static_cast<std::size_t>(board.model.hintedWord);
    ASSERT_LT(word, letters.words.size());
    const std::string& shown = letters.words[word];
    EXPECT_EQ(label(paths::kHintText).text, shown) << kLanguageNames[language];
    EXPECT_EQ(shown, engine::text::upper(shown));
    const auto& list = game->world().drawList().commands();
    const auto run = std::find_if(list.begin(), list.end(), [&](const DrawCommand& c) {
      const auto* t = std::get_if<TextRun>(&c);
      return t != nullptr && t->text == shown && t->rect == node(paths::kHintText).canvasRect();
    });
    ASSERT_NE(run, list.end()) << kLanguageNames[language] << ": the caption is drawn";
    expectWhole("the word hint's caption");
    for (const auto& tile : board.model.tiles) {
      const auto* c = tile->componentInChildren<wordslice::TileComponent>();
      if (c->wordNumber != static_cast<int>(word) || tile->find("ImageInside") == nullptr) continue;
      EXPECT_EQ(tile->find("ImageInside/countWords")->component<engine::Text>()->text,
                std::to_string(engine::text::length(shown)))
          << kLanguageNames[language];
    }

    // With no coins both priced hints are dimmed: their captions still show whole.
    purse.load();
    purse.coins = 0;
    purse.save();
    node(paths::kBoard).component<wordslice::BoardController>()->showCoins();
    game->runFor(0.1);
    expectWhole("the hint panel with both priced hints dimmed");
  }
}

// However many tiles are selected, the field holds one line in its box above
// the hint text and below the photo row: 12 slices of the pack's widest word
// show whole; a whole board's worth keeps its last slices after "…".
TEST_F(LayoutTest, TheWordFieldStaysOneLineBelowThePhotoRow) {
  for (int language = 0; language < kLanguages; ++language) {
    start(language);
    openFirstLevel();
    engine::Text& field = label(paths::kWordFieldText);
    const std::u32string widest =
        engine::text::decode(widestWord(language, *measure, int(field.fontSize), field.bold));
    std::u32string tiles;
    // Repeats the widest word until there are 36 letters, 12 slices of three: a word of ten
    // letters comes three times, followed by its first six. An empty word would make the remainder
    // a division by zero, so the pack must have words.
    for (std::size_t i = 0; tiles.size() < 36; ++i) tiles += widest[i % widest.size()];
    const Rect photos = node(paths::kPhotos).canvasRect();
    for (std::size_t letters : {std::size_t{24}, std::size_t{36}, std::size_t{120}}) {
      std::u32string shown;
      while (shown.size() < letters) shown += tiles;
      // Cut while still decoded, since cutting the UTF-8 bytes could split a letter.
      field.text = engine::text::encode(shown.substr(0, letters));
      game->runFor(0.1);
      const auto& list = game->world().drawList().commands();
      // The run is found by its full text, which it keeps even when the layout shows a shortened
      // line.
      const auto run = std::find_if(list.begin(), list.end(), [&](const DrawCommand& c) {
        const auto* t = std::get_if<TextRun>(&c);
        return t != nullptr && t->text == field.text;
      });
      ASSERT_NE(run, list.end());
      const TextRun& r = std::get<TextRun>(*run);
      ASSERT_EQ(r.layout.lines.size(), 1u) << kLanguageNames[language] << ", " << letters;
      // At 24 letters the line must be whole and at 120 it must be cut; at 36 either is accepted.
      if (letters != 36) {
        EXPECT_EQ(r.layout.cut, letters > 36) << kLanguageNames[language] << ", " << letters;
      }
      EXPECT_TRUE(r.layout.fits);
      const Rect line = engine::lineRect(r, 0);
      EXPECT_TRUE(holds(r.rect, line)) << kLanguageNames[language] << ", " << letters;
      EXPECT_GE(line.y, photos.y + photos.h) << "over the photo row";
      if (letters > 36) {
        EXPECT_TRUE(r.layout.lines[0].text.starts_with("…"));
        // With the ellipsis taken off by its length in bytes, the rest must be the end of the full
        // text.
        EXPECT_TRUE(field.text.ends_with(r.layout.lines[0].text.substr(std::string("…").size())))
            << "the slices tapped last show";
      }
    }
  }
}

TEST_F(LayoutTest, TheDialogsOfTheGameShowEveryCaptionWhole) {
  for (int language = 0; language < kLanguages; ++language) {
    start(language);
    openFirstLevel();
    open(paths::kRateWindow);
    expectWhole("rate window");
    close(paths::kRateWindow);
    open(paths::kPleaseWait);
    expectWhole("please-wait panel");
    close(paths::kPleaseWait);
    open(paths::kVideoButton);
    expectWhole("video button");
    close(paths::kVideoButton);
    open(paths::kVictoryWindow);
    engine::Text& praise = label(paths::kVictoryPraise);
    // The praises differ in length, so each one is laid out in a frame of its own while the window
    // stays open.
    for (const std::string& text : T::praiseTexts[static_cast<std::size_t>(language)]) {
      praise.text = text;
      game->runFor(0.1);
      expectWhole("victory window praising \"" + text + "\"");
    }
  }
}

// The house ads of desktop play: the banner's line in every language, the
// interstitial and the rewarded video over the board.
TEST_F(LayoutTest, TheHouseAdsShowEveryCaptionWhole) {
  for (int language = 0; language < kLanguages; ++language) {
    start(language, 0, GameHarness::Ads::House);
    openFirstLevel(4.0);  // the house ads load a few seconds after they start
    // Without this the check below would also pass on a board that has no banner.
    ASSERT_TRUE(node("AdBanner").activeInHierarchy());
    expectWhole("the board with the banner");
    auto& ads = game->app().services().ads();
    for (const auto placement : {engine::ads::Interstitial, engine::ads::RewardedVideo}) {
      // A show() that fails stops the test here, as the check would otherwise look at the bare
      // board. The four seconds after hide() match the first wait and give the next ad time to
      // load.
      ASSERT_TRUE(ads.show(placement));
      game->runFor(0.5);
      expectWhole(placement == engine::ads::Interstitial ? "interstitial" : "rewarded video");
      ads.hide(placement);
      game->runFor(4.0);
    }
  }
}

// The screens the game is made for: 16:9 (and a 4:3 tablet, which shows the
// same canvas between bars), a 19.5:9 phone with a notch and a home bar, and
// 21:9. In each, in every language, every caption shows whole and every
// control is on the screen, clear of the safe area and of the other
// controls, and a finger's size on a phone 360 CSS pixels wide. The board is
// checked with the small tiles, the smallest targets.
TEST_F(LayoutTest, EveryScreenShapeShowsEveryCaptionAndKeepsEveryControlInReach) {
  struct Shape {
    const char* name;
    engine::Screen screen;
  };
  const Shape shapes[] = {
      {"16:9 and 4:3", {}},
      {"19.5:9 with a notch", {.canvasHeight = 2340, .safeTop = 141, .safeBottom = 102}},
      {"21:9", {.canvasHeight = engine::kTallestCanvasHeight}},
  };
  for (const Shape& shape : shapes) {
    for (int language = 0; language < kLanguages; ++language) {
      SCOPED_TRACE(shape.name);
      start(language, 1);
      game->app().services().setScreen(shape.screen);
      show(scene::kMenuScene);
      expectWhole("menu");
      expectInReach("menu");
      for (const std::string_view window :
           {std::string_view(paths::kResetWindow), std::string_view(paths::kCreditsWindow)}) {
        open(window);
        expectInReach(std::string(window));
        close(window);
      }
      wordslice::MainMenu::tileSize = -1;  // the menu read the stored size
      show(scene::kGameScene);
      expectWhole("level list");
      expectInReach("level list");
      // Level 2, the current one after the first.
      ASSERT_TRUE(game->app().tap(node(paths::kLevelButtons).child(1)));
      game->runFor(1.0);
      open(paths::kRulesWindow);
      expectInReach("rules window");
      close(paths::kRulesWindow);
      open(paths::kVideoButton);
      expectWhole("board");
      expectInReach("board");
      for (const std::string_view window :
           {std::string_view(paths::kRateWindow), std::string_view(paths::kVictoryWindow)}) {
        open(window);
        expectWhole(std::string(window));
        expectInReach(std::string(window));
        close(window);
      }
    }
  }
}

}  // namespace
}  // namespace sdl_test
