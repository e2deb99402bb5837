#pragma once

#include <optional>
#include <string>

#include "game/persistence/FileOps.h"
#include "game/persistence/SaveValue.h"
#include "game/persistence/SavesValuesData.h"

namespace wordslice {

// The save file "sv.gm" in the private data directory: the one place the
// progress record is written to and read from.
class SavesXMLLogic {
 public:
  // Logged at error level when no record can be loaded...
  static constexpr const char* kLoadFailed = "файл сохранений не найден";
  // ...and when the record cannot be saved.
  static constexpr const char* kSaveFailed = "Филе сохранений не найден";

  static std::string SavePath();

  // Replaces the save file with the record. A failure is logged and leaves
  // the old file as it was; the game goes on with the record it has.
  static void SavesValues(const SaveValue& saveVal);
  static void SavesValues(const SaveValue& saveVal, FileOps& files);

  // The file layer that SavesValues(saveVal) writes through: the real one
  // unless a test or a tool puts another in its place (nullptr: the real one).
  static void useFileOps(FileOps* files);

  // The record in the save file; none if the file is missing, damaged or
  // holds an object of another class.
  static std::optional<SavesValuesData> LoadSave();

  // Removes the temporary files of saves that a crash interrupted. Called once
  // at start-up, before anything loads.
  static void CleanUpInterruptedSaves();
};

}  // namespace wordslice
