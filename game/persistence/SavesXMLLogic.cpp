/*
 * Carries the progress record to and from the save file. Saving turns it into its stored form and
 * hands that to SaveFile with a file layer; loading checks that the file exists, reads it and maps
 * the outcome to a record or none. Failures end in the log, so callers of a save get no result.
 */
#include "game/persistence/SavesXMLLogic.h"

#include "engine/platform/Services.h"
#include "game/persistence/AtomicFile.h"
#include "game/persistence/SaveFile.h"

namespace wordslice {

namespace {
// Null selects systemFileOps(). The pointer is not owned, so a replacement must outlive the saves
// made through it.
FileOps* fileLayer = nullptr;
}  // namespace

std::string SavesXMLLogic::SavePath() { return engine::services().dataDirectory() + "/sv.gm"; }

void SavesXMLLogic::useFileOps(FileOps* files) { fileLayer = files; }

void SavesXMLLogic::SavesValues(const SaveValue& saveVal) {
  SavesValues(saveVal, fileLayer != nullptr ? *fileLayer : systemFileOps());
}

void SavesXMLLogic::SavesValues(const SaveValue& saveVal, FileOps& files) {
  std::string error;
  if (!SaveFile::write(SavePath(), SavesValuesData(saveVal), files, error)) {
    engine::Log& log = engine::services().log();
    log.error(kSaveFailed);
    log.warning("the save was not written: " + error);
  }
}

std::optional<SavesValuesData> SavesXMLLogic::LoadSave() {
  const std::string path = SavePath();
  engine::Services& services = engine::services();
  if (!services.fileExists(path)) {
    services.log().error(kLoadFailed);
    return std::nullopt;
  }
  SaveReadResult result = SaveFile::read(path);
  switch (result.status) {
    case SaveReadResult::Status::Record:
      return std::move(result.record);
    // The one case without a record that logs nothing here.
    case SaveReadResult::Status::OtherClass:
      return std::nullopt;
    // Missing can still occur after the check above, if the file goes away before the read.
    case SaveReadResult::Status::Missing:
    case SaveReadResult::Status::Damaged:
      services.log().error(kLoadFailed);
      services.log().warning("the save file is unreadable: " + result.reason);
      return std::nullopt;
  }
  return std::nullopt;
}

void SavesXMLLogic::CleanUpInterruptedSaves() { AtomicFile::removeLeftovers(SavePath()); }

}  // namespace wordslice
