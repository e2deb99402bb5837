#pragma once

#include <optional>
#include <string>

#include "game/persistence/FileOps.h"
#include "game/persistence/ProgressRecord.h"
#include "game/persistence/StoredProgress.h"

namespace wordslice {

// The save file "sv.gm" in the private data directory: the one place the
// progress record is written to and read from.
class SaveStore {
 public:
  // Logged at error level when no record can be loaded...
  static constexpr const char* kLoadFailed = "файл сохранений не найден";
  // ...and when the record cannot be saved.
  static constexpr const char* kSaveFailed = "Филе сохранений не найден";

  static std::string savePath();

  // Replaces the save file with the record. A failure is logged and leaves
  // the old file as it was; the record is then held in memory as the current
  // one: every later load of the same save path gets it, and every later save
  // tries the disk again, so nothing in play is lost until one succeeds.
  // A run of failed saves is logged at its first failure, at every hundredth
  // and once more when a save gets through again.
  // A file in place that could not be read is kept beside it first (see
  // UnreadableCopies); one that cannot be opened at all (permission, I/O) is
  // never replaced. Once a load of this run has found the file but could not
  // read it, no save of this run writes it: the records in play did not come
  // from it. They are held in memory instead, even after the file can be read
  // again, so that its progress is there at the next start.
  static void save(const ProgressRecord& record);
  static void save(const ProgressRecord& record, FileOps& files);

  // The file layer that save(record) and load() go through: the
  // real one unless a test or a tool puts another in its place (nullptr: the
  // real one).
  static void useFileOps(FileOps* files);
  // That layer, which the files beside the save go through too.
  static FileOps& fileOps();

  // The record held after a failed save, or else the record in the save
  // file; none if the file is missing, damaged, unreadable or holds an object
  // of another class, and none, without reading it again, once this run found
  // it unreadable.
  static std::optional<StoredProgress> load();

  // Whether a record is held after a failed save of the current save path:
  // a game whose first save failed has its record in play, not a missing one.
  static bool holdsUnsavedRecord();

  // Forgets what this run learnt of the save file (a record held after a
  // failed save, a file that could not be read), as a new run of the game
  // starts.
  static void startNewRun();

  // Removes the temporary files of saves that a crash interrupted (of the save
  // and of the level digests beside it). Called once at start-up, before
  // anything loads.
  static void cleanUpInterruptedSaves();
};

}  // namespace wordslice
