/*
 * Drives the save tool's run() inside the test process, with string streams standing in for the
 * standard ones, and judges it by exit code, output text and the file left on disk. The tests
 * expect 0 for success, 1 for a file or an input that is refused, and 2 for wrong usage. Most
 * start from a sample record turned into JSON, write it with the tool, and then read it back
 * through the tool or directly through SaveFile, so that an error shared by the tool's two
 * directions would still show.
 */
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "app/savetool/SaveJson.h"
#include "app/savetool/SaveTool.h"
#include "game/persistence/FileOps.h"
#include "game/persistence/SaveFile.h"
#include "tests/persistence/SampleRecords.h"
#include "tests/support/TempDir.h"

namespace {

using wordslice::SaveFile;
using wordslice::StoredProgress;

struct ToolRun {
  int code;
  std::string out;
  std::string err;
};

// Passes exactly two arguments and lets `input` play the part of standard input, which the write
// tests use for their JSON. A call with another number of arguments has to go to run() directly,
// as the usage test does.
ToolRun tool(const std::string& command, const std::string& path, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int code = wordslice::savetool::run({command, path}, in, out, err);
  return {code, out.str(), err.str()};
}

// Binary mode keeps the bytes as they are, zero bytes included. A file that cannot be opened gives
// an empty string, so check first that a file was written before comparing two of them.
std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SaveToolTest : public ::testing::Test {
 protected:
  // `dir` must stay above `path`: members are initialised in the order of declaration, and `path`
  // is made from it.
  testing_support::TempDir dir;
  const std::string path = dir.file("sv.gm");
};

TEST_F(SaveToolTest, WriteThenDumpGivesTheRecordBack) {
  const StoredProgress record(persistence_samples::midGame());
  const std::string json = wordslice::savetool::toJson(record).dump();
  ASSERT_EQ(tool("write", path, json).code, 0);

  const auto read = SaveFile::read(path);
  ASSERT_TRUE(read.record) << read.reason;
  EXPECT_EQ(*read.record, record);

  const ToolRun dump = tool("dump", path);
  EXPECT_EQ(dump.code, 0);
  // Both sides are parsed before they are compared, because the tool lays its output out over
  // several lines while `json` is compact.
  EXPECT_EQ(nlohmann::json::parse(dump.out), nlohmann::json::parse(json));
  EXPECT_EQ(tool("check", path).code, 0);
}

TEST_F(SaveToolTest, DumpNamesTheFieldsInTheRecordsOrder) {
  ASSERT_EQ(tool("write", path,
                 wordslice::savetool::toJson(StoredProgress(persistence_samples::fresh())).dump())
                .code,
            0);
  // The text itself is compared here: parsing it into nlohmann::json would sort the keys by name
  // and hide a change of their order.
  EXPECT_EQ(tool("dump", path).out,
            "{\n"
            "  \"progress_ended_levels\": [0,0,0,0,0,0,0],\n"
            "  \"indexTakeHintSmall\": [[],[],[],[],[],[],[]],\n"
            "  \"indexSolvedWords\": [[],[],[],[],[],[],[]],\n"
            "  \"indexTakeHint\": [[],[],[],[],[],[],[]],\n"
            "  \"iTHS\": [[],[],[],[],[],[],[]],\n"
            "  \"falseName\": [[],[],[],[],[],[],[]],\n"
            "  \"languageCount\": -1,\n"
            "  \"sizeTiles\": 0,\n"
            "  \"coins\": 180,\n"
            "  \"sound\": true,\n"
            "  \"rate\": false\n"
            "}\n");
}

TEST_F(SaveToolTest, MissingOrDamagedFilesFailWithAReason) {
  for (const char* command : {"dump", "check"}) {
    SCOPED_TRACE(command);
    const ToolRun missing = tool(command, dir.file("none.gm"));
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("none.gm"), std::string::npos) << missing.err;
    // The temporary stream is closed at the end of this statement, so all 40 bytes are in the file
    // before the tool opens it.
    std::ofstream(path, std::ios::binary) << std::string(40, '\x07');
    const ToolRun damaged = tool(command, path);
    EXPECT_EQ(damaged.code, 1);
    EXPECT_NE(damaged.err.find("no stream header"), std::string::npos) << damaged.err;
    EXPECT_EQ(damaged.out, "");
  }
}

// Opening a FIFO for reading normally blocks until a writer opens it too. Nothing writes here, so
// a tool that simply opened the path would hang the test instead of failing it.
TEST_F(SaveToolTest, AFifoInPlaceOfTheFileIsRefusedWithoutWaiting) {
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  const ToolRun check = tool("check", path);
  EXPECT_EQ(check.code, 1);
  EXPECT_NE(check.err.find("not a regular file"), std::string::npos) << check.err;
}

TEST_F(SaveToolTest, WriteRefusesJsonThatIsNotARecord) {
  const std::string good =
      wordslice::savetool::toJson(StoredProgress(persistence_samples::midGame())).dump();
  // Gives the good record with one key replaced, added or, for a discarded value, removed. It
  // parses `good` anew on each call, so changes never add up and a case fails for its own reason
  // alone.
  auto with = [&](const char* key, const nlohmann::json& value) {
    nlohmann::json j = nlohmann::json::parse(good);
    if (value.is_discarded()) {
      j.erase(key);
    } else {
      j[key] = value;
    }
    return j.dump();
  };
  // A discarded value can mark removal because it is no JSON value at all; null could not, since
  // it is one that a key may hold.
  const nlohmann::json gone = nlohmann::json(nlohmann::json::value_t::discarded);
  struct Case {
    const char* name;
    std::string input;
    const char* reason;
  };
  // A json object keeps one value per key, so repeated keys have to be spliced into the text. The
  // last brace closes the outer object, which puts the second "coins" beside the first.
  std::string coinsTwice = good;
  coinsTwice.insert(coinsTwice.rfind('}'), ",\"coins\":5");
  std::string bytesTwice = with("falseName", {{"a"}, {}, {}, {}, {}, {}, {}});
  // Replaces the three characters of "a", quotes included, with an object that gives its key
  // twice.
  bytesTwice.replace(bytesTwice.find("\"a\""), 3, R"({"bytes":"61","bytes":"62"})");
  // Each reason is a fragment of the expected message. The count 4294967296 is 2 to the power 32:
  // cut to 32 bits it would become 0 and pass for a valid number of coins.
  const Case cases[] = {
      {"not JSON", "{\"coins\": ", "not JSON"},
      {"a byte-order mark", "\xEF\xBB\xBF" + good, "begins with a byte-order mark"},
      {"a field twice", coinsTwice, "gives the key \"coins\" twice in one object"},
      {"a key twice in a decoy's bytes", bytesTwice, "gives the key \"bytes\" twice"},
      {"not an object", "[1, 2]", "one JSON object"},
      {"a field missing", with("rate", gone), "rate: missing"},
      {"an unknown field", with("gold", 5), "gold: not a field"},
      {"a count out of range", with("coins", 4294967296LL), "coins: out of the range"},
      {"a Boolean as a number", with("sound", 1), "sound: expected true or false"},
      {"six levels", with("progress_ended_levels", {1, 2, 3, 4, 5, 6}), "expected 7 entries"},
      {"a string among integers", with("iTHS", {{"a"}, {}, {}, {}, {}, {}, {}}),
       "iTHS: expected an integer"},
      {"a number among strings", with("falseName", {{1}, {}, {}, {}, {}, {}, {}}),
       "falseName: expected a list of strings"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolRun run = tool("write", path, c.input);
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    // No case may leave a file behind, which is also why all of them can share one path.
    EXPECT_FALSE(std::ifstream(path).good());
  }
}

// Strings that are not UTF-8 dump as {"bytes": hex}, so that writing the dump
// gives back the file byte for byte; a UTF-8 string that looks like such an
// object stays a string.
TEST_F(SaveToolTest, DumpThenWriteGivesBackTheSameBytes) {
  StoredProgress record(persistence_samples::midGame());
  const std::string lookalike = R"({"bytes": "ff"})";
  // The explicit length 3 keeps the zero byte, where a plain literal would end after "a". The lone
  // \xd0 opens a two-byte sequence whose second byte is absent.
  record.decoySlices[0] = {"\xff\xfe", "ok", std::string("a\0b", 3), lookalike, "\xd0", "\xd0"};
  // The first two follow the pattern of lead and continuation bytes but are still not UTF-8: an
  // overlong form of "/" and the surrogate U+D800. A check of the bit pattern alone would let them
  // through as strings.
  record.decoySlices[6] = {"\xc0\xaf", "\xed\xa0\x80", "жук"};
  std::string error;
  // Written by SaveFile rather than the tool, so the dump starts from a file that owes nothing to
  // the tool's reading of JSON.
  ASSERT_TRUE(SaveFile::write(path, record, wordslice::systemFileOps(), error)) << error;
  const ToolRun dump = tool("dump", path);
  ASSERT_EQ(dump.code, 0) << dump.err;
  const nlohmann::json j = nlohmann::json::parse(dump.out);
  EXPECT_EQ(j["falseName"][0][0], nlohmann::json::parse(R"({"bytes": "fffe"})"));
  EXPECT_EQ(j["falseName"][0][3], lookalike);
  EXPECT_EQ(j["falseName"][6][1], nlohmann::json::parse(R"({"bytes": "eda080"})"));

  const std::string copy = dir.file("copy.gm");
  ASSERT_EQ(tool("write", copy, dump.out).code, 0);
  EXPECT_EQ(contents(copy), contents(path));
  EXPECT_EQ(SaveFile::read(copy).record, record);

  // An odd number of digits, digits that are not hexadecimal, a value that is not a string, and a
  // key too many: each is refused like any other entry of the wrong type.
  for (const char* bad : {R"({"bytes": "f"})", R"({"bytes": "zz"})", R"({"bytes": 5})",
                          R"({"bytes": "ff", "more": 1})"}) {
    SCOPED_TRACE(bad);
    nlohmann::json edited = j;
    edited["falseName"][2] = nlohmann::json::array({nlohmann::json::parse(bad)});
    const ToolRun run = tool("write", copy, edited.dump());
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("falseName: expected a list of strings"), std::string::npos) << run.err;
  }
}

TEST_F(SaveToolTest, WriteRefusesARecordTooLargeToReadBack) {
  const std::string good =
      wordslice::savetool::toJson(StoredProgress(persistence_samples::midGame())).dump();
  ASSERT_EQ(tool("write", path, good).code, 0);
  const std::string before = contents(path);
  nlohmann::json big = nlohmann::json::parse(good);
  // The entries are ordinary integers, so size is the only ground for refusal. The save already at
  // the path must come through unchanged and still pass the check.
  big["iTHS"][1] = std::vector<int>(300000, 1);
  const ToolRun run = tool("write", path, big.dump());
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("that a save file may hold"), std::string::npos) << run.err;
  EXPECT_EQ(contents(path), before);
  EXPECT_EQ(tool("check", path).code, 0);
}

TEST_F(SaveToolTest, WrongUsageShowsHowToUseIt) {
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  // The first call has too few arguments, the second the right number but an unknown command. Both
  // write to the same `err`, so the message is searched for within the whole text.
  EXPECT_EQ(wordslice::savetool::run({"dump"}, in, out, err), 2);
  EXPECT_EQ(wordslice::savetool::run({"erase", path}, in, out, err), 2);
  EXPECT_NE(err.str().find("wordslice-save: unknown command erase\nusage: wordslice-save dump"),
            std::string::npos)
      << err.str();
}

}  // namespace
