// Fuzz target for the save file reader: any bytes at all must end in a record
// or in "no record", without a crash, a hang or a sanitizer report. The
// one-pass reading of the usual layout gives what the object table gives. What
// the reader accepts, the writer writes and the reader takes back unchanged.
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/persistence/NrbfReader.h"
#include "game/persistence/NrbfWriter.h"
#include "game/persistence/SaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > wordslice::SaveFile::kMaxBytes) return 0;  // the loader never reads more
  using wordslice::nrbf::NrbfReader;
  const auto first = NrbfReader::decode(std::span(data, size));
  const auto table = NrbfReader::decodeAnyLayout(std::span(data, size));
  if (first.status != table.status || first.record != table.record) __builtin_trap();
  if (first.record) {
    const auto again = NrbfReader::decode(wordslice::nrbf::NrbfWriter::encode(*first.record));
    if (!again.record || !(*again.record == *first.record)) __builtin_trap();
  }
  return 0;
}
