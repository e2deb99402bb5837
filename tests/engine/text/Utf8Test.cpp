/*
 * Pins down what the engine::text functions return for UTF-8 strings, down to single code points
 * and broken bytes. Several tests walk a table of rows and stream the input into the failure
 * message, which tells which row failed. Positions and lengths are counted in code points, and
 * invalid input becomes U+FFFD instead of raising an error; the later tests build on both rules.
 * The tests share no state, so they can run in any order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace {

using namespace engine::text;

struct Mapping {
  const char* from;
  const char* to;
};

// Simple mapping turns one code point into exactly one, so the number of code points stays the
// same. Digits, punctuation and letters that are already upper case pass through.
TEST(Utf8Test, UpperUsesSimpleCaseMappingOfEveryScript) {
  const Mapping cases[] = {
      {"é", "É"},
      {"été", "ÉTÉ"},
      {"ça, ñ, ü, ø", "ÇA, Ñ, Ü, Ø"},
      {"дом", "ДОМ"},
      {"ёжик", "ЁЖИК"},
      {"ß", "ß"},  // neither "SS" nor the capital "ẞ"
      {"straße", "STRAßE"},
      {"word2019 e:", "WORD2019 E:"},
      {"ÉTÉ ДОМ", "ÉTÉ ДОМ"},
      {"", ""},
  };
  for (const Mapping& c : cases) EXPECT_EQ(upper(c.from), c.to) << c.from;
}

// Lowering is not the mirror of raising: the capital sharp s comes down to the small one, which
// upper() leaves as it is.
TEST(Utf8Test, LowerUsesSimpleCaseMappingOfEveryScript) {
  const Mapping cases[] = {
      {"É", "é"}, {"ÉTÉ", "été"}, {"ДОМ", "дом"}, {"SPRACHE", "sprache"}, {"ẞ", "ß"}, {"ß", "ß"},
  };
  for (const Mapping& c : cases) EXPECT_EQ(lower(c.from), c.to) << c.from;
}

// Trimming stops at the first character on each side that is not white space. In the row with
// spaces around U+200B just the two spaces go, and a string of nothing but white space becomes
// empty.
TEST(Utf8Test, TrimRemovesEveryUnicodeWhiteSpaceAtBothEnds) {
  const Mapping cases[] = {
      {"  word  ", "word"},
      {"\u00A0word\u00A0", "word"},              // no-break space
      {"\u2003\u3000word\u3000\u2003", "word"},  // em space, ideographic space
      {"\t\r\nword\r\n", "word"},                // a Windows line end in a word list
      {"\u0085\u2028\u202F\u205Fword\u2029\u1680", "word"},
      {" two words ", "two words"},  // inner spaces stay
      {"\u00A0\t\u3000", ""},
      {"", ""},
      {"\u200Bword\u200B", "\u200Bword\u200B"},  // zero-width space is not white space
      {" \u200B ", "\u200B"},
      {"\uFEFFword", "\uFEFFword"},  // nor is a byte order mark
  };
  for (const Mapping& c : cases) EXPECT_EQ(trim(c.from), c.to) << c.from;
  EXPECT_FALSE(isWhiteSpace(U'\u200B'));
}

TEST(Utf8Test, LengthCountsCodePoints) {
  EXPECT_EQ(length("ÉTÉ"), 3u);
  EXPECT_EQ(length("ПРИВЕТ"), 6u);
  EXPECT_EQ(length("straße"), 6u);
  // The emoji lies above U+FFFF: a count of UTF-16 units would give 4 here, a count of bytes 6.
  EXPECT_EQ(length("a\U0001F600b"), 3u);  // four-byte sequence
  EXPECT_EQ(length(""), 0u);
}

// The arguments are start and count, both in code points. A start at or past the end gives an
// empty string, where std::string::substr would throw for a start past the end.
TEST(Utf8Test, SliceCutsByCodePoints) {
  EXPECT_EQ(slice("ПРИВЕТ", 0, 2), "ПР");
  EXPECT_EQ(slice("ПРИВЕТ", 2, 2), "ИВ");
  EXPECT_EQ(slice("ПРИВЕТ", 4, 2), "ЕТ");
  // The last slice of an odd-length word is cut short.
  EXPECT_EQ(slice("ÉCOLE", 4, 2), "E");
  EXPECT_EQ(slice("ÉTÉ", 2, 2), "É");
  EXPECT_EQ(slice("ÉTÉ", 3, 2), "");
  EXPECT_EQ(slice("ÉTÉ", 99, 2), "");
  EXPECT_EQ(slice("ÉTÉ", 0, 0), "");
  // A count of npos means the rest of the string. Since 1 + npos wraps round to 0, the end cannot
  // be found by plainly adding start and count.
  EXPECT_EQ(slice("ÉTÉ", 1, std::string::npos), "TÉ");
}

// Cutting a whole word in one pass gives what cutting it slice by slice gives.
TEST(Utf8Test, ChunksAreTheSlicesOfTheWholeString) {
  // The row with \xFF is joined from two literals because a hex escape would swallow the "B" after
  // it. It reads as four code points: A, U+FFFD, B, U+FFFD.
  const std::string words[] = {"",
                               "A",
                               "APPLE",
                               "TREE",
                               "ПРИВЕТ",
                               "ÉCOLE",
                               "a\U0001F600b",
                               std::string("A\xFF") + "B\xD0",
                               std::string(1001, 'X')};
  for (const std::string& w : words) {
    for (std::size_t size : {1u, 2u, 3u}) {
      std::vector<std::string> expected;
      // An empty word never enters this loop, so chunks() must return no pieces for it, not one
      // empty piece. For 1001 letters by 2 it makes 501 pieces, the last a single X.
      for (std::size_t start = 0; start < length(w); start += size)
        expected.push_back(slice(w, start, size));
      EXPECT_EQ(chunks(w, size), expected) << w.substr(0, 20) << " by " << size;
    }
  }
  EXPECT_EQ(chunks("APPLE", 2), (std::vector<std::string>{"AP", "PL", "E"}));
  // Size 0 is checked apart because the loop above would never advance with it.
  EXPECT_TRUE(chunks("APPLE", 0).empty());
}

TEST(Utf8Test, InvalidBytesReadAsReplacementCharacters) {
  struct Case {
    std::string bytes;
    std::u32string codePoints;
  };
  // clang-format off
  const Case cases[] = {
      {"\xFF", U"\uFFFD"},
      {"a\x80" "b", U"a\uFFFDb"},          // stray continuation byte
      {"\xD0" "A", U"\uFFFDA"},            // lead byte without its continuation
      {"\xD0\x94\xD0", U"\u0414\uFFFD"},   // cut off at the end
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), c.codePoints) << c.bytes;

  // An overlong "/" must not come out as a slash.
  EXPECT_EQ(decode("\xC0\xAF").find(U'/'), std::u32string::npos);

  // Functions that work on code points see the same replacements: the bad byte counts as one
  // character and comes back out as the three bytes of U+FFFD.
  EXPECT_EQ(length("a\xFF"
                   "b"),
            3u);
  EXPECT_EQ(upper("a\xFF"), "A\uFFFD");
  EXPECT_EQ(slice("\xFF\xFE"
                  "ab",
                  1, 2),
            "\uFFFDa");
}

TEST(Utf8Test, EncodeRoundTripsAndReplacesWhatIsNotACodePoint) {
  const std::string text = "Ébène дом ß \U0001F600 \u3000";
  EXPECT_EQ(encode(decode(text)), text);
  EXPECT_EQ(encode(U"a\xD800"
                   "b"),
            "a\uFFFDb");
  // 0x110000 is one past the last code point. A \U escape cannot name it, so the string is built
  // from the number.
  EXPECT_EQ(encode(std::u32string(1, char32_t{0x110000})), "\uFFFD");
  // NUL is an ordinary code point here. The expected string is built by length, since a "\0"
  // literal would compare as empty.
  EXPECT_EQ(encode(std::u32string(1, U'\0')), std::string(1, '\0'));
}

TEST(Utf8Test, ContainsIsExactAndCaseSensitive) {
  EXPECT_TRUE(contains("ПРИВЕТ", "ИВ"));
  EXPECT_FALSE(contains("ПРИВЕТ", "ив"));
  EXPECT_TRUE(contains("e:été", "e:"));
  EXPECT_FALSE(contains("ÉTÉ", "été"));
}

// The search goes on behind the text just put in. With "ab" and "a" to "aa", starting over from
// the front would find a new "a" each time and never end.
TEST(Utf8Test, ReplaceAllReplacesEveryOccurrence) {
  struct Case {
    const char* s;
    const char* from;
    const char* to;
    const char* result;
  };
  const Case cases[] = {
      {"a-b-c-", "-", "+", "a+b+c+"},
      {"ДОМ ДОМ ДОМ", "ДОМ", "дом", "дом дом дом"},
      {"aaaa", "aa", "b", "bb"},  // left to right, no overlaps
      {"ab", "a", "aa", "aab"},   // the replacement is not searched again
      {"line\r\nline\r\n", "\r", "", "line\nline\n"},
      {"nothing here", "x", "y", "nothing here"},
      {"keep", "", "x", "keep"},  // an empty pattern changes nothing
      {"", "a", "b", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(replaceAll(c.s, c.from, c.to), c.result) << c.s;
}

// N separators give N + 1 pieces, so a text that ends in a line feed yields an empty last piece,
// and an empty text yields one empty piece. The separator is matched as a whole string, however
// many bytes it has.
TEST(Utf8Test, SplitKeepsEmptyPieces) {
  using Pieces = std::vector<std::string>;
  EXPECT_EQ(split("a,,b", ","), (Pieces{"a", "", "b"}));
  EXPECT_EQ(split(",a,", ","), (Pieces{"", "a", ""}));
  EXPECT_EQ(split("", ","), (Pieces{""}));
  EXPECT_EQ(split("word", ","), (Pieces{"word"}));
  EXPECT_EQ(split("one\ntwo\n", "\n"), (Pieces{"one", "two", ""}));
  EXPECT_EQ(split("en::дом::ДОМ", "::"), (Pieces{"en", "дом", "ДОМ"}));
  EXPECT_EQ(split("дом·кот", "·"), (Pieces{"дом", "кот"}));
}

}  // namespace
