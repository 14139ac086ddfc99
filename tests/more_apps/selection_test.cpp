/*
 * Checks which apps the loader chooses from the catalogue and the account's list, in what order,
 * and which colour it takes from the own record. One running app goes through all the cases of a
 * test. Each case serves its files, opens the panel, reads the loader and destroys it, so that the
 * next tap loads anew and does not reopen the old panel.
 */
#include "more_apps/publisher_fixture.h"

namespace chimewood::test {
namespace {

using Selection = PublisherTest;

TEST_F(Selection, FollowsItsRules) {
    const Json own = record("own"), a = record("a"), b = record("b"), c = record("c");
    const Json forKids = record("own", {{"IsCoppa", "YES"}});
    // Records are given in catalogue order, while the choice follows the account's list. With an
    // own age of 5, an app of age 6 drops out and one whose age is null stays. In a children's app
    // "yes" does not count as "YES". Two listed names make two slots, so when "a" has two records
    // they fill both and "b" is left out.
    const struct {
        const char* rule;
        std::vector<Json> records;
        Texts listed;
        Texts chosen;
    } cases[] = {
        {"the account's order", {c, a, own, b}, {"a", "b", "c"}, {"a", "b", "c"}},
        {"listed twice, chosen twice", {own, a, b}, {"a", "b", "a"}, {"a", "b", "a"}},
        {"this app is like any other", {own}, {"own"}, {"own"}},
        {"no record or no link", {own, record("a", {{"UTM_Link", ""}}), c}, {"a", "b", "c"}, {"c"}},
        {"up to the own age",
         {own, record("a", {{"Age", 6}}), b, record("c", {{"Age", nullptr}})},
         {"a", "b", "c"},
         {"b", "c"}},
        {"a children's app promotes only its like",
         {forKids, a, record("b", {{"IsCoppa", "yes"}}), record("c", {{"IsCoppa", "YES"}}),
          record("d", {{"IsCoppa", "YES"}, {"Age", 6}})},
         {"a", "b", "c", "d"},
         {"c"}},
        {"the last own record holds",
         {forKids, a, record("b", {{"Age", 9}}), record("own", {{"Age", 9}})},
         {"a", "b"},
         {"a", "b"}},
        {"no more than there are slots",
         {own, a, record("a", {{"AppName", "a again"}}), b},
         {"a", "b"},
         {"a", "a again"}},
        {"choosing nothing is no failure", {own}, {"a"}, {}},
    };
    start();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.rule);
        server.serve(kStoredCatalogue, catalogue(row.records));
        server.serve(kStoredAccount, account(row.listed));
        openPanel();

        // A choice of no apps still opens the panel, only without tiles.
        EXPECT_TRUE(isPanelOpen());
        EXPECT_EQ(tileNames(), row.chosen);
        const int count = loader().getNumberOfMoreAppCount();
        EXPECT_EQ(count, std::ssize(row.chosen));
        // These are the nearest indexes outside both ends. The four texts joined are empty only if
        // every getter returns an empty one.
        for (const int outside : {-1, count}) {
            EXPECT_EQ(loader().getIconName(outside) + loader().getIconLink(outside) +
                          loader().getIconLink_PlayStore(outside) + loader().getUtmIconAdLink(outside),
                      "");
        }
        destroy(loader().object());
    }
}

TEST_F(Selection, TakesTheColourFromTheOwnRecordOrElseBlack) {
    // Six hex digits in either case give an opaque colour. Two more give the alpha: 0x33 is 51,
    // and 51 / 255 = 0.2. No code, a missing "#", a wrong digit or seven digits all give black.
    const std::pair<const char*, Color> cases[] = {
        {"#00Ff80", Color::hex(0x00ff80)},
        {"#00ff8033", Color::hex(0x00ff80).withAlpha(0.2f)},
        {"", kBlack},
        {"000ff80", kBlack},
        {"#00ff8g", kBlack},
        {"#00ff803", kBlack},
    };
    publish({"a"});
    start();
    for (const auto& [code, colour] : cases) {
        server.serve(kStoredCatalogue, catalogue({record("own", {{"ColorCode", code}}), record("a")}));
        openPanel();
        EXPECT_EQ(loader().Maincolor, colour) << code;
        destroy(loader().object());
    }
}

}  // namespace
}  // namespace chimewood::test
