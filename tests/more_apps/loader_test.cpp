/*
 * Follows the loading of two files, the catalogue of all apps and the account's list, from the
 * network probe to an open panel or to the store's page. Each file is sought in storage first and
 * then on the publisher's own server. The tests decide what the loopback server answers, then read
 * the result from its requests, the events, the opened links and the numbered log lines. Lines
 * beginning with 2 tell of the catalogue and those beginning with 3 of the account's list.
 */
#include "more_apps/publisher_fixture.h"

namespace chimewood::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Loader : public PublisherTest {
protected:
    /// Taps More, and expects the store's page in place of the panel, for the reason given.
    void expectFailure(std::string_view reason) {
        // The lists below are exact, so the events of earlier steps have to be cleared away first.
        player->takeEvents();
        openPanel();
        EXPECT_TRUE(player->logged(reason)) << reason;
        EXPECT_THAT(events(), ElementsAre("MoreAppLayoutClosed", "MoreAppAPIFailed", "MoreAppPlayStore"));
        EXPECT_THAT(player->events().links, ElementsAre(kDeveloperPage));
        EXPECT_FALSE(isPanelOpen());
        EXPECT_EQ(loader().getNumberOfMoreAppCount(), 0);
    }
};

TEST_F(Loader, GoesFromTheProbeToAnOpenPanelWithIcons) {
    publish({"a", "b"});
    start();
    openPanel();
    waitForIcons();

    EXPECT_TRUE(isPanelOpen());
    EXPECT_THAT(events(), ElementsAre("MoreAppAPISuccess", "MoreAppLayoutCreated", "MoreAppLayoutOpen"));
    // Five requests are the whole load: the probe, two files and two icons. No file is asked for
    // under the server's paths, because storage had both.
    EXPECT_THAT(server.requests(),
                testing::UnorderedElementsAre("/", kStoredCatalogue, kStoredAccount, storeIcon("a"), storeIcon("b")));
    ASSERT_THAT(tileNames(), ElementsAre("a", "b"));
    EXPECT_EQ(tiles()[0]->gameImage->sprite->file, iconOf("a"));
    EXPECT_EQ(tiles()[1]->gameImage->sprite->file, iconOf("b"));
    EXPECT_EQ(KestroMoreApp::instance->ImageBG->color, Color::hex(0xff8000));
    EXPECT_EQ(tiles()[1]->btnTint->color, Color::hex(0xff8000));
}

TEST_F(Loader, TurnsToTheServerWhenStorageHasNoFile) {
    // Both files exist on the server only. The account lists just "a", so the own record in the
    // catalogue is read but not shown.
    server.serve(kServerCatalogue, catalogue({record("own"), record("a")}));
    server.serve(kServerAccount, account({"a"}));
    start();
    openPanel();

    EXPECT_THAT(tileNames(), ElementsAre("a"));
    for (const char* stage : {"2-3 ->", "2-4 ->", "3-3 ->"}) EXPECT_TRUE(player->logged(stage)) << stage;
}

TEST_F(Loader, AsksTheServerOnlyOnceWhenStorageGivesNoAddress) {
    MoreAppsConstants::firebaseStorateURL = "";
    // Only the catalogue is served. The account's list is missing, and that is where the load
    // fails.
    server.serve(kServerCatalogue, catalogue({record("own"), record("a")}));
    start();
    expectFailure("3-5 ->");

    // The catalogue did load, and its flag stays set although the load as a whole has failed.
    EXPECT_TRUE(loader().AllAppLoaded);
    EXPECT_THAT(server.requests(), testing::UnorderedElementsAre("/", kServerCatalogue, kServerAccount));
    EXPECT_TRUE(player->logged("2-2 ->") && player->logged("3-2 ->"));
    // This line appears when the list is sought on the server after storage has failed, as in the
    // test before. Here the server was the first place asked, so a second request would only
    // repeat the first.
    EXPECT_FALSE(player->logged("3-3 ->"));
}

TEST_F(Loader, OpensTheStoreWhenBothPlacesFailAndStartsOverAtTheNextTap) {
    start();
    expectFailure("4-1 -> API failed");
    EXPECT_THAT(server.requests(),
                testing::UnorderedElementsAre("/", kStoredCatalogue, kServerCatalogue, kStoredAccount, kServerAccount));
    // This Ref turns false when its object is destroyed, which shows further down that the next
    // tap replaced the failed panel instead of reopening it.
    const Ref<KestroMoreApp> failed = KestroMoreApp::instance;

    publish({"a"});
    openPanel();
    EXPECT_FALSE(failed);
    // The new load begins with a probe of its own, so the probe page has been asked for twice.
    EXPECT_EQ(requestsFor("/"), 2);
    EXPECT_THAT(tileNames(), ElementsAre("a"));
}

TEST_F(Loader, AsksForNoFileWhenTheProbeFails) {
    // The files are there to be had, so it is the failed probe alone that keeps them from being
    // requested.
    publish({"a"});
    server.serve("/", "", 503);
    start();
    openPanel();
    EXPECT_THAT(server.requests(), ElementsAre("/"));
    EXPECT_THAT(events(), ElementsAre("MoreAppPlayStore", "MoreAppNoInternet"));
    // Taking the events also clears them, so the second tap below is judged by itself.
    EXPECT_THAT(player->takeEvents().links, ElementsAre(kDeveloperPage));

    MoreAppsConstants::RedirectToPlayStore = false;
    openPanel();
    EXPECT_THAT(events(), ElementsAre("MoreAppNoInternet"));
    EXPECT_THAT(player->events().links, IsEmpty());
}

TEST_F(Loader, OpensNoStorePageForAFailureInTheBackground) {
    startAndLoad();
    // The load has failed in the same way as one begun by a tap, but nobody is waiting for a
    // panel, so no page may open.
    EXPECT_TRUE(player->logged("4-1 -> API failed"));
    EXPECT_THAT(player->events().links, IsEmpty());
}

TEST_F(Loader, OpensNoEmptyLinkForAnUnknownAccount) {
    MoreAppsConstants::AccountName = "Nobody";
    // Both files are in order, so only the unknown account name can keep the panel shut.
    publish({"a"});
    start();
    openPanel();
    EXPECT_FALSE(isPanelOpen());
    EXPECT_THAT(player->events().links, IsEmpty());
}

TEST_F(Loader, ReportsEveryKindOfUnusableFile) {
    const std::string apps = catalogue({record("own"), record("a")});
    const std::string listing = account({"a"});
    // A parser that called itself for each bracket could run out of stack at a depth of 200,000.
    // The file has to be reported like any other broken one.
    const auto nested = [](const std::string& key) {
        return "{\"" + key + "\":" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    };
    // The padding alone is as long as the largest answer allowed, so any file with it added is
    // over the limit. Spaces after the end leave the JSON valid, so size is the only ground for
    // refusal.
    const std::string padding(desktop::WebLimits{}.maxBytes, ' ');
    // Takes raw text, since account() can write only well-formed entries.
    const auto listingOf = [](const std::string& entries) {
        return R"({"MoreAppsIbrelDrelk": [{"own": [)" + entries + "]}]}";
    };
    // Each case spoils one of the two files and names the log line that must tell of it, while the
    // other file stays good. The age of 1 << 32 would become 0 if cut to 32 bits and so pass for a
    // very low age; it has to be refused instead.
    const struct {
        const char* what;
        const char* path;
        std::string body;
        const char* reason;
    } cases[] = {
        {"empty", kStoredCatalogue, "", "2-8 ->"},
        {"truncated", kStoredCatalogue, apps.substr(0, apps.size() - 9), "2-8 ->"},
        {"a list for a root", kStoredCatalogue, "[]", "2-8 ->"},
        {"text for a number", kStoredCatalogue, catalogue({record("own", {{"Age", "5"}})}), "2-8 ->"},
        {"a number for text", kStoredCatalogue, catalogue({record("own", {{"AppName", 5}})}), "2-8 ->"},
        {"an age that would wrap", kStoredCatalogue, catalogue({record("own", {{"Age", 1LL << 32}})}), "2-8 ->"},
        {"deeply nested", kStoredCatalogue, nested("AllAppsTavorin"), "2-8 ->"},
        {"oversized", kStoredCatalogue, apps + padding, "2-5 ->"},
        {"without this app", kStoredCatalogue, catalogue({record("a")}), "Does not contain current package"},
        {"this app unnumbered", kStoredCatalogue, catalogue({record("own", {{"App_ID", 0}})}), "App Id  :  0"},
        {"truncated", kStoredAccount, listing.substr(0, listing.size() - 2), "3-7 -> Error"},
        {"another account's", kStoredAccount, R"({"MoreAppsTavorin": []})", "3-7 -> Error"},
        {"a number for a name", kStoredAccount, listingOf(R"({"bundle_name": "a"}, {"bundle_name": 1})"), "3-8 ->"},
        {"text for an entry", kStoredAccount, listingOf(R"({"bundle_name": "a"}, "b")"), "3-8 ->"},
        {"deeply nested", kStoredAccount, nested("MoreAppsIbrelDrelk"), "3-7 -> Error"},
        {"oversized", kStoredAccount, listing + padding, "3-5 ->"},
        {"nothing listed", kStoredAccount, account({}), "3-8 ->"},
    };
    start();
    for (const auto& bad : cases) {
        SCOPED_TRACE(fmt::format("{}: {}", bad.path, bad.what));
        // Puts both good files back after the case before. It must come before the bad file is
        // served, or it would overwrite it.
        publish({"a"});
        server.serve(bad.path, bad.body);
        expectFailure(bad.reason);
    }
}

TEST_F(Loader, CollectsThisAppsEntriesUpToOneWithoutAName) {
    publish({"a", "b", "c", "d"});
    // The rival's "d" is passed over, "b" is taken from the first group and "a" from the second.
    // The entry without a bundle_name then ends the collecting, so "c" is not reached. Unknown
    // keys such as "note" do no harm.
    server.serve(kStoredAccount, R"({"Other": 1, "MoreAppsIbrelDrelk": [
        {"rival": [{"bundle_name": "d"}], "own": [{"bundle_name": "b", "note": "new"}]},
        {"own": [{"bundle_name": "a"}, {"name": "d"}, {"bundle_name": "c"}]}]})");
    startAndLoad();
    EXPECT_THAT(loader().PackageToShow, ElementsAre("b", "a"));
    // The break is logged, yet what was collected before it still counts.
    EXPECT_TRUE(player->logged("3-7 -> Error"));
    EXPECT_EQ(loader().getNumberOfMoreAppCount(), 2);
}

TEST_F(Loader, CanBeReplacedAtAnyStageAndClosedWithRequestsInFlight) {
    publish({"a"});
    // The catalogue's answer is never completed, so no load in this test can finish.
    server.serveHeld(kStoredCatalogue, catalogue({record("own"), record("a")}));
    start();
    // Each round lets a load get as far as the stage named. The tap of the next round then starts
    // a new panel while that load is still unfinished.
    for (const char* stage : {"0-0 ->", "2-0 ->", "2-1 ->", "3-7 ->"}) {
        player->takeEvents();
        tapMore();
        runUntil([&] { return player->logged(stage); });
        // A storage lookup is answered before a new panel could start, so this one has to go sooner.
        if (std::string_view(stage) == "2-0 ->") destroy(loader().object());
    }
    EXPECT_EQ(scenes::all().getAll<KestroMoreApp>().count(), 1);
    // The account's list has ended and the catalogue has not, so one of two is counted. An answer
    // meant for a replaced panel must not be added here.
    EXPECT_EQ(loader().CheckEndBlockCount, 1);

    // The server never finishes its answer, so an app that waited would do so until the request's time limit.
    runUntil([&] { return requestsFor(kStoredCatalogue) > 0; });
    const auto began = std::chrono::steady_clock::now();
    player.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - began, desktop::WebLimits{}.time / 2);
}

}  // namespace
}  // namespace chimewood::test
