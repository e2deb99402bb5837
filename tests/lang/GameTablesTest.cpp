/*
 * Guards the fixed data of GameTables: the texts in seven languages, the language keys, the prices
 * and level numbers, and the colours. Two lists, allTexts() and allCaptionSets(), name the tables,
 * and the general checks run over them, so a new table has to be entered there to be covered. One
 * test goes beyond the data: it loads each scene in each language, collects the text drawn and
 * looks it up in the tables to find captions in the wrong language. The others compare values
 * directly, and some pin odd ones that invite a well-meant correction.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "app/scenes/SceneTable.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/World.h"
#include "engine/text/Utf8.h"
#include "game/lang/GameTables.h"
#include "game/persistence/ProgressRecord.h"
#include "game/scenes/LanguageChoice.h"
#include "tests/support/GameHarness.h"

namespace {

using wordslice::GameTables;
using T = GameTables;

// The order is the row order of every per-language table. The enum is unscoped so that a name can
// serve directly as an index: T::okText[Ru] is row 2.
enum Lang { En, Fr, Ru, Sp, Pt, Ge, It };

// Every per-language text table, by name, so that checks over all of them
// name the table that fails.
const std::vector<std::pair<const char*, const T::Texts*>>& allTexts() {
  // Built on the first call. It holds pointers, not copies, so the checks see the tables
  // themselves and can tell them apart by address.
  static const std::vector<std::pair<const char*, const T::Texts*>> tables{
      {"exportFileNames", &T::exportFileNames},
      {"shortKeys", &T::shortKeys},
      {"exportKeys", &T::exportKeys},
      {"longKeys", &T::longKeys},
      {"playText", &T::playText},
      {"normalSizeText", &T::normalSizeText},
      {"smallSizeText", &T::smallSizeText},
      {"bigSizeText", &T::bigSizeText},
      {"languageText", &T::languageText},
      {"moreGamesText", &T::moreGamesText},
      {"pleaseWaitText", &T::pleaseWaitText},
      {"chooseLevelText", &T::chooseLevelText},
      {"levelText", &T::levelText},
      {"solvedText", &T::solvedText},
      {"ofText", &T::ofText},
      {"hintPanelTitle", &T::hintPanelTitle},
      {"freeText", &T::freeText},
      {"resetText", &T::resetText},
      {"okText", &T::okText},
      {"rulesTitle", &T::rulesTitle},
      {"nextText", &T::nextText},
      {"rateText", &T::rateText},
      {"secondRateText", &T::secondRateText},
      {"closeText", &T::closeText},
      {"tileSizeHeading", &T::tileSizeHeading},
      {"rulesText", &T::rulesText},
      {"eraseWarningText", &T::eraseWarningText},
      {"rateInvitationText", &T::rateInvitationText},
  };
  return tables;
}

// Here a language has a list of texts instead of one, so these tables need a second loop and a
// list of their own.
const std::vector<std::pair<const char*, const T::CaptionSets*>>& allCaptionSets() {
  static const std::vector<std::pair<const char*, const T::CaptionSets*>> sets{
      {"praiseTexts", &T::praiseTexts},
      {"hintButtonBigTexts", &T::hintButtonBigTexts},
      {"hintButtonSmallTexts", &T::hintButtonSmallTexts},
  };
  return sets;
}

// A text as the screens get it: present, valid UTF-8, no stray blanks at the
// ends, and line breaks as real line feeds rather than a leftover "\n" escape.
void expectWellFormed(const std::string& text, const std::string& where) {
  SCOPED_TRACE(where);
  EXPECT_FALSE(text.empty());
  // decode() turns each invalid byte into U+FFFD, so finding none shows that the text is valid. A
  // replacement character written into a table on purpose would fail as well.
  EXPECT_EQ(engine::text::decode(text).find(U'\uFFFD'), std::u32string::npos) << text;
  EXPECT_EQ(engine::text::trim(text), text);
  // Searches for a backslash followed by the letter n, two characters, not for a line feed.
  EXPECT_EQ(text.find("\\n"), std::string::npos) << text;
}

TEST(GameTablesTest, EveryTextIsPresentAndWellFormed) {
  for (const auto& [name, table] : allTexts()) {
    // ASSERT, not EXPECT: later tests index these tables up to row 6, so a wrong size is reported
    // here and ends the test.
    ASSERT_EQ(table->size(), 7u) << name;
    for (std::size_t i = 0; i < table->size(); ++i) {
      expectWellFormed((*table)[i], std::string(name) + "[" + std::to_string(i) + "]");
    }
  }
  for (const auto& [name, set] : allCaptionSets()) {
    ASSERT_EQ(set->size(), 7u) << name;
    for (std::size_t i = 0; i < set->size(); ++i) {
      // Rows may differ in length, but an empty one would pass the loop below without a single
      // check.
      ASSERT_FALSE((*set)[i].empty()) << name << " row " << i;
      for (std::size_t k = 0; k < (*set)[i].size(); ++k) {
        expectWellFormed((*set)[i][k], std::string(name) + "[" + std::to_string(i) + "][" +
                                           std::to_string(k) + "]");
      }
    }
  }
}

// Each text of the tables as a caption may show it, whatever its case and
// leading blanks, with the language it belongs to.
std::array<std::set<std::string>, 7> textsByLanguage() {
  std::array<std::set<std::string>, 7> texts;
  for (const auto& [name, table] : allTexts()) {
    // Lowered but not trimmed, because the well-formedness check already demands that the texts
    // have no blanks at their ends. A word shared by several languages, such as "ok", goes into
    // the set of each of them.
    for (std::size_t i = 0; i < 7; ++i) texts[i].insert(engine::text::lower((*table)[i]));
  }
  for (const auto& [name, set] : allCaptionSets()) {
    for (std::size_t i = 0; i < 7; ++i) {
      for (const std::string& text : (*set)[i]) texts[i].insert(engine::text::lower(text));
    }
  }
  return texts;
}

// What a scene draws until it goes on to another, or for a second.
std::set<std::string> textsShownBy(testing_support::GameHarness& game, int buildIndex) {
  std::set<std::string> shown;
  // Switched on before the scene loads, so that its first frames are recorded too.
  game.world().setDrawListWanted(true);
  game.load(buildIndex);
  // Stops once another scene is active, whose texts would otherwise be counted as this one's. A
  // scene that stays is watched for a second of game time, to catch captions that appear late.
  for (double t = 0; t < 1.0 && game.world().activeBuildIndex() == buildIndex;
       t += testing_support::GameHarness::kFrame) {
    game.app().runFrames(1, testing_support::GameHarness::kFrame);
    for (const engine::DrawCommand& command : game.world().drawList().commands()) {
      if (const auto* run = std::get_if<engine::TextRun>(&command)) {
        // Brought to the form of the table texts, trimmed and in lower case, so that a caption set
        // in capitals is still recognised.
        shown.insert(engine::text::lower(engine::text::trim(run->text)));
      }
    }
  }
  return shown;
}

// Every scene of the scene table, in each language, shows the tables' texts
// of that language: a caption that is another language's text and none of
// its own was left in the wrong language.
TEST(GameTablesTest, EverySceneShowsTheTextsOfThePlayersLanguage) {
  const auto texts = textsByLanguage();
  for (const wordslice::app::Scene& scene : wordslice::app::kScenes) {
    for (std::size_t language = 0; language < 7; ++language) {
      SCOPED_TRACE(std::string(scene.name) + " in language " + std::to_string(language));
      // A new game for each pair of scene and language, so nothing carries over from the scene
      // before.
      testing_support::GameHarness game;
      wordslice::ProgressRecord record;
      record.chosenLanguage = static_cast<int>(language);
      record.finishedLevels[language] = 1;  // the menu offers the reset control
      record.save();
      // The language is set in two places, the saved record and this static, which keeps its value
      // from one game to the next. Both must agree before the scene loads.
      wordslice::LanguageChoice::languageIndex = static_cast<int>(language);
      for (const std::string& text : textsShownBy(game, scene.buildIndex)) {
        // A text the player's language has is right even if others share it. A text that is in no
        // table, such as a number, passes the loop below without a failure.
        if (texts[language].contains(text)) continue;
        for (std::size_t other = 0; other < 7; ++other) {
          EXPECT_FALSE(texts[other].contains(text))
              << '"' << text << "\" is a text of language " << other;
        }
      }
    }
  }
}

// Level word lists carry these prefixes, so they are a content format; the
// irregular ones (sp, ge, pt next to pr:) are the ones easy to "fix" by mistake.
TEST(GameTablesTest, LanguageKeysKeepTheirIrregularValues) {
  // Written out in full, not derived from one another, because the three forms do not agree: the
  // row for Pt has the file name "pt" and the keys "p:" and "pr:".
  const T::Texts fileName{"en", "fr", "ru", "sp", "pt", "ge", "it"};
  const T::Texts shortKey{"e:", "f:", "r:", "s:", "p:", "g:", "i:"};
  const T::Texts longKey{"en:", "fr:", "ru:", "sp:", "pr:", "ge:", "it:"};
  EXPECT_EQ(T::exportFileNames, fileName);
  EXPECT_EQ(T::shortKeys, shortKey);
  EXPECT_EQ(T::exportKeys, shortKey);
  EXPECT_EQ(T::longKeys, longKey);

  // The same values by name, which ties the order of Lang to the rows.
  EXPECT_EQ(T::exportFileNames[Sp], "sp");
  EXPECT_EQ(T::exportFileNames[Ge], "ge");
  EXPECT_EQ(T::exportFileNames[Pt], "pt");
  EXPECT_EQ(T::longKeys[Pt], "pr:");
}

TEST(GameTablesTest, TextsThatLookLikeSlipsAreIntended) {
  // Lower case and singular, and meant to stay so.
  EXPECT_EQ(T::solvedText[Fr], "mot");
  // The Russian ok is written in Cyrillic; the others are Latin.
  EXPECT_EQ(engine::text::decode(T::okText[Ru]), U"\u043E\u043A");
  // The Latin letters look the same as the Cyrillic ones on screen, so a mix-up between them shows
  // just in a comparison like this. A failure prints the language as its number.
  for (Lang lang : {En, Fr, Sp, Pt, Ge, It}) EXPECT_EQ(T::okText[lang], "ok") << lang;
  EXPECT_EQ(T::rateText, T::secondRateText);
}

// These are shared statics, unlike the fixed texts checked above. The test holds as long as
// nothing earlier in the same process has filled them.
TEST(GameTablesTest, CaptionSetsHoldNoRowsUntilTheirWindowsFillThem) {
  for (const auto* set : {&T::praiseCaptions, &T::hintBigCaptions, &T::hintSmallCaptions}) {
    for (const auto& row : *set) EXPECT_TRUE(row.empty());
  }
}

// Code that picks a praise must take the row's own size as its limit: index 4 exists in rows 3, 4
// and 5 but not in the other four.
TEST(GameTablesTest, PraiseRowsDifferInLength) {
  std::vector<std::size_t> lengths;
  for (const auto& row : T::praiseTexts) lengths.push_back(row.size());
  EXPECT_EQ(lengths, (std::vector<std::size_t>{4, 4, 4, 5, 5, 5, 4}));
  ASSERT_EQ(T::praiseTexts[Ge].size(), 5u);
  EXPECT_EQ(T::praiseTexts[Ge][4], "Good job!");
}

// The position in a row is the button: 0 and 1 are the two reveal hints, 2 is the shuffle. Large
// and small captions use the same order.
TEST(GameTablesTest, HintCaptionsNameTheThreeButtons) {
  for (std::size_t lang = 0; lang < 7; ++lang) {
    SCOPED_TRACE(lang);
    ASSERT_EQ(T::hintButtonBigTexts[lang].size(), 3u);
    ASSERT_EQ(T::hintButtonSmallTexts[lang].size(), 3u);
    // Both reveal buttons share their large caption; the shuffle has its own.
    EXPECT_EQ(T::hintButtonBigTexts[lang][0], T::hintButtonBigTexts[lang][1]);
    EXPECT_NE(T::hintButtonBigTexts[lang][1], T::hintButtonBigTexts[lang][2]);
  }
  EXPECT_EQ(T::hintButtonBigTexts[Fr][0], "DÉVOILER");
  EXPECT_EQ(T::hintButtonSmallTexts[Ru][2], "все клетки");
}

// Counts bytes. That is exact for line feeds and carriage returns, since no byte of a longer UTF-8
// sequence has an ASCII value.
std::size_t countOf(const std::string& s, char c) {
  return static_cast<std::size_t>(std::count(s.begin(), s.end(), c));
}

TEST(GameTablesTest, LineBreaksAreSingleLineFeeds) {
  struct Case {
    const char* name;
    const T::Texts* table;
    // Breaks are set by hand for each language, so the counts differ: the erase warning has one in
    // the first three languages and none in the rest.
    std::vector<std::size_t> lineFeeds;  // per language
  };
  const Case cases[] = {
      {"rulesText", &T::rulesText, {2, 2, 2, 2, 2, 2, 2}},
      {"eraseWarningText", &T::eraseWarningText, {1, 1, 1, 0, 0, 0, 0}},
      {"rateInvitationText", &T::rateInvitationText, {1, 1, 0, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    for (std::size_t lang = 0; lang < 7; ++lang) {
      const std::string& text = (*c.table)[lang];
      EXPECT_EQ(countOf(text, '\n'), c.lineFeeds[lang]) << c.name << "[" << lang << "]";
      EXPECT_EQ(countOf(text, '\r'), 0u) << c.name << "[" << lang << "]";
    }
  }
  EXPECT_EQ(T::eraseWarningText[En], "All progress\nwill be erased!");
  EXPECT_EQ(T::rateInvitationText[It],
            "Se ti piace questo gioco,\nper favore dacci il tuo commento!");
  // Both line feeds of the English rules stand together and make one blank line.
  EXPECT_NE(T::rulesText[En].find(".\n\nTap"), std::string::npos);

  // No table outside these three breaks lines.
  for (const auto& [name, table] : allTexts()) {
    // Compares addresses, not contents, which works because allTexts() points at these same
    // tables.
    if (table == &T::rulesText || table == &T::eraseWarningText ||
        table == &T::rateInvitationText) {
      continue;
    }
    for (const std::string& text : *table) EXPECT_EQ(countOf(text, '\n'), 0u) << name;
  }
}

// The numbers are tied together: 20 words at 3 coins bring 60 coins a level, enough for one slice
// hint with 5 left over, but not for a word hint.
TEST(GameTablesTest, EconomyIsTheSameInEveryLevel) {
  EXPECT_EQ(T::kSliceHintPrice, 55);
  EXPECT_EQ(T::kWordHintPrice, 155);

  ASSERT_EQ(T::kCoinsPerWord.size(), 144u);
  for (std::size_t level = 0; level < T::kCoinsPerWord.size(); ++level) {
    EXPECT_EQ(T::kCoinsPerWord[level], 3) << "level " << level;
  }
  // Shorter than the coin table, so a level number from 114 to 143 is valid there but not here.
  ASSERT_EQ(T::kWordsPerLevel.size(), 114u);
  for (std::size_t level = 0; level < T::kWordsPerLevel.size(); ++level) {
    EXPECT_EQ(T::kWordsPerLevel[level], 20) << "level " << level;
  }
}

// A colour as the artists gave it: two-decimal components and the bytes they
// come out as.
struct PaletteEntry {
  // Kept as decimal text so that strtof() can turn it into a float in a single rounding.
  const char* rgb[3];
  int bytes[3];
};

// Gives the float closest to the decimal. Going through a double would round twice and could, in
// rare cases, end one step off.
float nearestFloat(const char* decimal) { return std::strtof(decimal, nullptr); }

// Rounds to the nearest byte instead of cutting off: 0.85 * 255 = 216.75 gives 217, where a plain
// cast would give 216.
long toByte(float component) { return std::lround(static_cast<double>(component) * 255.0); }

void expectColour(const engine::Color& c, const char* const (&rgb)[3], const int (&bytes)[3],
                  const std::string& where) {
  SCOPED_TRACE(where);
  // Exact equality is meant here. Many neighbouring floats give the same byte, so the byte checks
  // below would not notice a slightly different component.
  EXPECT_EQ(c.r, nearestFloat(rgb[0]));
  EXPECT_EQ(c.g, nearestFloat(rgb[1]));
  EXPECT_EQ(c.b, nearestFloat(rgb[2]));
  EXPECT_EQ(c.a, 1.0f);
  EXPECT_EQ(toByte(c.r), bytes[0]);
  EXPECT_EQ(toByte(c.g), bytes[1]);
  EXPECT_EQ(toByte(c.b), bytes[2]);
  EXPECT_EQ(toByte(c.a), 255);
}

// The bytes can be checked by hand from the decimals: 0.95 * 255 = 242.25 gives 242, and 0.82 *
// 255 = 209.1 gives 209.
TEST(GameTablesTest, TileColoursAreTheNearestFloats) {
  const PaletteEntry expected[8] = {
      {{"0.95", "0.82", "0"}, {242, 209, 0}},  {{"1", "0.32", "0"}, {255, 82, 0}},
      {{"0.52", "0.25", "1"}, {133, 64, 255}}, {{"0.33", "0.76", "1"}, {84, 194, 255}},
      {{"0", "0.8", "0.29"}, {0, 204, 74}},    {{"0.97", "0.63", "0.03"}, {247, 161, 8}},
      {{"1", "0", "0.85"}, {255, 0, 217}},     {{"0.13", "0.37", "1"}, {33, 94, 255}},
  };
  // The size is asserted first, because the loop reads eight entries whatever the table holds.
  ASSERT_EQ(T::kSelectedColors.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) {
    expectColour(T::kSelectedColors[i], expected[i].rgb, expected[i].bytes,
                 "kSelectedColors[" + std::to_string(i) + "]");
  }
}

// The same check for the borders, where the darkest components are the ones that suffer most from
// rounding: 0.02 * 255 = 5.1 gives 5.
TEST(GameTablesTest, BorderColoursAreTheNearestFloats) {
  const PaletteEntry expected[8] = {
      {{"0.91", "0.63", "0.04"}, {232, 161, 10}}, {{"0.78", "0.18", "0"}, {199, 46, 0}},
      {{"0.29", "0.07", "0.69"}, {74, 18, 176}},  {{"0", "0.52", "0.83"}, {0, 133, 212}},
      {{"0", "0.56", "0.2"}, {0, 143, 51}},       {{"0.82", "0.45", "0"}, {209, 115, 0}},
      {{"0.75", "0", "0.65"}, {191, 0, 166}},     {{"0.02", "0.22", "0.74"}, {5, 56, 189}},
  };
  ASSERT_EQ(T::kBorderColors.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) {
    expectColour(T::kBorderColors[i], expected[i].rgb, expected[i].bytes,
                 "kBorderColors[" + std::to_string(i) + "]");
  }
}

TEST(GameTablesTest, GraysAreExactByteShades) {
  expectColour(T::kGrayBorder, {"0.67058825", "0.67058825", "0.67058825"}, {171, 171, 171},
               "kGrayBorder");
  expectColour(T::kTileTextColor, {"0.32156864", "0.32156864", "0.32156864"}, {82, 82, 82},
               "kTileTextColor");
  // The byte divided by 255 must give the very same float as the decimal, so either way of writing
  // the shade is interchangeable.
  EXPECT_EQ(T::kGrayBorder.r, 171 / 255.f);
  EXPECT_EQ(T::kTileTextColor.r, 82 / 255.f);
}

}  // namespace
