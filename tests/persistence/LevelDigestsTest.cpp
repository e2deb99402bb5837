/*
 * Checks that level digests survive being written and read back, and that a digest depends on word
 * order and on where each word ends.
 */
#include <gtest/gtest.h>

#include "game/persistence/LevelDigests.h"

namespace {

using wordslice::LevelDigest;
using wordslice::LevelDigests;

TEST(LevelDigests, ReadBackWhatIsWrittenAndPassOverLinesThatDoNotParse) {
  LevelDigests::PerLanguage digests;
  digests[0] = LevelDigest{12, 0x0123456789abcdefULL};
  digests[6] = LevelDigest{0, 7};
  EXPECT_EQ(LevelDigests::parse(LevelDigests::format(digests)), digests);

  // Fields are language, word count and hexadecimal digest. Passed over are language 9, the count
  // -1, the digest zz and the line with a fourth field.
  const LevelDigests::PerLanguage read =
      LevelDigests::parse("# a remark\n2 3 ff\n9 1 aa\n4 -1 aa\n5 2 zz\n1 2 ab cd\n3 7 10");
  EXPECT_EQ(read[2], (LevelDigest{3, 0xff}));
  EXPECT_EQ(read[3], (LevelDigest{7, 0x10})) << "the last line needs no line end";
  for (std::size_t lang : {0u, 1u, 4u, 5u, 6u}) EXPECT_FALSE(read[lang]) << lang;

  EXPECT_NE(LevelDigests::digestOf({"AB", "C"}), LevelDigests::digestOf({"A", "BC"}));
  EXPECT_NE(LevelDigests::digestOf({"AB", "CD"}), LevelDigests::digestOf({"CD", "AB"}));
}

}  // namespace
