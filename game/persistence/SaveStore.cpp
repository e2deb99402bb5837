#include "game/persistence/SaveStore.h"

#include <utility>

#include "engine/platform/Services.h"
#include "game/persistence/AtomicFile.h"
#include "game/persistence/LevelDigests.h"
#include "game/persistence/LinkTarget.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/UnreadableCopies.h"

namespace wordslice {

namespace {

FileOps* fileLayer = nullptr;

FileOps& files() { return fileLayer != nullptr ? *fileLayer : systemFileOps(); }

// The last record whose save failed, with the path it was meant for and the
// number of saves of that path that have failed in a row.
struct UnsavedRecord {
  std::string path;
  StoredProgress data;
  int failures = 0;
};
std::optional<UnsavedRecord> unsaved;

// A save file that a load of this run found but could not read (an I/O
// error, no permission). The records in play did not come from it, so one
// written over it would put a fresh game in place of the player's progress:
// this run never writes it, even once it can be read again, and the progress
// in it is back at the next start.
struct UnreadSave {
  std::string path;
  bool saidWhy = false;        // the first save held in its place says why
  bool readableAgain = false;  // said once, when a save finds it readable
};
std::optional<UnreadSave> unread;

// A long run of failures (a full disk) is logged when it starts, at every
// hundredth failure and when it ends, not at every save.
constexpr int kFailuresBetweenLogs = 100;

void logFailure(int failures, const std::string& error) {
  if (failures != 1 && failures % kFailuresBetweenLogs != 0) return;
  engine::Log& log = engine::services().log();
  log.error(SaveStore::kSaveFailed);
  if (failures == 1) {
    log.warning("the save was not written, the game goes on with the record in memory: " + error);
  } else {
    log.warning("the save has failed " + std::to_string(failures) +
                " times in a row, the game goes on with the record in memory: " + error);
  }
}

// Whether the file at `path` may be replaced: yes if it is missing or holds a
// record; one that could not be read is first moved aside; one that cannot be
// opened stays.
bool mayReplace(const std::string& path, FileOps& ops, std::string& error) {
  const SaveReadResult current = SaveFile::read(path, ops);
  switch (current.status) {
    case SaveReadResult::Status::Record:
    case SaveReadResult::Status::Missing:
      return true;
    case SaveReadResult::Status::Unreadable:
      error = "the save file cannot be read, so it is not replaced: " + current.reason;
      return false;
    case SaveReadResult::Status::Damaged:
    case SaveReadResult::Status::OtherClass:
      break;
  }
  std::string copy;
  if (!UnreadableCopies::keep(path, ops, copy, error)) return false;
  engine::services().log().warning("the save file holds no record (" + current.reason +
                                   "); it is kept as " + copy);
  return true;
}

// Holds the record of a save in place of the file that this run could not
// read, and reads the file again to say, once, when it can be read.
void holdInPlaceOfUnreadSave(const std::string& path, StoredProgress data, FileOps& ops) {
  unsaved = UnsavedRecord{path, std::move(data)};
  engine::Log& log = engine::services().log();
  if (!unread->saidWhy) {
    unread->saidWhy = true;
    log.error(SaveStore::kSaveFailed);
    log.warning(
        "the save is not written over a save file that this run could not read, the game goes on "
        "with the record in memory");
  }
  if (unread->readableAgain) return;
  const SaveReadResult::Status now = SaveFile::read(path, ops).status;
  if (now != SaveReadResult::Status::Unreadable && now != SaveReadResult::Status::Missing) {
    unread->readableAgain = true;
    log.info(
        "the save file can be read again; this run leaves it as it is, and the progress in it is "
        "back at the next start");
  }
}

}  // namespace

std::string SaveStore::savePath() { return engine::services().dataDirectory() + "/sv.gm"; }

void SaveStore::useFileOps(FileOps* layer) { fileLayer = layer; }

FileOps& SaveStore::fileOps() { return files(); }

bool SaveStore::holdsUnsavedRecord() { return unsaved && unsaved->path == savePath(); }

void SaveStore::startNewRun() {
  unsaved.reset();
  unread.reset();
  LevelDigests::startNewRun();
}

void SaveStore::save(const ProgressRecord& record) { save(record, files()); }

void SaveStore::save(const ProgressRecord& record, FileOps& ops) {
  const std::string path = savePath();
  StoredProgress data(record);
  if (unread && unread->path == path) {
    holdInPlaceOfUnreadSave(path, std::move(data), ops);
    return;
  }
  const int failedBefore = unsaved && unsaved->path == path ? unsaved->failures : 0;
  // A save file that is a link is replaced where it points, and an unreadable
  // one is kept beside it there.
  std::string file;
  std::string error;
  if (followLinks(path, file, error) && mayReplace(file, ops, error) &&
      SaveFile::write(file, data, ops, error)) {
    if (unsaved && unsaved->path == path) unsaved.reset();
    LevelDigests::writeWaiting();
    if (failedBefore > 0) {
      engine::services().log().info("the save is written again, after " +
                                    std::to_string(failedBefore) + " that failed");
    }
    return;
  }
  unsaved = UnsavedRecord{path, std::move(data), failedBefore + 1};
  logFailure(unsaved->failures, error);
}

std::optional<StoredProgress> SaveStore::load() {
  const std::string path = savePath();
  if (unsaved && unsaved->path == path) return unsaved->data;
  // Said when it was found; nothing is held yet that could stand for it.
  if (unread && unread->path == path) return std::nullopt;
  engine::Services& services = engine::services();
  if (!services.fileExists(path)) {
    services.log().error(kLoadFailed);
    return std::nullopt;
  }
  SaveReadResult result = SaveFile::read(path, files());
  switch (result.status) {
    case SaveReadResult::Status::Record:
      return std::move(result.record);
    case SaveReadResult::Status::OtherClass:
      return std::nullopt;
    case SaveReadResult::Status::Unreadable:
      unread = UnreadSave{path};
      services.log().error(kLoadFailed);
      services.log().warning("the save file cannot be read, and this run leaves it as it is: " +
                             result.reason);
      return std::nullopt;
    case SaveReadResult::Status::Missing:
    case SaveReadResult::Status::Damaged:
      services.log().error(kLoadFailed);
      services.log().warning("the save file is unreadable: " + result.reason);
      return std::nullopt;
  }
  return std::nullopt;
}

void SaveStore::cleanUpInterruptedSaves() {
  AtomicFile::removeLeftovers(savePath());
  AtomicFile::removeLeftovers(LevelDigests::path());
}

}  // namespace wordslice
