/*
 * Walks a level pack level by level and collects one line for each problem instead of stopping at
 * the first. For each level it checks the texts, then the words of each language, then the
 * pictures and the preview. Two things are carried from level to level: the level each word first
 * came in, which shows up repeats, and the queue of pictures to decode, whose lines are put in
 * later at the places noted when they were queued. So while pictures are queued, `problems` may
 * only grow at its end.
 */
#include "game/levelpack/PackCheck.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "engine/resources/PackLimits.h"
#include "engine/resources/PictureHeader.h"
#include "engine/text/Utf8.h"
#include "game/common/LevelEntry.h"
#include "game/lang/GameTables.h"
#include "game/levelpack/Alphabets.h"
#include "game/levelpack/LevelPack.h"
#include "game/levelpack/PictureDecodes.h"
#include "game/levelpack/PictureRules.h"
#include "game/levelpack/WordList.h"

namespace wordslice {
namespace {

using T = GameTables;

// For each language, the level in which each word of the pack came first.
using FirstLevels = std::array<std::map<std::string, int>, 7>;

// Compares the eight-byte PNG signature at position 0 only, so the file's name plays no part.
bool isPng(const std::string& bytes) { return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0; }

// A picture as the game will show it: measured, then its header read, then
// decoded; and as the pack makes it: a PNG `side` pixels square. A word's
// picture is judged by the picture rules as well.
void checkPicture(const engine::Resources& pack, const std::string& level, const std::string& path,
                  int side, bool wordPicture, PictureDecodes& decodes,
                  std::vector<std::string>& problems) {
  // The path must begin with the level's folder and a slash: level_3/image/01.png gives "level_3
  // image/01.png: ".
  const std::string where = level + " " + path.substr(level.size() + 1) + ": ";
  engine::AssetBytes bytes = pack.readAtMost(path, engine::limits::kMaxPictureBytes);
  const std::string problem = bytes.ok() ? engine::pictureProblem(bytes.bytes) : bytes.problem;
  if (!problem.empty()) {
    problems.push_back(where + problem);
    return;
  }
  const bool png = isPng(bytes.bytes);
  const engine::PictureHeader header = engine::readPictureHeader(bytes.bytes);
  // The bytes are moved away here, so the signature and the header are read before. Queuing ahead
  // of the checks below puts a decoding problem before the line about the picture's format or
  // size.
  decodes.add(where, std::move(bytes.bytes), problems, wordPicture);
  if (!png) {
    problems.push_back(where + "a JPEG picture, not a PNG");
    return;
  }
  if (header.width != side || header.height != side) {
    problems.push_back(where + std::to_string(header.width) + "x" + std::to_string(header.height) +
                       " pixels, " + std::to_string(side) + "x" + std::to_string(side) +
                       " expected");
  }
}

// The name of word n's picture (from 1): 01.png … 99.png.
std::string pictureName(std::size_t n) { return (n < 10 ? "0" : "") + std::to_string(n) + ".png"; }

void checkWord(const std::string& where, std::size_t lang, const std::string& word, int level,
               FirstLevels& firstLevels, std::vector<std::string>& problems) {
  const std::u32string letters = engine::text::decode(word);
  // The game upper-cases what the player spells one letter to one, so a
  // lower-case letter (the German ß, which capitals write SS) is never matched.
  const auto lowerCase = std::find_if(letters.begin(), letters.end(), engine::text::isLowerCase);
  if (lowerCase != letters.end()) {
    problems.push_back(where + "word " + word + " has \"" + engine::text::encode({&*lowerCase, 1}) +
                       "\", a lower-case letter");
  } else if (const char32_t c = firstForeignCharacter(lang, letters); c != 0) {
    problems.push_back(where + "word " + word + " has \"" + engine::text::encode({&c, 1}) +
                       "\", not a letter of its alphabet");
  }
  // emplace leaves an existing entry alone, so the map keeps the earliest level as long as levels
  // are checked in rising order. A word in levels 2, 5 and 7 is reported at 5 and at 7, both times
  // naming level_2. Each language has its own map, so a spelling shared by two languages is no
  // repeat.
  const auto [first, isNew] = firstLevels[lang].emplace(word, level);
  if (!isNew && first->second != level)
    problems.push_back(where + "word " + word + " is also in " + levelFolder(first->second));
}

void checkLevel(const engine::Resources& pack, int level, FirstLevels& firstLevels,
                PictureDecodes& decodes, std::vector<std::string>& problems) {
  const std::string name = levelFolder(level);
  const auto texts = pack.textsIn(name + "/text/");
  if (texts.empty()) problems.push_back(name + ": no word list in text/");
  for (const engine::TextAsset& asset : texts) {
    if (!asset.problem.empty())
      problems.push_back(name + " text/" + asset.name + ": " + asset.problem);
    else if (!engine::text::isValid(asset.text))
      problems.push_back(name + " text/" + asset.name + ": not valid UTF-8");
  }
  // As in the game, a refused word list leaves the level without words.
  const bool refused = std::any_of(texts.begin(), texts.end(),
                                   [](const engine::TextAsset& t) { return !t.problem.empty(); });
  const int expected = levelEntry(T::kWordsPerLevel, level, 0);
  std::size_t firstCount = 0;
  for (std::size_t lang = 0; lang < T::shortKeys.size(); ++lang) {
    const std::string where = name + " " + T::exportFileNames[lang] + ": ";
    std::vector<std::string> words;
    for (const engine::TextAsset& asset : texts) {
      if (refused) break;
      for (std::string& w : wordsOf(asset.text, T::shortKeys[lang], T::longKeys[lang]))
        words.push_back(std::move(w));
    }
    // The first language's count stands for the level when the pictures are counted below.
    if (lang == 0) firstCount = words.size();
    if (static_cast<int>(words.size()) != expected) {
      problems.push_back(where + std::to_string(words.size()) + " words, " +
                         std::to_string(expected) + " expected");
    }
    // Started afresh for each language. A word gets at most one of the first three lines, and only
    // a word that passes them goes on to checkWord, so an empty or overlong word never enters
    // firstLevels.
    std::set<std::string> seen;
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (words[i].empty())
        problems.push_back(where + "word " + std::to_string(i + 1) + " is empty");
      else if (const std::string tooLong = wordLengthProblem(words[i]); !tooLong.empty())
        problems.push_back(where + "word " + std::to_string(i + 1) + " " + tooLong);
      else if (!seen.insert(words[i]).second)
        problems.push_back(where + "word " + words[i] + " comes twice");
      else
        checkWord(where, lang, words[i], level, firstLevels, problems);
    }
  }
  const std::vector<std::string> picturePaths = pack.picturesIn(name + "/image");
  for (const std::string& path : picturePaths)
    checkPicture(pack, name, path, kPictureSide, true, decodes, problems);
  const std::size_t pictures = picturePaths.size();
  // The larger of the two counts, so that neither a missing word list nor a surplus word hides a
  // missing picture: with 5 expected and 6 found, 6 pictures are asked for. A negative expected
  // count is raised to 0 before the cast, which would turn it into a huge number.
  const std::size_t words =
      std::max<std::size_t>(firstCount, static_cast<std::size_t>(std::max(expected, 0)));
  if (pictures != words) {
    problems.push_back(name + ": " + std::to_string(pictures) + " pictures for " +
                       std::to_string(words) + " words");
  }
  // Needed besides the count: with 5 words, the pictures 01 to 04 and 06 make the right number,
  // yet 05 is missing.
  for (std::size_t n = 1; n <= words; ++n) {
    const std::string path = name + "/image/" + pictureName(n);
    if (std::find(picturePaths.begin(), picturePaths.end(), path) == picturePaths.end())
      problems.push_back(name + " image/" + pictureName(n) + ": missing");
  }
  const auto files = pack.filesIn(name);
  if (std::find(files.begin(), files.end(), "preview.png") == files.end()) {
    problems.push_back(name + ": no preview.png");
  } else {
    checkPicture(pack, name, name + "/preview.png", kPreviewSide, false, decodes, problems);
  }
}

}  // namespace

// `levels` is set to the number of levels found, even above kMaxLevels, and all of them are
// checked. At 0 the loop does not run, and the result holds just the lines about the pack as a
// whole.
std::vector<std::string> checkPack(const engine::Resources& pack,
                                   const engine::PictureDecoder& decoder, int& levels) {
  std::vector<std::string> problems;
  levels = countLevels(pack);
  if (levels == 0) problems.push_back("no level_0 folder: not a level pack");
  if (levels > kMaxLevels) {
    problems.push_back(std::to_string(levels) + " levels: the game plays only the first " +
                       std::to_string(kMaxLevels));
  }
  if (const std::string gap = levelGapLine(pack); !gap.empty()) problems.push_back(gap);
  FirstLevels firstLevels;
  PictureDecodes decodes(decoder);
  PictureRules rules;
  // The judge holds `rules` by reference and may be called from any add that overfills the queue,
  // so one set of rules sees the word pictures of all levels.
  decodes.judgeWith([&rules](const std::string& where, const engine::PictureThumbnail& picture) {
    return rules.judge(where, picture);
  });
  for (int level = 0; level < levels; ++level)
    checkLevel(pack, level, firstLevels, decodes, problems);
  // Pictures still queued after the last level have no lines yet; without this call their problems
  // would be lost.
  decodes.decodeInto(problems);
  return problems;
}

}  // namespace wordslice
