/*
 * Uses the More panel as a player would: opens, taps, drags, closes and reopens it, and checks
 * tiles, icons, links and layout. The first two tests run on the built-in sample catalogue, the
 * others on files from the fixture's loopback server. Those serve their files first, then start
 * the app and tap More. A window size has to be set before the start, because the player is built
 * from it.
 */
#include "more_apps/publisher_fixture.h"

namespace chimewood::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Panel = PublisherTest;

TEST(SampleCatalogue, FillsThePanelAtFirstLaunchAndEveryTileCanBeReached) {
    // promotionAlone sets up no publisher, and without one the app falls back on its sample
    // catalogue.
    Player player(promotionAlone());
    player.wait(0.5f);
    ASSERT_EQ(loader().getNumberOfMoreAppCount(), 6);
    tapMore();
    player.wait(0.5f);

    EXPECT_THAT(tileNames(), testing::Each(testing::StartsWith("Sample ")));
    for (const auto& tile : tiles()) EXPECT_THAT(tile->gameImage->sprite->file, testing::Not(IsEmpty()));

    player.tap(tiles().front()->object());
    // The first tile is tapped before the drag, while it is still in view. The drag then brings
    // the end of the row into the canvas, which is checked before the last tile is tapped.
    player.drag({5, 0}, {-5, 0});
    player.wait(1);
    EXPECT_LT(tiles().back()->btn->bounds().max.x, kCanvas.max.x);
    player.tap(tiles().back()->object());
    // Two taps give two links, so the drag between them was not taken for a tap.
    EXPECT_THAT(player.events().links, ElementsAre("https://example.com/apps/farm?from=panel",
                                                   "https://example.com/apps/dinosaurs?from=panel"));
}

TEST(SampleCatalogue, IsOutOfReachWhileTheNetworkIsOff) {
    auto options = promotionAlone();
    options.offline = true;
    Player player(options);
    player.wait(0.5f);
    EXPECT_EQ(loader().getNumberOfMoreAppCount(), 0);

    // The background load has already failed by now. With the network back, the next tap has to
    // load everything from the beginning.
    player.app().services().forceNetwork(true);
    tapMore();
    EXPECT_TRUE(player.waitUntil([] { return tiles().count() == 6; }));
}

TEST_F(Panel, LoadsUnseenThenOpensClosesAndReopensWithoutAskingAgain) {
    publish({"a"});
    startAndLoad();
    EXPECT_FALSE(isPanelOpen() || isSpinning());
    // The loaded panel has to outlive the change of scene.
    scenes::load("Game");
    player->step();
    // Kept to show at the end that the panel opened twice is one and the same object.
    const Ref<KestroMoreApp> first = KestroMoreApp::instance;

    player->takeEvents();
    openPanel();
    waitForIcons();
    EXPECT_TRUE(DataManager::instance->isMoreAppOpen);
    // The open panel covers the scene's large button, and closing it must free the button again.
    EXPECT_FALSE(player->canTap("Game"));
    player->tap("App");
    EXPECT_THAT(player->events().links, ElementsAre("https://example.com/tile/a"));

    player->tap("Close");
    EXPECT_FALSE(DataManager::instance->isMoreAppOpen);
    EXPECT_TRUE(player->canTap("Game"));
    // Closing the panel brings up an ad, which the next opening has to take away.
    EXPECT_TRUE(player->waitUntil([] { return !drive::shownAds().empty(); }));

    openPanel();
    EXPECT_TRUE(drive::shownAds().empty());
    EXPECT_TRUE(isPanelOpen() && DataManager::instance->isMoreAppOpen);
    // The layout is created at the first opening only; the second adds just an open event.
    EXPECT_THAT(events(), ElementsAre("MoreAppLayoutCreated", "MoreAppLayoutOpen", "MoreAppIconClick",
                                      "MoreAppLayoutClosed", "MoreAppLayoutOpen"));
    EXPECT_THAT(scenes::all().getAll<KestroMoreApp>(), ElementsAre(first));
    EXPECT_THAT(tileNames(), ElementsAre("a"));
    // The four requests are the probe, two files and one icon, so reopening has asked for nothing.
    EXPECT_THAT(server.requests(), testing::SizeIs(4));
}

TEST_F(Panel, TheBackKeyHidesTheSpinnerWhileTheFetchGoesOn) {
    publish({"a"});
    // Holding back the account's list keeps the load unfinished and the spinner on the screen.
    server.serveHeld(kStoredAccount, account({"a"}));
    start();
    scenes::load("Game");
    player->step();
    tapMore();
    runUntil([&] { return requestsFor(kStoredAccount) == 1; });
    EXPECT_FALSE(player->canTap("Game"));

    player->app().back();
    player->step();
    EXPECT_TRUE(player->canTap("Game"));

    // The key hid only the spinner. Once the answer is let through, the same load goes on to open
    // the panel without another tap.
    server.release();
    runUntil(isPanelOpen);
}

TEST_F(Panel, OpensTheStoreInsteadWhenSwitchedOff) {
    publish({"a"});
    startAndLoad();
    // The switch is turned after a complete load, so it has to be looked at when More is tapped,
    // and not only when loading.
    FirebaseInit::instance->loadNativeMoreApp = 0;
    openPanel();
    EXPECT_FALSE(isPanelOpen());
    EXPECT_THAT(player->events().links, ElementsAre(kDeveloperPage));
}

TEST_F(Panel, TriesTheServerOnceForAnUnusableIconAndTheStoreAgainAtEachOpening) {
    publish({"a", "b", "c", "d"});
    // One row of 30,000 pixels makes a small file but a picture too wide to use, so it has to be
    // refused for its dimensions.
    const desktop::Surface vast(SDL_CreateRGBSurfaceWithFormat(0, 30'000, 1, 32, SDL_PIXELFORMAT_RGBA32));
    server.serve(storeIcon("a"), "", 404);
    // A PNG begins with 33 bytes of signature and header, so a cut after 45 leaves a readable size
    // but not the picture.
    server.serve(storeIcon("b"), iconOf("b").substr(0, 45));
    server.serve(storeIcon("c"), desktop::encodePng(*vast));
    server.serve(storeIcon("d"), "<html>");
    for (const char* package : {"a", "b", "c"}) server.serve(serverIcon(package), iconOf(package));
    start();
    openPanel();
    waitForIcons();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tiles()[i]->gameImage->sprite->file, iconOf(tileNames()[i])) << i;
    EXPECT_EQ(tiles()[3]->gameImage->sprite, sprite("more_apps/no_icon"));

    player->tap("Close");
    openPanel();
    waitForIcons();
    // The icon of "a" was already there at the second opening, so the store is not asked again.
    // For "d" the store is asked once per opening, but the server only the first time.
    EXPECT_EQ(requestsFor(storeIcon("a")), 1);
    EXPECT_EQ(requestsFor(storeIcon("d")), 2);
    EXPECT_EQ(requestsFor(serverIcon("d")), 1);
}

TEST_F(Panel, FetchesAnIconAgainIfItWasClosedOnTheRequest) {
    publish({"a"});
    server.serveHeld(storeIcon("a"), iconOf("a"));
    start();
    openPanel();
    // openPanel does not wait for icons, so the panel closes here with its icon still held back.
    // The answer is let through only after that.
    player->tap("Close");
    server.release();

    openPanel();
    waitForIcons();
    EXPECT_EQ(tiles()[0]->gameImage->sprite->file, iconOf("a"));
}

TEST_F(Panel, NeitherFetchesNorOpensLocalFiles) {
    // The size ending "=s200" is added to an icon's link. The question mark would turn it into a
    // query and leave the path of an existing file intact.
    const Json hostile{{"UTM_Link", "file:///etc/passwd"}, {"Icon_Link_Playstore", "file:///etc/passwd?"}};
    publish({"a"});
    server.serve(kStoredCatalogue, catalogue({record("own"), record("a", hostile)}));
    start();
    openPanel();
    waitForIcons();
    player->tap("App");
    EXPECT_TRUE(player->logged("Refused to fetch"));
    // The click was recorded, so the tap did reach the tile and the missing link is due to a
    // refusal.
    EXPECT_THAT(events(), testing::Contains("MoreAppIconClick"));
    EXPECT_THAT(player->events().links, IsEmpty());
}

/// A long row begins at the left edge of what is seen and scrolls as far as its right edge. A short one is centred.
void expectRowBetweenTheEdges(Player& player, bool scrolls) {
    const Rect seen = camera::view();
    // Measured anew at each call, since dragging moves the tiles.
    const auto row = [] { return Rect{tiles().front()->btn->bounds().min, tiles().back()->btn->bounds().max}; };
    const Rect before = row();
    if (scrolls) {
        EXPECT_THAT(before.min.x - seen.min.x, testing::AllOf(testing::Gt(0), testing::Lt(0.5f)));
    } else {
        // A centred row leaves equal gaps on both sides.
        EXPECT_NEAR(before.min.x - seen.min.x, seen.max.x - before.max.x, 0.01f);
        EXPECT_GT(before.min.x, seen.min.x);
    }
    // Each drag runs nearly the whole width of the view, and three of them take the longest row
    // here to its end. The wait lets the scrolling settle before measuring.
    for (int drag = 0; drag < 3; ++drag) player.drag({seen.max.x - 1, 0}, {seen.min.x + 1, 0});
    player.wait(2);
    if (scrolls) {
        EXPECT_THAT(seen.max.x - row().max.x, testing::AllOf(testing::Gt(0), testing::Lt(0.5f)));
    } else {
        EXPECT_EQ(row().min.x, before.min.x) << "a row that fits has scrolled";
    }
}

// A window's size, the number of tiles to put in it, and whether they are too many to fit.
struct Row {
    int width;
    int height;
    int apps;
    bool scrolls;
};

class PanelInAnyWindow : public PublisherTest, public testing::WithParamInterface<Row> {
protected:
    void openWith(int apps) {
        Texts packages;
        // Packages are named by single letters, so five apps are "a" to "e". The fixture's icons
        // differ by first letter, so each app has its own.
        for (char name = 'a'; name < 'a' + apps; ++name) packages.emplace_back(1, name);
        publish(packages);
        start();
        openPanel();
        ASSERT_EQ(tiles().count(), apps);
    }
};

TEST_P(PanelInAnyWindow, LaysTheRowBetweenTheEdgesOfWhatIsSeen) {
    const auto [width, height, apps, scrolls] = GetParam();
    window = {.width = width, .height = height};
    openWith(apps);
    expectRowBetweenTheEdges(*player, scrolls);
}

// The window's shape decides, not the number of apps alone: five overflow at 1024 by 768 but fit
// at 2400 by 1080.
INSTANTIATE_TEST_SUITE_P(, PanelInAnyWindow,
                         testing::Values(Row{1024, 768, 5, true}, Row{1366, 768, 4, false}, Row{1366, 768, 9, true},
                                         Row{2400, 1080, 5, false}, Row{2400, 1080, 9, true},
                                         Row{2800, 1080, 9, true}));

// Borrows openWith from the fixture but is not a parameterised test, so it must not call GetParam.
// The five tiles fit at first and have to become a scrolling row after the resize.
TEST_F(PanelInAnyWindow, LaysTheRowOutAgainWhenTheWindowChangesShape) {
    window = {.width = 2400, .height = 1080};
    openWith(5);
    player->app().runtime().resize({1024, 768});
    player->wait(0.1f);
    expectRowBetweenTheEdges(*player, true);
}

}  // namespace
}  // namespace chimewood::test
