/*
 * Checks the loading overlay from launch to scene change, for levels already installed, levels
 * whose pack must be downloaded, and names that lead nowhere. A launch shows the overlay, holds
 * the new scene for about four seconds and then activates it. The overlay then removes itself or,
 * for a level from a pack, stays until the level's content is ready. The download tests run
 * against a local server, so they poll with steps instead of relying on fixed waits.
 */
#include "core/core_fixture.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"

namespace chimewood::test {
namespace {

using Level = Constants::WhichLevel;
using StaticAd = GoogleAds::StaticAdType;

// Valid only while an overlay is up, so launch first and don't call this after it has closed.
LoadingNextScene& overlay() {
    return LoadingNextScene::instance;
}

TEST(Loading, ALevelWithoutAPackTakesFourSecondsWithAnInterstitialHalfWay) {
    Player player(coreAlone());
    LoadingNextScene::launch(Level::MusicalInstrument);
    // The waits bracket each moment: 1.9 and 2.1 s surround the interstitial, 3.9 and 4.2 s the
    // scene change.
    player.wait(1.9f);
    EXPECT_EQ(ads().CurrentStaticAd, StaticAd::RECT_BANNER);
    EXPECT_TRUE(data().checkBackTouch());
    EXPECT_FALSE(player.canTap("Close"));
    EXPECT_FALSE(player.logged("Showing interstitial ad."));

    player.wait(0.2f);
    EXPECT_TRUE(player.logged("Showing interstitial ad."));
    player.wait(1.8f);
    EXPECT_EQ(scenes::activeName(), "Boot");
    EXPECT_NEAR(overlay().slider->value(), 100, 1);

    player.wait(0.3f);
    EXPECT_EQ(scenes::activeName(), "MusicalInstrument");
    EXPECT_FALSE(LoadingNextScene::instance);
    EXPECT_EQ(ads().CurrentStaticAd, StaticAd::NORMAL_BANNER);
}

TEST(Loading, ALevelFromAPackKeepsTheOverlayUpForItsContentLoaderDespiteADuplicate) {
    Player player(coreAlone());
    LoadingNextScene::launch(Level::SwapBell);
    player.wait(1);
    const Ref<LoadingNextScene> first = overlay();
    // The second launch comes while the first is still loading. It must change neither the target
    // scene nor the instance, which is why CardMatch never becomes active.
    LoadingNextScene::launch(Level::CardMatch);
    player.wait(5);

    EXPECT_EQ(scenes::activeName(), "SwapBell");
    ASSERT_TRUE(first);
    EXPECT_EQ(LoadingNextScene::instance, first);
    // Stands in for the level's content loader, which dismisses the overlay; doing so also resets
    // isAssetPack.
    first->destoryGOBJ();
    EXPECT_FALSE(LoadingNextScene::isAssetPack);
}

TEST(Loading, ClosingAbandonsTheHeldLoad) {
    Player player(coreAlone());
    LoadingNextScene::launch(Level::SwapBell);
    player.wait(3);
    // Closing at 3 s comes before the held scene would be activated. The long wait shows that it
    // doesn't arrive later, and the count of one that no half-loaded scene remains.
    overlay().close();
    player.wait(10);
    EXPECT_EQ(scenes::activeName(), "Boot");
    EXPECT_EQ(scenes::loadedCount(), 1);
    EXPECT_EQ(ads().CurrentStaticAd, StaticAd::NORMAL_BANNER);
}

TEST(Loading, AnEmptyOrUnknownSceneOffersTheWayOutAtOnce) {
    Player player(coreAlone());
    for (const char* name : {"", "Nowhere", "MORE_APPS"}) {
        LoadingNextScene::launch(name);
        player.wait(0.6f);
        ASSERT_TRUE(player.canTap("Close")) << name;
        player.tap("Close");
        EXPECT_FALSE(LoadingNextScene::instance);
    }
}

/// The app with only its base pack, and a server for the others.
struct Downloading : testing::Test {
    drive::Driver::Options options() {
        // Only the base pack is linked in, so any other pack is absent locally and has to come
        // from the server.
        std::filesystem::create_symlink(installedPacksDir() / "base.zip", installed / "base.zip");
        drive::Driver::Options options = coreAlone();
        options.app.packsDir = installed.path();
        options.app.packsUrl = server.url("/");
        return options;
    }

    // Steps the player until the status begins with the given text. Only the start is compared
    // because progress may follow it, and the instance is tested first because there may be no
    // overlay yet.
    bool statusBecomes(std::string_view start) {
        return pollUntil([&] { player.step(); },
                         [&] { return LoadingNextScene::instance && overlay().Statuslabel->text.starts_with(start); });
    }

    const std::string path = "/MiniGame_Pack_2.zip";
    const std::string pack = readFile(installedPacksDir() / "MiniGame_Pack_2.zip");
    TempDir installed;
    LoopbackServer server;
    // Must stay the last member: options() reads the temporary directory and the server, which
    // have to be constructed before it.
    Player player{options()};
};

TEST_F(Downloading, ShowsItsProgressOffersAWayOutWhenSlowAndThenLoadsTheLevel) {
    server.serveHeld(path, pack);
    LoadingNextScene::launch(Level::SwapBell);
    ASSERT_TRUE(statusBecomes("Downloading Resources...! "));
    ASSERT_TRUE(pollUntil([&] { player.step(); }, [] { return overlay().slider->value() > 49; }));
    // The server holds back the rest of the pack, so the bar rests at 50 while the wait grows long
    // enough for the way out to appear.
    player.wait(21);
    EXPECT_NEAR(overlay().slider->value(), 50, 1);
    EXPECT_TRUE(player.canTap("Close"));

    server.release();
    ASSERT_TRUE(statusBecomes("Loading..."));
    // The four-second hold starts only after the download, so it is waited for in full here.
    player.wait(4.2f);
    EXPECT_EQ(scenes::activeName(), "SwapBell");
}

TEST_F(Downloading, EachFailureEndsInTheMessageAndLeavesNoPack) {
    // In turn: an error status, a connection that breaks off, and a complete transfer of an
    // archive lacking its last 30 bytes. A zip keeps its directory's end record there, so the
    // third case fails on the content and not on the transfer.
    const std::function<void()> failures[] = {
        [&] { server.serve(path, "", 404); },
        [&] { server.serveCutShort(path, pack); },
        [&] { server.serve(path, pack.substr(0, pack.size() - 30)); },
    };
    for (const auto& arrange : failures) {
        arrange();
        LoadingNextScene::launch(Level::SwapBell);
        ASSERT_TRUE(statusBecomes("Downloading Failed!"));
        player.wait(0.5f);
        player.tap("Close");
        EXPECT_EQ(scenes::activeName(), "Boot");
        EXPECT_EQ(scenes::loadedCount(), 1);
    }
    // One request for each failure means that none was retried.
    EXPECT_EQ(server.requests().size(), std::size(failures));
    EXPECT_FALSE(std::filesystem::exists(player.dataDir() / "packs"));
}

}  // namespace
}  // namespace chimewood::test
