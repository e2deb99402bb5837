/*
 * Tests saving and loading through SaveStore and SaveFile on a real folder, looking at the bytes
 * on disk, the files left in the folder and the log. Expected contents come straight from
 * NrbfWriter, so a saved file is compared byte for byte. Failures are brought about by
 * FaultyFileOps, by removing the folder or by writing damaged files by hand. The cases at the size
 * limit use kMaxBytes itself and one byte more.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/headless/HeadlessApp.h"
#include "game/persistence/NrbfWriter.h"
#include "game/persistence/ProgressRecord.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/SaveStore.h"
#include "tests/persistence/FaultyFileOps.h"
#include "tests/persistence/SampleRecords.h"
#include "tests/support/TempDir.h"

namespace {

using engine::LogLevel;
using persistence_samples::FaultyFileOps;
using wordslice::ProgressRecord;
using wordslice::SaveFile;
using wordslice::SaveReadResult;
using wordslice::SaveStore;
using wordslice::StoredProgress;

class SaveFileTest : public ::testing::Test {
 protected:
  // A set, because a directory is listed in no particular order; comparing the whole set also
  // catches stray files.
  std::set<std::string> filesInDataDirectory() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  std::string contents(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void writeFile(const std::string& path, const std::string& bytes) const {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string encoded(const ProgressRecord& r) {
    const auto bytes = wordslice::nrbf::NrbfWriter::encode(StoredProgress(r));
    return {bytes.begin(), bytes.end()};
  }

  // app and savePath are initialized from dir, so it must be declared first; it is also destroyed
  // last.
  testing_support::TempDir dir;
  engine::headless::HeadlessApp app{{.dataDirectory = dir.path()}};
  const std::string savePath = dir.file("sv.gm");
};

TEST_F(SaveFileTest, SaveReplacesTheFileAndLeavesNothingElse) {
  SaveStore::save(persistence_samples::midGame());
  SaveStore::save(persistence_samples::later());
  EXPECT_EQ(SaveStore::savePath(), savePath);
  EXPECT_EQ(filesInDataDirectory(), std::set<std::string>{"sv.gm"});
  EXPECT_EQ(contents(savePath), encoded(persistence_samples::later()));
  // A save that succeeds, with no failure before it, logs nothing.
  EXPECT_TRUE(app.log().empty());
}

// Each file operation of a save fails in turn, once: the file on disk is
// always a whole record, the old one until the rename, and the failure is
// logged.
TEST_F(SaveFileTest, AFailingStepNeverDamagesTheSave) {
  const ProgressRecord oldRecord = persistence_samples::midGame();
  const ProgressRecord newRecord = persistence_samples::later();
  FaultyFileOps clean;
  SaveStore::save(oldRecord, clean);
  ASSERT_FALSE(clean.failed());
  const auto& steps = clean.trace();
  // Pins the exact order of a save. The data is synced before the rename, so the name never points
  // to unwritten bytes, and the folder is synced after it, so that the rename itself lasts.
  ASSERT_EQ(steps, (std::vector<std::string>{"create", "write", "sync", "close", "rename",
                                             "open folder", "sync", "close"}));
  // Counted from 1 like k below: "rename" is at index 4, so this is 5.
  const auto rename = std::find(steps.begin(), steps.end(), "rename") - steps.begin() + 1;

  for (auto mode : {FaultyFileOps::Mode::Fail, FaultyFileOps::Mode::PartialWriteThenFull}) {
    for (int k = 1; k <= clean.calls(); ++k) {
      SCOPED_TRACE(testing::Message() << "step " << k << " (" << steps[k - 1] << ")"
                                      << (mode == FaultyFileOps::Mode::Fail ? "" : ", disk full"));
      // Puts the old record back, since a failure after the rename leaves the new one in place.
      // This good save also ends the run of failures; otherwise the next failure might not be
      // logged, as a run is logged only at its start and at every hundredth.
      SaveStore::save(oldRecord);
      app.clearLog();
      FaultyFileOps faulty(k, mode);
      SaveStore::save(newRecord, faulty);
      // Shows that step k was reached; without this, a save that never met the fault would prove
      // nothing.
      ASSERT_TRUE(faulty.failed());
      EXPECT_TRUE(app.logged(LogLevel::Error, SaveStore::kSaveFailed));
      // Steps 1 to 5 leave the old record, as a rename that fails changes nothing. From step 6 on
      // the new record is already in place, yet the save still counts as failed because its folder
      // was not synced.
      EXPECT_EQ(contents(savePath), encoded(k <= rename ? oldRecord : newRecord));
      EXPECT_EQ(filesInDataDirectory(), std::set<std::string>{"sv.gm"});
    }
  }
}

TEST_F(SaveFileTest, SaveIntoAFolderThatIsGoneIsLogged) {
  std::filesystem::remove_all(dir.path());
  SaveStore::save(ProgressRecord{});
  EXPECT_TRUE(app.logged(LogLevel::Error, SaveStore::kSaveFailed));
  // Makes the folder again, since the fixture's dir still stands for this path at teardown.
  std::filesystem::create_directory(dir.path());
}

// The temporary of a save under way is locked, as another game on the same
// folder holds it here: the clean-up leaves it until the lock is gone.
TEST_F(SaveFileTest, LeftoversOfInterruptedSavesAreRemovedAndNeverLoaded) {
  SaveStore::save(persistence_samples::midGame());
  // A whole, valid record that differs from the saved one, so loading it by mistake would show in
  // the comparison below.
  writeFile(dir.file("sv.gm.tmp.Ab12Cd"), encoded(persistence_samples::later()));
  writeFile(dir.file("sv.gm.tmp.zz99zz"), std::string(100, 'x'));
  writeFile(dir.file("sv.gm.tmp.Saving"), "a save under way");
  writeFile(dir.file("notes.txt"), "keep me");
  const int saving = open(dir.file("sv.gm.tmp.Saving").c_str(), O_RDONLY | O_CLOEXEC);
  // flock belongs to the open file description, not to the process, so this lock can stand for
  // another game's although the clean-up runs in the same process.
  ASSERT_EQ(flock(saving, LOCK_EX), 0);

  ProgressRecord loaded;
  loaded.load();
  EXPECT_EQ(loaded, persistence_samples::midGame());

  SaveStore::cleanUpInterruptedSaves();
  EXPECT_EQ(filesInDataDirectory(),
            (std::set<std::string>{"notes.txt", "sv.gm", "sv.gm.tmp.Saving"}));
  EXPECT_EQ(contents(savePath), encoded(persistence_samples::midGame()));
  // Closing the only descriptor releases the lock, and the next clean-up may take the file.
  close(saving);
  SaveStore::cleanUpInterruptedSaves();
  EXPECT_EQ(filesInDataDirectory(), (std::set<std::string>{"notes.txt", "sv.gm"}));
}

TEST_F(SaveFileTest, LoadOfAMissingOrDamagedFileIsNoRecord) {
  struct Case {
    const char* name;
    bool exists;
    std::string bytes;
    // Whether kLoadFailed is expected in the log; load() gives no record in every case.
    bool logged;
  };
  std::string otherClass = encoded(ProgressRecord{});
  // The new name has the same 15 characters in length, so the file stays well formed and only the
  // class differs.
  otherClass.replace(otherClass.find("SavesValuesData"), 15, "SavesValuesDatb");
  std::string oversized = encoded(ProgressRecord{});
  oversized.resize(SaveFile::kMaxBytes + 1, '\0');
  const Case cases[] = {
      {"missing", false, "", true},
      {"empty", true, "", true},
      {"zeros", true, std::string(200, '\0'), true},
      {"cut short", true, encoded(persistence_samples::midGame()).substr(0, 700), true},
      {"larger than any save", true, oversized, true},
      {"a root of another class", true, otherClass, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removing a file that is not there is no error, so the first case may start without one.
    std::filesystem::remove(savePath);
    if (c.exists) writeFile(savePath, c.bytes);
    app.clearLog();
    EXPECT_FALSE(SaveStore::load());
    EXPECT_EQ(app.logged(LogLevel::Error, SaveStore::kLoadFailed), c.logged);
  }
  // A save still goes through and replaces whatever was there.
  SaveStore::save(persistence_samples::midGame());
  ASSERT_TRUE(SaveStore::load());
  EXPECT_EQ(SaveFile::read(savePath).status, SaveReadResult::Status::Record);
}

TEST_F(SaveFileTest, ALargeValidFileWithinTheLimitLoads) {
  std::string padded = encoded(persistence_samples::midGame());
  // Exactly the limit; one byte more is refused in the test above.
  padded.resize(SaveFile::kMaxBytes, '\0');  // bytes after the end of the message are ignored
  writeFile(savePath, padded);
  const SaveReadResult result = SaveFile::read(savePath);
  ASSERT_EQ(result.status, SaveReadResult::Status::Record) << result.reason;
  EXPECT_EQ(*result.record, StoredProgress(persistence_samples::midGame()));
}

}  // namespace
