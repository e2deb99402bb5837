/*
 * Reads a whole pack and gathers its problems as lines of text, without stopping at the first.
 * checkPack counts the levels, then checkLevel goes through each one's texts, words per language,
 * pictures and preview, adding to the one shared list. An empty list means that nothing was found.
 */
#include "game/levels/PackCheck.h"

#include <algorithm>
#include <set>

#include "engine/text/Utf8.h"
#include "game/lang/TranslateVariableText.h"
#include "game/level/WordList.h"
#include "game/levels/LevelPack.h"

namespace wordslice {
namespace {

using T = TranslateVariableText;

void checkLevel(const engine::Resources& pack, int level, std::vector<std::string>& problems) {
  const std::string name = levelFolder(level);
  const auto texts = pack.textsIn(name + "/text/");
  if (texts.empty()) problems.push_back(name + ": no word list in text/");
  for (const engine::TextAsset& asset : texts) {
    if (!engine::text::isValid(asset.text))
      problems.push_back(name + " text/" + asset.name + ": not valid UTF-8");
  }
  // A level past the end of the table expects 0 words, so any words it has are reported as too
  // many.
  const int expected = level < static_cast<int>(T::wordsInLevel.size())
                           ? T::wordsInLevel[static_cast<std::size_t>(level)]
                           : 0;
  std::size_t firstCount = 0;
  for (std::size_t lang = 0; lang < T::langKey.size(); ++lang) {
    const std::string where = name + " " + T::fileName[lang] + ": ";
    std::vector<std::string> words;
    // The words of all the level's text files are joined before they are counted, so a language
    // may be spread over several files.
    for (const engine::TextAsset& asset : texts) {
      for (std::string& w : wordsOf(asset.text, T::langKey[lang], T::langKey2[lang]))
        words.push_back(std::move(w));
    }
    if (lang == 0) firstCount = words.size();
    if (static_cast<int>(words.size()) != expected) {
      problems.push_back(where + std::to_string(words.size()) + " words, " +
                         std::to_string(expected) + " expected");
    }
    std::set<std::string> seen;
    // An empty word is reported by its place, counted from 1, and never enters the set, so two
    // empty ones are not also called a repeat.
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (words[i].empty())
        problems.push_back(where + "word " + std::to_string(i + 1) + " is empty");
      else if (!seen.insert(words[i]).second)
        problems.push_back(where + "word " + words[i] + " comes twice");
    }
  }
  const std::size_t pictures = pack.spritesIn(name + "/image").size();
  // The larger count decides: with 5 words expected and 6 found in the first language, 6 pictures
  // are asked for. The inner max keeps a negative count from turning into a huge unsigned one.
  const std::size_t words =
      std::max<std::size_t>(firstCount, static_cast<std::size_t>(std::max(expected, 0)));
  if (pictures != words) {
    problems.push_back(name + ": " + std::to_string(pictures) + " pictures for " +
                       std::to_string(words) + " words");
  }
  const auto files = pack.filesIn(name);
  if (std::find(files.begin(), files.end(), "preview.png") == files.end()) {
    problems.push_back(name + ": no preview.png");
  }
}

}  // namespace

std::vector<std::string> checkPack(const engine::Resources& pack, int& levels) {
  std::vector<std::string> problems;
  // The caller gets the full count, even above kMaxLevels, and the levels beyond that limit are
  // checked too.
  levels = countLevels(pack);
  if (levels == 0) problems.push_back("no level_0 folder: not a level pack");
  if (levels > kMaxLevels) {
    problems.push_back(std::to_string(levels) + " levels: the game plays only the first " +
                       std::to_string(kMaxLevels));
  }
  for (int level = 0; level < levels; ++level) checkLevel(pack, level, problems);
  return problems;
}

}  // namespace wordslice
