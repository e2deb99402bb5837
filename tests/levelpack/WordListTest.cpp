/*
 * Checks how `wordsOf` picks one language's words out of a level's text, given a short key and a
 * long key. How many pieces the text makes decides where it is cut into lines; the text after a
 * key is then trimmed and upper-cased.
 */
#include <gtest/gtest.h>

#include "game/levelpack/WordList.h"

namespace {

using wordslice::wordsOf;
using Words = std::vector<std::string>;

// Eight lines in several languages, and what four of them read.
TEST(WordListTest, TheWorkedExample) {
  const std::string text =
      "e:house\nfr: maison.\nen:Green tea\nge:Haus\nr:дом\ne: door.\n\nwords of level one\n";
  // "ge:Haus" contains "e:" too, but a short key counts only at the start of a line, so HAUS is
  // not among the English words.
  EXPECT_EQ(wordsOf(text, "e:", "en:"), (Words{"HOUSE", "GREEN TEA", "DOOR"}));
  EXPECT_EQ(wordsOf(text, "f:", "fr:"), (Words{"MAISON"}));
  EXPECT_EQ(wordsOf(text, "r:", "ru:"), (Words{"ДОМ"})) << "fr: and pr: do not pass for r:";
  EXPECT_EQ(wordsOf(text, "g:", "ge:"), (Words{"HAUS"}));
}

TEST(WordListTest, EdgesOfTheLineRules) {
  struct Case {
    const char* what;
    std::string text;
    Words english;
  };
  // The "x" lines hold no key and only lift a text above six pieces. The empty piece after the
  // last line feed counts as well: the six lines of the second text make seven pieces, so it is
  // cut at line feeds.
  const std::vector<Case> cases{
      {"six pieces or fewer and no carriage return: one line", "e:a\ne:b\ne:c\n", {"A\nB\nC"}},
      {"CR LF with more than six pieces: cut at line feeds, the CR trimmed",
       "e:one\r\ne:two\r\nf:x\r\nf:y\r\nf:z\r\nf:w\r\n",
       {"ONE", "TWO"}},
      {"CR LF with six pieces or fewer: cut at carriage returns, later lines start with LF",
       "e:one\r\ne:two\r\nen:three\r\n",
       {"ONE", "THREE"}},
      {"a short key after a blank is not taken; a long key is, anywhere",
       " e:no\nsi en:\nyes en:\nx\nx\nx\nx\n",
       {"SI", "YES"}},
      {"a line of only its key gives an empty word",
       "e:\nen: . \ne:ok\ne:a\ne:b\ne:c\ne:d\n",
       {"", "", "OK", "A", "B", "C", "D"}},
      {"both keys on one line: the long-key step reads what the short-key step left",
       "e:cat en:cat\ne:cat\nx\nx\nx\nx\nx\n",
       {"CAT EN:CAT", "CAT CAT", "CAT"}},
      {"inner blanks stay; full stops and outer blanks go",
       "e:  ice . tea. \nx\nx\nx\nx\nx\nx\n",
       {"ICE  TEA"}},
      {"ß stays ß, accents and Cyrillic upper-case",
       "e:straße\ne:été\ne:ёлка\nx\nx\nx\nx\n",
       {"STRAßE", "ÉTÉ", "ЁЛКА"}},
  };
  for (const Case& c : cases) EXPECT_EQ(wordsOf(c.text, "e:", "en:"), c.english) << c.what;
}

}  // namespace
