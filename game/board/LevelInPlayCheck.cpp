#include "game/board/LevelInPlayCheck.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>

#include "engine/platform/Services.h"
#include "engine/text/Utf8.h"
#include "game/levelpack/LevelPack.h"
#include "game/persistence/LevelDigests.h"
#include "game/persistence/ProgressRecord.h"
#include "game/persistence/SaveStore.h"
#include "game/persistence/StoredProgress.h"

namespace wordslice {
namespace {

bool anyEntries(const ProgressRecord& r, std::size_t lang) {
  return !r.sliceHintWords[lang].empty() || !r.foundWords[lang].empty() ||
         !r.wordHintWords[lang].empty() || !r.sliceHintDepths[lang].empty() ||
         !r.decoySlices[lang].empty();
}

// Whether the lists could have been made on these words: every decoy is one
// of their slices, as the board draws them. (Word numbers tell nothing: every
// level of a pack has as many words.)
bool fitsWords(const ProgressRecord& r, std::size_t lang, const std::vector<std::string>& words) {
  std::unordered_set<std::string> slices;
  for (const std::string& word : words) {
    for (std::string& slice : engine::text::chunks(word, 2)) slices.insert(std::move(slice));
  }
  return std::all_of(r.decoySlices[lang].begin(), r.decoySlices[lang].end(),
                     [&](const std::string& d) { return slices.contains(d); });
}

}  // namespace

void LevelInPlayCheck::run(int language, int level, const std::vector<std::string>& words) {
  if (language < 0 || language >= ProgressRecord::kLanguages) return;
  const auto lang = static_cast<std::size_t>(language);
  // With no record to look at (the file missing, or unreadable in this run)
  // there is nothing to judge, and no digest is written for it.
  std::optional<StoredProgress> stored = SaveStore::load();
  if (!stored) return;
  ProgressRecord record;
  std::move(*stored).moveInto(record);
  // The lists are those of the level in play; another level's board uses none.
  if (record.finishedLevels[lang] != level) return;

  LevelDigests::PerLanguage digests = LevelDigests::load();
  const LevelDigest now{level, LevelDigests::digestOf(words)};
  const std::optional<LevelDigest>& before = digests[lang];
  if (before == now) return;

  // A digest of another level index: the level in play has moved on since
  // (finished, or the progress reset), and the lists are this level's. None:
  // a save from before digests were kept, judged by what its lists hold.
  const bool otherWords = before ? before->level == level : !fitsWords(record, lang, words);
  engine::Log& log = engine::services().log();
  if (otherWords && anyEntries(record, lang)) {
    log.warning(levelFolder(level) + ": the save's found words, hints and decoys in language " +
                std::to_string(language) +
                " were made on other words of this level (an earlier level pack); they start "
                "afresh");
    record.sliceHintWords[lang].clear();
    record.foundWords[lang].clear();
    record.wordHintWords[lang].clear();
    record.sliceHintDepths[lang].clear();
    record.decoySlices[lang].clear();
    record.save();
  }
  digests[lang] = now;
  LevelDigests::keep(digests);
}

}  // namespace wordslice
