/*
 * Takes the words of one language out of a level's text and tells why a word cannot be played. The
 * text is cut into lines, and a line that carries a language key gives up its word once the key
 * and the full stops are gone. Nothing is dropped for being empty or too long: wordsOf returns
 * such words, and the caller has to judge them.
 */
#include "game/levelpack/WordList.h"

#include <cstdio>

#include "engine/resources/PackLimits.h"
#include "engine/text/Utf8.h"

namespace wordslice {
namespace {

namespace text = engine::text;

std::vector<std::string> linesOf(const std::string& content) {
  std::vector<std::string> lines = text::split(content, "\n");
  if (lines.size() <= 6) lines = text::split(content, "\r");
  return lines;
}

// Removes every occurrence of the key, trims, and drops every full stop.
std::string wordWithout(const std::string& line, const std::string& key) {
  std::string word = text::trim(text::replaceAll(line, key, ""));
  // Trimmed again because a full stop can hide a space: "cat ." becomes "cat " first, then "cat".
  if (text::contains(word, ".")) word = text::trim(text::replaceAll(word, ".", ""));
  return word;
}

}  // namespace

std::vector<std::string> wordsOf(const std::string& content, const std::string& shortKey,
                                 const std::string& longKey) {
  std::vector<std::string> words;
  for (std::string line : linesOf(content)) {
    // "e:" inside "ge:" must not pass for English: the second character decides.
    if (text::contains(line, shortKey) && text::slice(line, 1, 1) == ":") {
      line = wordWithout(line, shortKey);
      words.push_back(text::upper(line));
    }
    // This looks at what the block above left of the line, without the short key and trimmed, not
    // at the line as it was read.
    if (text::contains(line, longKey)) {
      line = wordWithout(line, longKey);
      words.push_back(text::upper(line));
    }
  }
  return words;
}

std::string wordLengthProblem(std::string_view word) {
  const std::size_t letters = text::length(word);
  if (letters <= engine::limits::kMaxWordLength) return {};
  return "has " + std::to_string(letters) + " letters, more than " +
         std::to_string(engine::limits::kMaxWordLength);
}

std::string wordProblem(std::string_view word) {
  if (std::string tooLong = wordLengthProblem(word); !tooLong.empty()) return tooLong;
  // Only the first control character is named; a tab is reported as U+0009.
  for (const char32_t c : text::decode(word)) {
    if (!text::isControl(c)) continue;
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return std::string("has a control character (") + code + ")";
  }
  return {};
}

}  // namespace wordslice
