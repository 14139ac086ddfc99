/*
 * Opens popups over running activities, taps them by pointer and checks what they leave behind. A
 * fixture brings up an activity, a provider call or a tap opens the popup, and the expectations
 * read shared game data, saved preferences, the destination scene and the recorded sounds. The
 * connection, the coins and the due ad carry over from step to step within a test, so the order of
 * steps matters.
 */
#include "shell/activity_fixture.h"
#include "shell/popups/coin_popups.h"

namespace chimewood::test {
namespace {

class Praise : public ActivityFixture {
protected:
    Praise() { enterMiniGame(); }

    int continued = 0;
    // The lambda counts through `this`, so it may run only while the fixture is alive.
    const Action carryOn = Action::unowned([this] { ++continued; });
};

// With an ad due, the action is held back until Continue. The second request finds no ad due and
// runs the action at once, which takes the count from 1 to 2.
TEST_F(Praise, IsTheAdBreakAndGoesUnseenUntilTheNextOne) {
    makeAdDue();
    askForPraise(carryOn);
    const AppreciationPopUpCS& popup = *AppreciationPopUpCS::instance;
    // A tap away from the button must not count as Continue.
    player.tap(Vec2{-6, -2});
    player.wait(1.1f);
    EXPECT_TRUE(data().checkBackTouch());
    EXPECT_EQ(continued, 0);
    // The last character of the sprite's name picks the voice clip, so a name ending in 3 calls
    // for voice/praise3.
    const char word = popup.AppreciationText->sprite->name.back();
    EXPECT_TRUE(player.heard(fmt::format("voice/praise{}", word)));

    player.tap("Continue");
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(isAdDue());
    EXPECT_FALSE(data().isAppreciationPopOpen);

    player.wait(0.5f);
    // Drops the sounds of the first popup, so that the check for silence below covers the second
    // request alone.
    player.takeEvents();
    const int objects = drive::objectCount();
    askForPraise(carryOn);
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(drive::objectCount(), objects);
    player.wait(1.5f);
    EXPECT_EQ(reports("AppreciationPopShow"), 0);
    EXPECT_THAT(player.events().sounds, testing::IsEmpty());
}

TEST_F(Praise, AnEarlyContinueSilencesTheVoiceAndNeedNotShowAnAd) {
    makeAdDue();
    provider().showAppreciationPopUp();
    AppreciationPopUpCS::instance->OpenPopup(false, true, carryOn);
    // Half a second is too early for the voice, which the test above expects by 1.1 seconds. The
    // second waited after Continue then passes that moment.
    player.wait(0.5f);
    player.tap("Continue");
    player.wait(1);
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(isAdDue());
    EXPECT_FALSE(player.heard("voice/praise"));
}

// The flag outlives the scene, so the popup has to clear it when it is destroyed, without running
// the action.
TEST_F(Praise, LeavesNoFlagBehindWhenItsSceneGoes) {
    makeAdDue();
    askForPraise(carryOn);
    scenes::load("SwapBell");
    player.step();
    EXPECT_FALSE(data().isAppreciationPopOpen);
    EXPECT_EQ(continued, 0);
}

using AnyPopup = ActivityFixture;

TEST_F(AnyPopup, TakesEveryPressOnTheScreenFromWhatLiesBeneath) {
    const std::pair<const char*, std::function<void()>> popups[]{
        {"appreciation",
         [] {
             makeAdDue();
             askForPraise();
         }},
        {"exit", [&] { player.tap("Back"); }},
        {"level complete", [] { provider().loadCompletePopup(); }},
        {"coin", [] { provider().loadCoinVideoPopup(CoinVideoPopCS::kQuestion); }},
        {"video", [] { instantiate(buildVideoPopup); }},
        {"no internet",
         [&] {
             // The gate opens its popup when asked while offline. Going back online at once keeps
             // the launch after the loop from being refused.
             setOnline(false);
             passNetworkGate();
             setOnline(true);
         }},
    };
    for (const auto& [name, open] : popups) {
        SCOPED_TRACE(name);
        enterMiniGame();
        player.wait(6);
        // Proves that the button was within reach before, so that losing it can be put down to the
        // popup.
        ASSERT_TRUE(player.canTap("To instruments"));
        open();
        player.wait(1);
        EXPECT_FALSE(player.canTap("To instruments"));
        // Shrinking the view by 0.1 puts the points just inside the screen's edges.
        const Rect view = camera::view().grown(-0.1f);
        for (const Vec2 edge : {Vec2{view.min.x, 0}, Vec2{view.max.x, 0}, Vec2{0, view.max.y}}) {
            player.press(edge);
            EXPECT_TRUE(pointer::isOverUi()) << edge.x << ", " << edge.y;
            player.up();
        }
    }

    LoadingNextScene::launch("SwapBell");
    player.step();
    ASSERT_TRUE(LoadingNextScene::instance);
    EXPECT_FALSE(player.canTap("To instruments")) << "under the loading overlay";
}

using NetworkGate = ActivityFixture;

// Each refusal brings up the popup. Offline, Try Again closes it the first two times and leaves it
// up the third, until the connection is back.
TEST_F(NetworkGate, TryAgainClosesItTwiceAndThenOnlyOnline) {
    enterMiniGame();
    EXPECT_TRUE(passNetworkGate());
    setOnline(false);
    for (const bool closes : {true, true, false}) {
        EXPECT_FALSE(passNetworkGate());
        player.tap("Try Again");
        EXPECT_EQ(!NoInternetPopup::instance, closes);
    }
    setOnline(true);
    player.tap("Try Again");
    EXPECT_FALSE(NoInternetPopup::instance);
}

class CoinPopup : public ActivityFixture {
protected:
    void open(int type, int coins) {
        enter("MusicalInstrument", DataManager::kInstruments);
        data().setCurrentCoin(coins);
        data().commonCoinDeduct = 40;
        data().whichInstrumentType = 3;
        data().whichSubInstrument = 1;
        provider().loadCoinVideoPopup(type);
    }

    // Reads the stored preference rather than the value in memory, so a purchase that was never
    // saved would show.
    static int saved(const std::string& key) { return platform::services().preferences->getInt(key); }
};

// The first Yes meets the network gate and must cost nothing. The second pays 40 of the 100 coins,
// which leaves 60, where a double charge would leave 20.
TEST_F(CoinPopup, YesChargesOnceAndLaunchesWithNoLevelScreenAlive) {
    open(CoinVideoPopCS::kQuestion, 100);
    EXPECT_TRUE(shows("Unlock this instrument for 40 Coins?"));
    setOnline(false);
    player.tap("Yes");
    player.tap("Try Again");
    setOnline(true);
    player.tap("Yes");

    EXPECT_EQ(destination(), "MusicalInstrument");
    EXPECT_FALSE(Player::live<CoinVideoPopCS>());
    EXPECT_EQ(saved("currentCoin"), 60);
    EXPECT_EQ(saved("instrument3of1"), 1);
}

// With 30 coins against a price of 40, neither the balance nor the unlock may change. The video
// then adds 100, which makes 130.
TEST_F(CoinPopup, TooFewCoinsBuyNothingButAVideoEarnsMore) {
    open(CoinVideoPopCS::kQuestion, 30);
    player.tap("Yes");
    EXPECT_TRUE(shows("Not Enough Coins! You need +40 coins to unlock this instrument!"));
    EXPECT_EQ(saved("currentCoin"), 30);
    EXPECT_EQ(saved("instrument3of1"), 0);

    player.tap("Watch");
    player.wait(1.5f);
    EXPECT_EQ(saved("currentCoin"), 130);
    EXPECT_FALSE(Player::live<CoinVideoPopCS>());
}

TEST_F(CoinPopup, OtherWaysOut) {
    open(0, 100);
    player.wait(0.5f);
    EXPECT_TRUE(player.canTap("Back")) << "an unopened popup is in the way";
    Player::live<CoinVideoPopCS>()->openVideoPop();
    player.tap("No");
    player.wait(1.1f);
    EXPECT_FALSE(Player::live<CoinVideoPopCS>());

    open(CoinVideoPopCS::kNotice, 0);
    player.tap("Games");
    EXPECT_EQ(destination(), "LevelScreen");
    EXPECT_EQ(data().CurrentMainLevel, DataManager::kMiniGames);
}

using VideoPopup = ActivityFixture;

TEST_F(VideoPopup, ClosesOrLeadsToTheLevelScreenAfterTheVideo) {
    enterMiniGame();
    instantiate(buildVideoPopup);
    player.tap("Close");
    player.wait(0.5f);
    EXPECT_FALSE(Player::live<VideoPopCS>());

    instantiate(buildVideoPopup);
    player.tap("Watch");
    player.wait(0.5f);
    EXPECT_EQ(destination(), "LevelScreen");
}

}  // namespace
}  // namespace chimewood::test
