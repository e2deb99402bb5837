/*
 * Checks the game's record object against its file: defaults, loading, coin changes, finishing a
 * language, and the wrapper that owns a record. Tests put a known record on disk, act on a
 * separate object in memory, then load the file into another one to see what was really written.
 * That separation shows which operations reload first, which ones write, and which leave the file
 * alone.
 */
#include <climits>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "engine/headless/HeadlessApp.h"
#include "game/persistence/SaveManagement.h"
#include "game/persistence/SaveValue.h"
#include "game/persistence/SavesXMLLogic.h"
#include "tests/persistence/SampleRecords.h"
#include "tests/support/GameStatics.h"
#include "tests/support/TempDir.h"

namespace {

using engine::LogLevel;
using wordslice::SavesXMLLogic;
using wordslice::SaveValue;

class SaveValueTest : public ::testing::Test {
 protected:
  // Runs once the members below are built, so the statics are reset with the app already in place.
  void SetUp() override { testing_support::resetGameStatics(); }

  void store(const SaveValue& r) { SavesXMLLogic::SavesValues(r); }
  void storeCoins(int coins) {
    SaveValue r;
    r.coins = coins;
    store(r);
  }
  // Loads into a new record each time, so the answer reflects the file and not the object a test
  // has been changing.
  SaveValue stored() {
    SaveValue r;
    r.coins = -12345;  // shows whether the load replaced it
    r.LoadSave();
    return r;
  }

  testing_support::TempDir dir;
  engine::headless::HeadlessApp app{{.dataDirectory = dir.path()}};
};

TEST_F(SaveValueTest, NewRecordHoldsTheDefaults) {
  const SaveValue r;
  EXPECT_EQ(r.coins, 180);
  EXPECT_TRUE(r.sound);
  EXPECT_FALSE(r.rate);
  EXPECT_EQ(r.languageCount, -1);
  EXPECT_EQ(r.sizeTiles, 0);
  for (int lang = 0; lang < SaveValue::kLanguages; ++lang) {
    EXPECT_EQ(r.progress_ended_levels[lang], 0);
    EXPECT_TRUE(r.indexTakeHintSmall[lang].empty());
    EXPECT_TRUE(r.indexSolvedWords[lang].empty());
    EXPECT_TRUE(r.indexTakeHint[lang].empty());
    EXPECT_TRUE(r.iTHS[lang].empty());
    EXPECT_TRUE(r.falseName[lang].empty());
  }
}

TEST_F(SaveValueTest, SavedRecordLoadsBackWhole) {
  // The emptied record is saved over the full one, so entries surviving from the earlier file
  // would show.
  for (const SaveValue& r : {persistence_samples::fresh(), persistence_samples::midGame(),
                             persistence_samples::emptied()}) {
    store(r);
    EXPECT_EQ(stored(), r);
  }
}

// The coin operations start from the balance in the file, not the one in
// memory, check nothing, and leave the file alone.
TEST_F(SaveValueTest, CoinOperationsStartFromTheBalanceInTheFile) {
  struct Case {
    const char* name;
    void (*operation)(SaveValue&);
    int expected;
  };
  // All start from the 100 on disk, not the 5 in memory: adding 20 gives 120, where memory would
  // have given 25. ChangeCoins adds its argument, while Change_Coins subtracts it.
  const Case cases[] = {
      {"PlusCoins added", [](SaveValue& r) { r.PlusCoins(20, true); }, 120},
      {"PlusCoins taken below zero", [](SaveValue& r) { r.PlusCoins(150, false); }, -50},
      {"ChangeCoins", [](SaveValue& r) { r.ChangeCoins(7); }, 107},
      {"Change_Coins", [](SaveValue& r) { r.Change_Coins(7); }, 93},
      {"LoadSaveCoins", [](SaveValue& r) { EXPECT_EQ(r.LoadSaveCoins(), "100"); }, 100},
  };
  storeCoins(100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveValue r;
    r.coins = 5;
    c.operation(r);
    EXPECT_EQ(r.coins, c.expected);
    EXPECT_EQ(stored().coins, 100);
  }
  // The changed balance reaches the file only through ValueSave, and a negative one is stored as
  // it is.
  SaveValue r;
  r.PlusCoins(150, false);
  r.ValueSave();
  EXPECT_EQ(stored().coins, -50);
}

TEST_F(SaveValueTest, CoinArithmeticSaturatesAtTheLimits) {
  struct Case {
    int balance;
    int val;
    bool added;
    int expected;
  };
  // INT_MIN has no positive counterpart in an int, so subtracting it cannot be done by negating
  // first: 0 minus INT_MIN is one past INT_MAX and stops there. The last two cases have extreme
  // operands but results that fit, and must come out exact.
  const Case cases[] = {
      {INT_MAX, 1, true, INT_MAX},  {INT_MAX - 1, INT_MAX, true, INT_MAX},
      {INT_MIN, 1, false, INT_MIN}, {0, INT_MIN, false, INT_MAX},
      {-1, INT_MIN, true, INT_MIN}, {INT_MIN, INT_MIN, false, 0},
      {INT_MAX, INT_MIN, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.balance << (c.added ? " + " : " - ") << c.val);
    storeCoins(c.balance);
    SaveValue r;
    r.PlusCoins(c.val, c.added);
    EXPECT_EQ(r.coins, c.expected);
    // The second operation reloads the balance, so it gives the same result again. In the last
    // case, continuing from memory would take -1 down to INT_MIN.
    if (c.added) {
      r.ChangeCoins(c.val);
    } else {
      r.Change_Coins(c.val);
    }
    EXPECT_EQ(r.coins, c.expected);
  }
}

TEST_F(SaveValueTest, DeleteProgressCompletesTheCurrentLanguageOnly) {
  SaveValue before = persistence_samples::midGame();
  // Fills every list of every language, so that clearing the wrong language, or missing a list,
  // makes the comparison fail.
  for (int lang = 0; lang < SaveValue::kLanguages; ++lang) {
    before.indexSolvedWords[lang].push_back(lang);
    before.indexTakeHintSmall[lang].push_back(lang);
    before.indexTakeHint[lang].push_back(lang);
    before.iTHS[lang].push_back(lang);
    before.falseName[lang].push_back("д" + std::to_string(lang));
  }
  store(before);

  SaveValue r;  // stale in memory: DeleteProgress reloads first
  r.DeleteProgress(3);

  SaveValue expected = before;
  expected.progress_ended_levels[3] += 1;
  expected.indexTakeHintSmall[3].clear();
  expected.indexSolvedWords[3].clear();
  expected.indexTakeHint[3].clear();
  expected.iTHS[3].clear();
  expected.falseName[3].clear();
  EXPECT_EQ(r, expected);
  // DeleteProgress writes its result itself; no ValueSave is needed after it.
  EXPECT_EQ(stored(), expected);
}

TEST_F(SaveValueTest, DeleteProgressWithALanguageOutOfRangeChangesNothing) {
  store(persistence_samples::midGame());
  // Seven is the first index past the last language, and -1 is also what languageCount holds in a
  // new record.
  for (int language : {-1, 7, INT_MAX}) {
    SaveValue r;
    r.DeleteProgress(language);
    EXPECT_EQ(stored(), persistence_samples::midGame());
  }
}

TEST_F(SaveValueTest, ARecordSeesAnothersChangeOnlyAfterItsNextLoad) {
  store(SaveValue{});
  SaveValue first;
  SaveValue second;
  first.LoadSave();
  second.LoadSave();
  first.sizeTiles = 1;
  first.ValueSave();
  // Each record is its own copy, so a save through one does not reach another already loaded.
  EXPECT_EQ(second.sizeTiles, 0);
  second.LoadSave();
  EXPECT_EQ(second.sizeTiles, 1);
}

TEST_F(SaveValueTest, ReloadWithoutARecordKeepsThePresentValues) {
  SaveValue r = persistence_samples::midGame();
  r.LoadSave();  // no file yet
  EXPECT_EQ(r, persistence_samples::midGame());
  // With no file to read, the balance in memory is kept and returned.
  EXPECT_EQ(r.LoadSaveCoins(), "245");
  EXPECT_TRUE(app.logged(LogLevel::Error, SavesXMLLogic::kLoadFailed));

  // Now a file exists but holds only zeros, which must have the same effect as no file. The log is
  // cleared next, so the error found afterwards comes from this load.
  std::ofstream(SavesXMLLogic::SavePath(), std::ios::binary) << std::string(64, '\0');
  app.clearLog();
  r.LoadSave();
  EXPECT_EQ(r, persistence_samples::midGame());
  EXPECT_TRUE(app.logged(LogLevel::Error, SavesXMLLogic::kLoadFailed));
}

TEST_F(SaveValueTest, SaveManagementWorksOnItsOwnRecord) {
  storeCoins(40);
  wordslice::SaveManagement management;
  EXPECT_EQ(management.HowManyCoins(), "40");
  management.PlusCoins(25, true);
  EXPECT_EQ(stored().coins, 40);  // not written until ValueSave
  management.ValueSave();
  EXPECT_EQ(stored().coins, 65);
  SaveValue other;
  other.languageCount = 4;
  // Replaces the whole file behind the wrapper's back; its own record picks up the change at the
  // LoadSave below.
  store(other);
  management.LoadSave();
  EXPECT_EQ(management.newsaves.languageCount, 4);
}

}  // namespace
