#include "app/SaveImport.h"

#include <exception>

#include "game/persistence/FileOps.h"
#include "game/persistence/LevelDigests.h"
#include "game/persistence/NrbfReader.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/SaveStore.h"

namespace wordslice::app {

std::string importSaveFile(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > SaveFile::kMaxBytes) {
    return "the file takes " + std::to_string(bytes.size()) + " bytes, more than a save file may";
  }
  try {
    nrbf::NrbfReadResult decoded = nrbf::NrbfReader::decode(bytes);
    if (decoded.status != nrbf::NrbfReadResult::Status::Record || !decoded.record) {
      return decoded.status == nrbf::NrbfReadResult::Status::OtherClass
                 ? "the file holds no progress of this game"
                 : "the file is not a whole save file (" + decoded.reason + ")";
    }
    std::string error;
    if (!SaveFile::write(SaveStore::savePath(), *decoded.record, systemFileOps(), error)) {
      return "the save file could not be written: " + error;
    }
    // The digests beside the old save speak for its lists, not for these:
    // the brought save is judged as one from before the digests were kept.
    LevelDigests::startNewRun();
    systemFileOps().remove(LevelDigests::path());
  } catch (const std::exception& e) {  // out of memory: nothing is changed
    return e.what();
  }
  return {};
}

}  // namespace wordslice::app
