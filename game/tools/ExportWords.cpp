/*
 * Gathers the words of one language key from a folder's texts into a single comma-separated
 * string, then cuts it into the result. Refusals are checked over the whole folder before a line
 * is read.
 */
#include "game/tools/ExportWords.h"

#include "engine/text/Utf8.h"

namespace wordslice {

std::vector<std::string> exportWords(const engine::Resources& resources, const std::string& folder,
                                     const std::string& key, std::vector<std::string>* refused) {
  namespace text = engine::text;
  const std::vector<engine::TextAsset> texts = resources.textsIn(folder);
  bool anyRefused = false;
  for (const engine::TextAsset& asset : texts) {
    if (asset.problem.empty()) continue;
    anyRefused = true;
    if (refused != nullptr) refused->push_back(folder + "/" + asset.name + ": " + asset.problem);
  }
  // Returning only after the loop lets `refused` name every bad text, not just the first.
  if (anyRefused) return {};
  std::string accumulator;
  for (const engine::TextAsset& asset : texts) {
    for (const std::string& line : text::split(asset.text, "\n")) {
      if (line.empty() || !text::contains(line, key)) continue;
      // The key is replaced before upper-casing, which could alter it. Lines giving ",CAT" and
      // ",DOG" join as ",CAT,DOG" and end as two entries.
      accumulator += text::trim(text::upper(text::replaceAll(line, key, ",")));
    }
  }
  const std::size_t first = accumulator.find_first_not_of(',');
  accumulator.erase(0, first == std::string::npos ? accumulator.size() : first);
  if (accumulator.empty()) return {};
  return text::split(accumulator, ",");
}

}  // namespace wordslice
