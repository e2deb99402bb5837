#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/headless/HeadlessApp.h"
#include "game/persistence/ProgressRecord.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/SaveStore.h"
#include "tests/persistence/SampleRecords.h"
#include "tests/support/GameStatics.h"
#include "tests/support/TempDir.h"

namespace {

using engine::LogLevel;
using wordslice::SaveFile;
using wordslice::SaveStore;
using wordslice::StoredProgress;
namespace fs = std::filesystem;

std::set<std::string> namesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A save file that is a symbolic link (to another disk, a synced folder) is
// written where the link points, and the link stays: there is one record,
// never a new file in the link's place beside an old one at its target.
class SaveLinkTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::resetGameStatics(); }
  void TearDown() override { testing_support::resetGameStatics(); }

  testing_support::TempDir data;
  testing_support::TempDir elsewhere;
  engine::headless::HeadlessApp app{{.dataDirectory = data.path()}};
  const std::string savePath = data.file("sv.gm");
  const std::string target = elsewhere.file("save.bin");
};

TEST_F(SaveLinkTest, ASaveGoesToTheLinksTargetAndTheLinkStays) {
  struct Case {
    const char* name;
    std::string link;    // what sv.gm points to
    std::string middle;  // where "middle" in the data folder points, if anywhere
    bool targetThere;
  };
  const std::string relative = "../" + fs::path(elsewhere.path()).filename().string() + "/save.bin";
  const Case cases[] = {
      {"an absolute link", target, "", true},
      {"a relative link", relative, "", true},
      {"a link to a link", data.file("middle"), target, true},
      {"a link to nothing yet", target, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(savePath);
    fs::remove(data.file("middle"));
    fs::remove(target);
    fs::create_symlink(c.link, savePath);
    if (!c.middle.empty()) fs::create_symlink(c.middle, data.file("middle"));
    if (c.targetThere) SaveStore::save(persistence_samples::midGame());
    writeFile(elsewhere.file("save.bin.tmp.Ab12Cd"), "left by a crash");
    app.clearLog();

    SaveStore::save(persistence_samples::later());
    EXPECT_TRUE(app.log().empty());
    ASSERT_TRUE(fs::is_symlink(savePath));
    EXPECT_EQ(fs::read_symlink(savePath), c.link);
    const auto stored = SaveFile::read(target);
    ASSERT_TRUE(stored.record) << stored.reason;
    EXPECT_EQ(*stored.record, StoredProgress(persistence_samples::later()));
    wordslice::ProgressRecord loaded;
    loaded.load();
    EXPECT_EQ(loaded, persistence_samples::later());

    SaveStore::cleanUpInterruptedSaves();
    EXPECT_EQ(namesIn(elsewhere.path()), std::set<std::string>{"save.bin"});
    EXPECT_EQ(namesIn(data.path()).count("sv.gm"), 1u);
    EXPECT_EQ(namesIn(data.path()).size(), c.middle.empty() ? 1u : 2u);
  }
}

// A target that holds no record is kept beside itself, where the link points.
TEST_F(SaveLinkTest, ADamagedTargetIsKeptBesideIt) {
  fs::create_symlink(target, savePath);
  writeFile(target, "damaged");
  SaveStore::save(persistence_samples::midGame());
  ASSERT_TRUE(fs::is_symlink(savePath));
  EXPECT_EQ(SaveFile::read(target).record, StoredProgress(persistence_samples::midGame()));
  std::set<std::string> names = namesIn(elsewhere.path());
  ASSERT_EQ(names.erase("save.bin"), 1u);
  ASSERT_EQ(names.size(), 1u);
  const std::string copy = *names.begin();
  EXPECT_EQ(copy.rfind("save.bin.unreadable-1-", 0), 0u) << copy;
  std::ifstream in(elsewhere.file(copy));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "damaged");
}

// Links that go round in a loop lead to no file: the save fails as on a full
// disk, and the links are left as they are.
TEST_F(SaveLinkTest, ALoopOfLinksIsAFailedSave) {
  fs::create_symlink(data.file("other"), savePath);
  fs::create_symlink(savePath, data.file("other"));
  SaveStore::save(persistence_samples::midGame());
  EXPECT_TRUE(app.logged(LogLevel::Error, SaveStore::kSaveFailed));
  EXPECT_TRUE(fs::is_symlink(savePath));
  EXPECT_TRUE(fs::is_symlink(data.file("other")));
  EXPECT_EQ(namesIn(data.path()), (std::set<std::string>{"other", "sv.gm"}));
  wordslice::ProgressRecord held;
  held.load();
  EXPECT_EQ(held, persistence_samples::midGame());
}

}  // namespace
