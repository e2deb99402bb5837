/*
 * Checks which market links become web addresses of the same store page. Each case gives a link
 * and either the exact address expected or nullopt, which means the link is not rewritten.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/StoreLinks.h"

namespace {

// An identifier needs at least two parts joined by dots, each starting with a letter and going on
// with ASCII letters, digits or underscores: "com.Maker_2.game9" passes with its capitals kept,
// "org.9game" does not. The text before the identifier must match exactly, capitals included, and
// nothing may follow the identifier, not even another parameter.
TEST(StoreLinksTest, RewritesOnlyAStorePageWithAnApplicationIdentifier) {
  struct Case {
    std::string link;
    std::optional<std::string> web;
  };
  const std::vector<Case> cases{
      {"market://details?id=org.wordslice.game",
       "https://play.google.com/store/apps/details?id=org.wordslice.game"},
      {"market://details?id=com.Maker_2.game9",
       "https://play.google.com/store/apps/details?id=com.Maker_2.game9"},
      // Not that form: left as it is.
      {"market://search?q=pub:Wordslice", std::nullopt},
      {"https://play.google.com/store/apps/details?id=org.wordslice.game", std::nullopt},
      {"market://details?id=org.wordslice.game&referrer=x", std::nullopt},
      {"market://details?q=org.wordslice.game", std::nullopt},
      {"MARKET://details?id=org.wordslice.game", std::nullopt},
      // An id that no application has, or that would change the address.
      {"market://details?id=", std::nullopt},
      {"market://details?id=wordslice", std::nullopt},
      {"market://details?id=org..game", std::nullopt},
      {"market://details?id=.org.game", std::nullopt},
      {"market://details?id=org.game.", std::nullopt},
      {"market://details?id=org.9game", std::nullopt},
      {"market://details?id=org._game", std::nullopt},
      {"market://details?id=org.game/../../evil", std::nullopt},
      {"market://details?id=org.game#x", std::nullopt},
      {"market://details?id=org.game%20x", std::nullopt},
      {"market://details?id=org.game x", std::nullopt},
      {"market://details?id=org.gäme", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::storePageOnTheWeb(c.link), c.web) << c.link;
}

}  // namespace
