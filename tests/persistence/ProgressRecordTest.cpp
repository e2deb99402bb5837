/*
 * Tests how ProgressRecord and ProgressHolder move values between memory and the save file, inside
 * a headless app with a temporary data directory. A typical test puts one record on disk, acts on
 * a second one in memory and reads the file back through a third, so that both sides can be
 * checked apart. Two rules run through the tests: coin operations and finishLevel start by
 * reloading from the file, and a change in memory reaches the file only through save or
 * finishLevel.
 */
#include <climits>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "engine/headless/HeadlessApp.h"
#include "game/persistence/ProgressHolder.h"
#include "game/persistence/ProgressRecord.h"
#include "game/persistence/SaveStore.h"
#include "tests/persistence/SampleRecords.h"
#include "tests/support/GameStatics.h"
#include "tests/support/TempDir.h"

namespace {

using engine::LogLevel;
using wordslice::ProgressRecord;
using wordslice::SaveStore;

class ProgressRecordTest : public ::testing::Test {
 protected:
  // Runs once dir and app have been built, so statics left by an earlier test are reset just
  // before the body starts.
  void SetUp() override { testing_support::resetGameStatics(); }

  void store(const ProgressRecord& r) { SaveStore::save(r); }
  // Replaces the whole stored record: fields other than coins go back to their defaults.
  void storeCoins(int coins) {
    ProgressRecord r;
    r.coins = coins;
    store(r);
  }
  // Reads through a new record, so that nothing held by the test's own object can hide what the
  // file contains.
  ProgressRecord stored() {
    ProgressRecord r;
    r.coins = -12345;  // shows whether the load replaced it
    r.load();
    return r;
  }

  // Declared before app, so the directory exists when the app is given its path and is destroyed
  // after the app.
  testing_support::TempDir dir;
  engine::headless::HeadlessApp app{{.dataDirectory = dir.path()}};
};

TEST_F(ProgressRecordTest, NewRecordHoldsTheDefaults) {
  const ProgressRecord r;
  EXPECT_EQ(r.coins, 180);
  EXPECT_TRUE(r.sound);
  EXPECT_FALSE(r.rated);
  EXPECT_EQ(r.chosenLanguage, -1);
  EXPECT_EQ(r.tileSize, 0);
  for (int lang = 0; lang < ProgressRecord::kLanguages; ++lang) {
    EXPECT_EQ(r.finishedLevels[lang], 0);
    EXPECT_TRUE(r.sliceHintWords[lang].empty());
    EXPECT_TRUE(r.foundWords[lang].empty());
    EXPECT_TRUE(r.wordHintWords[lang].empty());
    EXPECT_TRUE(r.sliceHintDepths[lang].empty());
    EXPECT_TRUE(r.decoySlices[lang].empty());
  }
}

TEST_F(ProgressRecordTest, SavedRecordLoadsBackWhole) {
  // The emptied record follows midGame on purpose of order: anything left over from the earlier
  // save would show in it.
  for (const ProgressRecord& r : {persistence_samples::fresh(), persistence_samples::midGame(),
                                  persistence_samples::emptied()}) {
    store(r);
    EXPECT_EQ(stored(), r);
  }
}

// The coin operations start from the balance in the file, not the one in
// memory, check nothing, and leave the file alone.
TEST_F(ProgressRecordTest, CoinOperationsStartFromTheBalanceInTheFile) {
  struct Case {
    const char* name;
    void (*operation)(ProgressRecord&);
    int expected;
  };
  const Case cases[] = {
      {"adjustCoins added", [](ProgressRecord& r) { r.adjustCoins(20, true); }, 120},
      {"adjustCoins taken below zero", [](ProgressRecord& r) { r.adjustCoins(150, false); }, -50},
      {"earnCoins", [](ProgressRecord& r) { r.earnCoins(7); }, 107},
      {"spendCoins", [](ProgressRecord& r) { r.spendCoins(7); }, 93},
      {"reloadCoinsText", [](ProgressRecord& r) { EXPECT_EQ(r.reloadCoinsText(), "100"); }, 100},
  };
  storeCoins(100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgressRecord r;
    // 5 differs from the 100 on disk: adding 20 must give 120, where a start from memory would
    // give 25.
    r.coins = 5;
    c.operation(r);
    EXPECT_EQ(r.coins, c.expected);
    // As the file still holds 100, the cases do not affect one another and one store before the
    // loop is enough.
    EXPECT_EQ(stored().coins, 100);
  }
  ProgressRecord r;
  r.adjustCoins(150, false);
  r.save();
  EXPECT_EQ(stored().coins, -50);
}

TEST_F(ProgressRecordTest, CoinArithmeticSaturatesAtTheLimits) {
  struct Case {
    int balance;
    int val;
    bool added;
    int expected;
  };
  // 0 - INT_MIN is 2147483648, one above INT_MAX, and is held at INT_MAX, while INT_MIN - INT_MIN
  // is exactly 0 and must not be clipped. Negating val first would overflow for INT_MIN, so a
  // subtraction cannot be done as an addition of -val in int.
  const Case cases[] = {
      {INT_MAX, 1, true, INT_MAX},  {INT_MAX - 1, INT_MAX, true, INT_MAX},
      {INT_MIN, 1, false, INT_MIN}, {0, INT_MIN, false, INT_MAX},
      {-1, INT_MIN, true, INT_MIN}, {INT_MIN, INT_MIN, false, 0},
      {INT_MAX, INT_MIN, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.balance << (c.added ? " + " : " - ") << c.val);
    storeCoins(c.balance);
    ProgressRecord r;
    r.adjustCoins(c.val, c.added);
    EXPECT_EQ(r.coins, c.expected);
    // The second call gives the same result and not the sum of both, because it too starts from
    // the balance on disk.
    if (c.added) {
      r.earnCoins(c.val);
    } else {
      r.spendCoins(c.val);
    }
    EXPECT_EQ(r.coins, c.expected);
  }
}

TEST_F(ProgressRecordTest, FinishLevelCompletesTheCurrentLanguageOnly) {
  ProgressRecord before = persistence_samples::midGame();
  // One more entry in each list makes sure that none is empty beforehand, so both a missed clear
  // and a clear of the wrong language show.
  for (int lang = 0; lang < ProgressRecord::kLanguages; ++lang) {
    before.foundWords[lang].push_back(lang);
    before.sliceHintWords[lang].push_back(lang);
    before.wordHintWords[lang].push_back(lang);
    before.sliceHintDepths[lang].push_back(lang);
    before.decoySlices[lang].push_back("д" + std::to_string(lang));
  }
  store(before);

  ProgressRecord r;  // stale in memory: finishLevel reloads first
  r.finishLevel(3);

  ProgressRecord expected = before;
  expected.finishedLevels[3] += 1;
  expected.sliceHintWords[3].clear();
  expected.foundWords[3].clear();
  expected.wordHintWords[3].clear();
  expected.sliceHintDepths[3].clear();
  expected.decoySlices[3].clear();
  EXPECT_EQ(r, expected);
  // finishLevel saves by itself: the file must match although the test never calls save.
  EXPECT_EQ(stored(), expected);
}

TEST_F(ProgressRecordTest, FinishLevelWithALanguageOutOfRangeChangesNothing) {
  store(persistence_samples::midGame());
  // One below the range 0 to 6, one just above it and one far above. The check is on the file; r
  // itself is not compared.
  for (int language : {-1, 7, INT_MAX}) {
    ProgressRecord r;
    r.finishLevel(language);
    EXPECT_EQ(stored(), persistence_samples::midGame());
  }
}

TEST_F(ProgressRecordTest, ARecordSeesAnothersChangeOnlyAfterItsNextLoad) {
  store(ProgressRecord{});
  ProgressRecord first;
  ProgressRecord second;
  first.load();
  second.load();
  first.tileSize = 1;
  first.save();
  // The two records share nothing in memory, so the new tile size is visible only in the file
  // until second loads.
  EXPECT_EQ(second.tileSize, 0);
  second.load();
  EXPECT_EQ(second.tileSize, 1);
}

TEST_F(ProgressRecordTest, ReloadWithoutARecordKeepsThePresentValues) {
  ProgressRecord r = persistence_samples::midGame();
  r.load();  // no file yet
  EXPECT_EQ(r, persistence_samples::midGame());
  // 245 is the balance of midGame: with no file to read, the text is made from the value in
  // memory.
  EXPECT_EQ(r.reloadCoinsText(), "245");
  EXPECT_TRUE(app.logged(LogLevel::Error, SaveStore::kLoadFailed));

  // The temporary stream closes at the end of this statement, so the 64 zero bytes are on disk
  // before the load.
  std::ofstream(SaveStore::savePath(), std::ios::binary) << std::string(64, '\0');
  // The first failure logged the same message; if it stayed, the last check would pass without a
  // new one.
  app.clearLog();
  r.load();
  EXPECT_EQ(r, persistence_samples::midGame());
  EXPECT_TRUE(app.logged(LogLevel::Error, SaveStore::kLoadFailed));
}

TEST_F(ProgressRecordTest, ProgressHolderWorksOnItsOwnRecord) {
  storeCoins(40);
  wordslice::ProgressHolder management;
  EXPECT_EQ(management.reloadCoinsText(), "40");
  // Reloads 40 and adds 25, which gives the 65 found on disk after the save.
  management.adjustCoins(25, true);
  EXPECT_EQ(stored().coins, 40);  // not written until save
  management.save();
  EXPECT_EQ(stored().coins, 65);
  ProgressRecord other;
  other.chosenLanguage = 4;
  // Replaces the whole file behind the holder's back, so 4 can reach its record only through load.
  store(other);
  management.load();
  EXPECT_EQ(management.progress.chosenLanguage, 4);
}

}  // namespace
