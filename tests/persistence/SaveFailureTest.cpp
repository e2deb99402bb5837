#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/headless/HeadlessApp.h"
#include "game/persistence/NrbfWriter.h"
#include "game/persistence/ProgressRecord.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/SaveStore.h"
#include "game/persistence/UnreadableCopies.h"
#include "tests/persistence/FaultyFileOps.h"
#include "tests/persistence/SampleRecords.h"
#include "tests/support/GameStatics.h"
#include "tests/support/TempDir.h"
#include "tests/support/Unprivileged.h"

namespace {

using engine::LogLevel;
using persistence_samples::FaultyFileOps;
using wordslice::ProgressRecord;
using wordslice::SaveFile;
using wordslice::SaveStore;
using wordslice::StoredProgress;

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A copy's name without its 15-character UTC time.
std::string withoutStamp(const std::string& name) { return name.substr(0, name.size() - 15); }

std::string encoded(const ProgressRecord& r) {
  const auto bytes = wordslice::nrbf::NrbfWriter::encode(StoredProgress(r));
  return {bytes.begin(), bytes.end()};
}

// One found word with its reward, the way the board records it: reload,
// change, save.
void findWord(int word) {
  ProgressRecord r;
  r.load();
  r.foundWords[2].push_back(word);
  r.earnCoins(5);
  r.save();
}

class SaveFailureTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::resetGameStatics(); }
  void TearDown() override { testing_support::resetGameStatics(); }

  // The unreadable copies beside the save file, by name, with their bytes.
  std::map<std::string, std::string> copies() const {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(std::string("sv.gm") + wordslice::UnreadableCopies::kInfix, 0) == 0) {
        found[name] = contents(entry.path().string());
      }
    }
    return found;
  }

  testing_support::TempDir dir;
  engine::headless::HeadlessApp app{{.dataDirectory = dir.path()}};
  const std::string savePath = dir.file("sv.gm");
};

// Ten words found on a full disk: the old file stays whole, every load sees
// the words found so far, and the first save that gets through stores them all.
TEST_F(SaveFailureTest, AFullDiskLosesNothingStillInPlay) {
  const ProgressRecord before = persistence_samples::midGame();
  SaveStore::save(before);
  const std::string oldFile = contents(savePath);
  FaultyFileOps fullDisk(FaultyFileOps::Mode::FailEveryCall);
  SaveStore::useFileOps(&fullDisk);

  for (int word = 0; word < 10; ++word) {
    SCOPED_TRACE(testing::Message() << "word " << word);
    app.clearLog();
    findWord(100 + word);
    EXPECT_EQ(app.logged(LogLevel::Error, SaveStore::kSaveFailed), word == 0);
    EXPECT_EQ(contents(savePath), oldFile);
    ProgressRecord now;
    EXPECT_EQ(now.reloadCoinsText(), std::to_string(before.coins + 5 * (word + 1)));
    now.load();
    EXPECT_EQ(now.foundWords[2].size(), before.foundWords[2].size() + word + 1);
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);

  fullDisk.stopFailing();
  app.clearLog();
  findWord(110);
  ASSERT_EQ(app.log().size(), 1u);
  EXPECT_TRUE(app.logged(LogLevel::Info, "the save is written again, after 10 that failed"));
  ProgressRecord expected = before;
  for (int word = 100; word <= 110; ++word) expected.foundWords[2].push_back(word);
  expected.coins += 5 * 11;
  const auto stored = SaveFile::read(savePath);
  ASSERT_TRUE(stored.record) << stored.reason;
  EXPECT_EQ(*stored.record, StoredProgress(expected));

  // Nothing is held any more: a change made on disk is seen.
  SaveStore::useFileOps(nullptr);
  writeFile(savePath, encoded(persistence_samples::later()));
  ProgressRecord reloaded;
  reloaded.load();
  EXPECT_EQ(reloaded, persistence_samples::later());
}

// A disk that stays full logs a few lines, not two at every save: when the
// saves start failing, at every hundredth failure, and when one gets through.
TEST_F(SaveFailureTest, ARunOfFailedSavesIsLoggedAtItsStartEveryHundredthAndItsEnd) {
  FaultyFileOps fullDisk(FaultyFileOps::Mode::FailEveryCall);
  SaveStore::useFileOps(&fullDisk);
  for (int save = 1; save <= 250; ++save) {
    SaveStore::save(persistence_samples::midGame());
  }
  fullDisk.stopFailing();
  SaveStore::save(persistence_samples::later());
  SaveStore::save(persistence_samples::midGame());

  std::vector<std::string> lines;
  for (const auto& line : app.log()) {
    lines.push_back(line.message.substr(0, line.message.find(':')));
  }
  const std::string goesOn = ", the game goes on with the record in memory";
  EXPECT_EQ(lines, (std::vector<std::string>{
                       SaveStore::kSaveFailed,
                       "the save was not written" + goesOn,
                       SaveStore::kSaveFailed,
                       "the save has failed 100 times in a row" + goesOn,
                       SaveStore::kSaveFailed,
                       "the save has failed 200 times in a row" + goesOn,
                       "the save is written again, after 250 that failed",
                   }));
  EXPECT_EQ(SaveFile::read(savePath).record, StoredProgress(persistence_samples::midGame()));
}

// A record held after a failed save belongs to its save file: another data
// directory never sees it.
TEST(SaveFailureOtherDirectory, AHeldRecordStaysWithItsSavePath) {
  testing_support::resetGameStatics();
  FaultyFileOps fullDisk(FaultyFileOps::Mode::FailEveryCall);
  {
    testing_support::TempDir first;
    engine::headless::HeadlessApp app({.dataDirectory = first.path()});
    SaveStore::save(persistence_samples::midGame(), fullDisk);
    ASSERT_TRUE(SaveStore::load());
  }
  testing_support::TempDir second;
  engine::headless::HeadlessApp app({.dataDirectory = second.path()});
  EXPECT_FALSE(SaveStore::load());
  SaveStore::save(persistence_samples::later());
  ProgressRecord r;
  r.load();
  EXPECT_EQ(r, persistence_samples::later());
  testing_support::resetGameStatics();
}

// A file that holds no record is moved aside, byte for byte, before a fresh
// record takes its place; the three newest such copies are kept, and the
// start-up clean-up leaves them alone.
TEST_F(SaveFailureTest, AFileWithoutARecordIsKeptBesideItBeforeItIsReplaced) {
  std::string otherClass = encoded(ProgressRecord{});
  otherClass.replace(otherClass.find("SavesValuesData"), 15, "SavesValuesDatb");
  std::string oversized = encoded(persistence_samples::midGame());
  oversized.resize(SaveFile::kMaxBytes + 1, 'x');
  const std::vector<std::string> unreadable = {
      "",
      std::string(200, '\0'),
      encoded(persistence_samples::midGame()).substr(0, 700),
      oversized,
      otherClass,
  };
  std::vector<std::string> kept;
  for (const std::string& bytes : unreadable) {
    SCOPED_TRACE(testing::Message() << "a file of " << bytes.size() << " bytes");
    writeFile(savePath, bytes);
    ProgressRecord r;
    r.load();  // no record: the defaults stay
    EXPECT_EQ(r, ProgressRecord{});
    r.coins = static_cast<int>(kept.size());
    app.clearLog();
    r.save();
    kept.push_back(bytes);
    const std::string keptAs = "; it is kept as " + savePath + wordslice::UnreadableCopies::kInfix;
    EXPECT_TRUE(std::any_of(app.log().begin(), app.log().end(), [&](const auto& line) {
      return line.level == LogLevel::Warning && line.message.find(keptAs) != std::string::npos;
    }));

    const auto stored = SaveFile::read(savePath);
    ASSERT_TRUE(stored.record) << stored.reason;
    EXPECT_EQ(stored.record->coins, r.coins);
    std::vector<std::string> found;
    for (const auto& [name, copy] : copies()) found.push_back(copy);
    const std::size_t first = kept.size() > 3 ? kept.size() - 3 : 0;
    EXPECT_EQ(found, std::vector<std::string>(kept.begin() + static_cast<long>(first), kept.end()));
  }
  std::vector<std::string> names;
  for (const auto& [name, copy] : copies()) names.push_back(withoutStamp(name));
  EXPECT_EQ(names, (std::vector<std::string>{"sv.gm.unreadable-3-", "sv.gm.unreadable-4-",
                                             "sv.gm.unreadable-5-"}));
  SaveStore::cleanUpInterruptedSaves();
  EXPECT_EQ(copies().size(), 3u);
}

// Copies rank in the order they were made, whatever their times say: after
// the clock was set back, the copy just made is still the newest and stays,
// and the copies named by earlier versions (by time alone) rank before the
// numbered ones.
TEST_F(SaveFailureTest, AClockSetBackNeverTakesTheCopyJustMade) {
  struct Case {
    const char* name;
    std::vector<std::string> before;  // made while the clock was far ahead
    const char* removed;
    const char* made;
  };
  const Case cases[] = {
      {"numbered copies",
       {"1-20990101T000000", "2-20990101T000001", "3-20990101T000002"},
       "1-20990101T000000",
       "sv.gm.unreadable-4-"},
      {"an earlier version's copies",
       {"20990101T000002", "20990101T000000", "20990101T000000-2"},
       "20990101T000000",
       "sv.gm.unreadable-1-"},
      {"both",
       {"20990101T000009", "1-20990101T000000", "2-20990101T000001"},
       "20990101T000009",
       "sv.gm.unreadable-3-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [name, copy] : copies()) std::filesystem::remove(dir.file(name));
    for (const std::string& rest : c.before) writeFile(savePath + ".unreadable-" + rest, rest);
    writeFile(savePath, "damaged");
    SaveStore::save(persistence_samples::midGame());

    std::map<std::string, std::string> expected;
    for (const std::string& rest : c.before) {
      if (rest != c.removed) expected["sv.gm.unreadable-" + rest] = rest;
    }
    std::map<std::string, std::string> made = copies();
    for (const auto& [name, bytes] : expected) EXPECT_EQ(made.erase(name), 1u) << name;
    if (made.size() != 1) {
      ADD_FAILURE() << made.size() << " copies besides those expected";
      continue;
    }
    EXPECT_EQ(withoutStamp(made.begin()->first), c.made);
    EXPECT_EQ(made.begin()->second, "damaged");
  }
}

// A save that cannot be kept aside is not replaced either.
TEST_F(SaveFailureTest, AFileThatCannotBeMovedAsideIsNotReplaced) {
  writeFile(savePath, "damaged");
  FaultyFileOps fullDisk(FaultyFileOps::Mode::FailEveryCall);
  ProgressRecord r;
  r.coins = 77;
  SaveStore::save(r, fullDisk);
  EXPECT_TRUE(app.logged(LogLevel::Error, SaveStore::kSaveFailed));
  EXPECT_EQ(contents(savePath), "damaged");
  EXPECT_TRUE(copies().empty());
  const auto held = SaveStore::load();
  ASSERT_TRUE(held);
  EXPECT_EQ(held->coins, 77);
}

// A save file that is there but cannot be opened is no missing file, and the
// records of a run that could not read it did not come from it: that run
// never writes over it, even once it can be read again in the middle of the
// run, and the progress in it is back at the next start.
class UnopenableSaveTest : public SaveFailureTest {
 protected:
  void expectNeverReplaced(const std::string& why, const std::function<void()>& makeReadable) {
    ProgressRecord r;
    r.load();
    EXPECT_EQ(r, ProgressRecord{});
    EXPECT_TRUE(app.logged(LogLevel::Error, SaveStore::kLoadFailed));
    EXPECT_TRUE(app.logged(LogLevel::Warning,
                           "the save file cannot be read, and this run leaves it as it is: " +
                               ("cannot open " + savePath + ": ") + why));
    r.chosenLanguage = 4;
    r.save();
    EXPECT_TRUE(app.logged(LogLevel::Error, SaveStore::kSaveFailed));

    makeReadable();
    app.clearLog();
    for (int word = 0; word < 3; ++word) findWord(word);
    EXPECT_EQ(app.log().size(), 1u) << "only that it can be read again";
    EXPECT_TRUE(app.logged(LogLevel::Info,
                           "the save file can be read again; this run leaves it as it is, and the "
                           "progress in it is back at the next start"));
    ProgressRecord inPlay;
    inPlay.load();
    EXPECT_EQ(inPlay.chosenLanguage, 4);
    EXPECT_EQ(inPlay.foundWords[2], (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(inPlay.coins, ProgressRecord{}.coins + 15);
    EXPECT_TRUE(contents(savePath) == valid) << "the save file was written over";
    EXPECT_TRUE(copies().empty());

    SaveStore::startNewRun();
    ProgressRecord nextRun;
    nextRun.load();
    EXPECT_EQ(nextRun, persistence_samples::midGame());
  }

  const std::string valid = encoded(persistence_samples::midGame());
};

TEST_F(UnopenableSaveTest, AnIoErrorAtTheFirstOpen) {
  writeFile(savePath, valid);
  FaultyFileOps failing;
  failing.refuseReading(EIO);
  SaveStore::useFileOps(&failing);
  expectNeverReplaced("Input/output error", [&] { failing.refuseReading(0); });
}

TEST_F(UnopenableSaveTest, NoReadPermissionUntilTheMiddleOfTheRun) {
  const testing_support::ChildRun run = testing_support::runWithoutPrivileges(dir.path(), [&] {
    writeFile(savePath, valid);
    ASSERT_EQ(chmod(savePath.c_str(), 0), 0);
    expectNeverReplaced("Permission denied", [&] { chmod(savePath.c_str(), 0600); });
  });
  if (run.outcome == testing_support::ChildRun::Outcome::Skipped) GTEST_SKIP() << run.reason;
  EXPECT_EQ(run.outcome, testing_support::ChildRun::Outcome::Passed) << run.reason;
}

}  // namespace
