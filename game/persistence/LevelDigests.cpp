/*
 * Keeps, for each language, a level number and a digest of words in a small text file beside the
 * save. keep holds the digests in memory and tries to write them; while the save store has an
 * unsaved record, or after a failed write, they wait for a later writeWaiting. load prefers what
 * is in memory to the file, so a run sees its own digests even when they never reached the disk.
 * startNewRun forgets them, and the file counts again.
 */
#include "game/persistence/LevelDigests.h"

#include <charconv>
#include <exception>
#include <span>
#include <string_view>

#include "engine/platform/Services.h"
#include "game/persistence/AtomicFile.h"
#include "game/persistence/BoundedFileRead.h"
#include "game/persistence/SaveStore.h"

namespace wordslice {
namespace {

constexpr std::size_t kMaxBytes = 4096;  // seven short lines
// The leading # makes parse pass over this line.
constexpr std::string_view kHeading =
    "# the level in play in each language when the save beside was made: language level digest\n";

template <class T>
bool number(std::string_view& rest, T& out, int base = 10) {
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  // from_chars takes no sign for an unsigned type and no "0x" in base 16, so such text fails here
  // and parse drops the line.
  const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), out, base);
  if (ec != std::errc() || end == rest.data()) return false;
  rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
  return true;
}

// The digests this run has taken, and whether the file still waits for them.
struct KeptDigests {
  // The path the digests were taken for: once the data directory changes, they are neither loaded
  // nor written.
  std::string path;
  LevelDigests::PerLanguage digests;
  bool written = false;
};
std::optional<KeptDigests> kept;

}  // namespace

std::string LevelDigests::path() { return engine::services().dataDirectory() + "/sv.levels"; }

// FNV-1a over each word and a byte that no UTF-8 text holds after it, so that
// the words' order and their cuts count, not only their letters.
std::uint64_t LevelDigests::digestOf(const std::vector<std::string>& words) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  auto mix = [&h](unsigned char c) {
    h ^= c;
    h *= 0x100000001b3ULL;
  };
  for (const std::string& word : words) {
    for (const char c : word) mix(static_cast<unsigned char>(c));
    mix(0xFF);
  }
  return h;
}

std::string LevelDigests::format(const PerLanguage& digests) {
  std::string text(kHeading);
  for (std::size_t lang = 0; lang < digests.size(); ++lang) {
    if (!digests[lang]) continue;
    // Sixteen hex digits are the most a 64-bit digest needs; to_chars adds no terminator, so the
    // zeroed 17th char ends the string.
    char hex[17] = {};
    std::to_chars(hex, hex + 16, digests[lang]->digest, 16);
    // Language 2 at level 14 with digest 0xab becomes "2 14 ab".
    text += std::to_string(lang) + " " + std::to_string(digests[lang]->level) + " " + hex + "\n";
  }
  return text;
}

LevelDigests::PerLanguage LevelDigests::parse(const std::string& text) {
  PerLanguage digests;
  std::string_view rest(text);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // A last line without a line feed is still read: substr takes all that is left, and the rest
    // becomes empty, which ends the loop.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    std::size_t lang = 0;
    LevelDigest d;
    // A line counts only when three numbers fill it exactly. The language is checked against the
    // array's size before it is used as an index, and one bad line does not spoil the others.
    if (!number(line, lang) || !number(line, d.level) || !number(line, d.digest, 16) ||
        !line.empty() || lang >= digests.size() || d.level < 0) {
      continue;
    }
    // When a language comes twice, the later line wins.
    digests[lang] = d;
  }
  return digests;
}

LevelDigests::PerLanguage LevelDigests::load() { return load(SaveStore::fileOps()); }

LevelDigests::PerLanguage LevelDigests::load(FileOps& ops) {
  if (kept && kept->path == path()) return kept->digests;
  try {
    const FileReadResult file = readFileBounded(path(), kMaxBytes, ops);
    if (file.status != FileReadResult::Status::Read) {
      // A missing file is no cause for a warning; one that is too large or unreadable is. Either
      // way no digest is known.
      if (file.status != FileReadResult::Status::Missing) {
        engine::services().log().warning(path() + " is not read (" + file.reason +
                                         "): no level is known for the save");
      }
      return {};
    }
    return parse(std::string(file.bytes.begin(), file.bytes.end()));
  } catch (const std::exception& e) {
    engine::services().log().warning(path() + " is not read: " + e.what());
    return {};
  }
}

void LevelDigests::keep(const PerLanguage& digests) {
  // New digests start as unwritten, even if the ones they replace had been saved.
  kept = KeptDigests{path(), digests};
  writeWaiting();
}

void LevelDigests::writeWaiting() {
  // The file describes the save beside it, so it waits while that save is not yet on disk; written
  // earlier, it would sit beside an older record.
  if (!kept || kept->written || kept->path != path() || SaveStore::holdsUnsavedRecord()) return;
  std::string error;
  // A failure leaves the flag false, so the next call tries again.
  kept->written = save(kept->digests, error);
  if (!kept->written) {
    engine::services().log().warning(path() +
                                     " is not written, this run keeps it in memory: " + error);
  }
}

void LevelDigests::startNewRun() { kept.reset(); }

bool LevelDigests::save(const PerLanguage& digests, std::string& error) {
  return save(digests, SaveStore::fileOps(), error);
}

bool LevelDigests::save(const PerLanguage& digests, FileOps& ops, std::string& error) {
  try {
    const std::string text = format(digests);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return AtomicFile::write(path(), std::span(bytes, text.size()), ops, error);
  } catch (const std::exception& e) {
    // An exception becomes an error text like that of a failed write, so callers have only one
    // kind of failure to handle.
    error = e.what();
    return false;
  }
}

}  // namespace wordslice
