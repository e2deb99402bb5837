/*
 * Checks that bringing in a save file from outside either replaces the stored save completely or
 * leaves it alone. The tests write a save first, pass bytes to importSaveFile, and compare the
 * file on disk before and after; an empty string from the import means success.
 */
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/SaveImport.h"
#include "engine/headless/HeadlessApp.h"
#include "game/persistence/LevelDigests.h"
#include "game/persistence/NrbfWriter.h"
#include "game/persistence/ProgressRecord.h"
#include "game/persistence/SaveStore.h"
#include "game/persistence/StoredProgress.h"
#include "tests/support/TempDir.h"

namespace {

using wordslice::ProgressRecord;
using wordslice::StoredProgress;
using wordslice::app::importSaveFile;

class SaveImportTest : public ::testing::Test {
 protected:
  // A missing file reads as an empty vector, because the stream then yields no characters.
  std::vector<std::uint8_t> saveFile() const {
    std::ifstream in(dir.file("sv.gm"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Builds the bytes of a valid save in memory, so the save on disk is not touched.
  static std::vector<std::uint8_t> encoded(int coins) {
    ProgressRecord record;
    record.coins = coins;
    return wordslice::nrbf::NrbfWriter::encode(StoredProgress(record));
  }

  // The folder must be declared before the app, whose initializer uses its path; it is also
  // destroyed after the app for the same reason.
  testing_support::TempDir dir;
  engine::headless::HeadlessApp app{{.dataDirectory = dir.path()}};
};

TEST_F(SaveImportTest, ASaveFileReplacesTheSaveAndTheDigestsOfTheOldOne) {
  wordslice::SaveStore::save(ProgressRecord{});
  wordslice::LevelDigests::PerLanguage digests;
  // Digests describe the progress they were saved with, so the old ones must be on disk before the
  // import for their removal to show.
  digests[0] = wordslice::LevelDigest{.level = 3, .digest = 42};
  std::string error;
  ASSERT_TRUE(wordslice::LevelDigests::save(digests, error)) << error;
  const auto brought = encoded(777);
  EXPECT_EQ(importSaveFile(brought), "");
  EXPECT_EQ(saveFile(), brought);
  EXPECT_EQ(wordslice::SaveStore::load()->coins, 777);
  EXPECT_FALSE(std::filesystem::exists(wordslice::LevelDigests::path()));
  EXPECT_FALSE(wordslice::LevelDigests::load()[0].has_value());
}

TEST_F(SaveImportTest, WhatIsNoSaveFileChangesNothing) {
  wordslice::SaveStore::save(ProgressRecord{});
  const auto before = saveFile();
  auto cut = encoded(777);
  cut.resize(cut.size() / 2);
  auto otherClass = encoded(777);
  const std::string root = "SavesValuesData";
  auto at = std::search(otherClass.begin(), otherClass.end(), root.begin(), root.end());
  // The class name stands in the file as plain text. Changing its first letter keeps every length
  // right, so only the name, now XavesValuesData, can give the file away.
  ASSERT_NE(at, otherClass.end());
  *at = 'X';
  const std::vector<std::vector<std::uint8_t>> bad{
      {},
      {'h', 'e', 'l', 'l', 'o'},
      cut,
      otherClass,
      std::vector<std::uint8_t>(std::size_t{2} * 1024 * 1024, 0)};
  for (const auto& bytes : bad) {
    EXPECT_NE(importSaveFile(bytes), "") << bytes.size();
    EXPECT_EQ(saveFile(), before) << bytes.size();
  }
  EXPECT_EQ(std::filesystem::directory_iterator(dir.path())->path().filename(), "sv.gm");
}

}  // namespace
