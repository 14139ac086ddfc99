/*
 * Drives the bar of buttons over an activity in the real shell, checking when Next comes up, which
 * shortcuts a scene and its section get, and how More and Back behave. The tests enter a scene
 * through the fixture, which sets the section before it loads, then let time pass in the player
 * and ask what can be tapped. Scene content comes from `buildScene`, which is read while the scene
 * is being built, so a test has to replace it before it enters.
 */
#include "shell/activity_fixture.h"

namespace chimewood::test {
namespace {

using ButtonBar = ActivityFixture;

// Entering already takes 0.1 s, so the two checks fall 4.8 s and 5.4 s after the load, on either
// side of the moment when Next comes up.
TEST_F(ButtonBar, NextWaitsOncePerLaunchOfAMiniGame) {
    enterMiniGame();
    player.wait(4.7f);
    EXPECT_FALSE(player.canTap("Next"));
    player.wait(0.6f);
    EXPECT_TRUE(player.canTap("Next"));

    enterMiniGame();
    EXPECT_TRUE(player.canTap("Next")) << "the game only reloaded its own scene";

    // Read before the tap, because the launch may move `CurrentMiniGameLevel` on. The successor is
    // the next place in the play order, not the next game number.
    const int following = data().mingameSeqNo[data().CurrentMiniGameLevel + 1];
    player.tap("Next");
    EXPECT_EQ(destination(), levelName(*miniGameLevel(following)));
    EXPECT_FALSE(player.canTap("Next"));
}

TEST_F(ButtonBar, ShowsWhatTheSceneAndItsSectionCallFor) {
    struct Case {
        const char* scene;
        int section;
        int soundPage;
        bool toMiniGames, toInstruments, nextAtOnce, nextLater;
    };
    for (const Case& c : {
             Case{"MusicalInstrument", DataManager::kInstruments, 0, true, false, true, true},
             Case{"CardMatch", DataManager::kMiniGames, 0, false, true, false, true},
             Case{"PianoTiles", DataManager::kMiniGames, 0, false, false, false, true},
             Case{"FindTheDifference", DataManager::kSubLevels, 0, false, true, true, true},
             Case{"ColoringPage", DataManager::kMiniGames, 0, false, true, true, true},
             Case{"SoundLevel", DataManager::kSubLevels, 3, false, false, false, true},
             Case{"SoundLevel", DataManager::kSubLevels, 9, false, false, true, true},
         }) {
        SCOPED_TRACE(c.scene);
        // With no last game remembered, a mini-game case counts as a fresh launch whatever the
        // case before it was.
        data().lastMinigameLvlNo = -1;
        data().whichSoundLvls = c.soundPage;
        enter(c.scene, c.section);
        EXPECT_EQ(player.canTap("To mini-games"), c.toMiniGames);
        EXPECT_EQ(player.canTap("To instruments"), c.toInstruments);
        EXPECT_EQ(player.canTap("Next"), c.nextAtOnce);
        player.wait(10.5f);
        EXPECT_EQ(player.canTap("Next"), c.nextLater);
    }
}

TEST_F(ButtonBar, WhatTheStyleLeavesOutNeverComesUp) {
    buildScene = [](Object& root) { addButtonBar(root, {.next = false, .shortcuts = false}); };
    enterMiniGame();
    player.wait(6);
    EXPECT_FALSE(player.canTap("Next"));
    EXPECT_FALSE(player.canTap("To instruments"));
    EXPECT_TRUE(player.canTap("More"));
}

TEST_F(ButtonBar, ShowsTheCoinsAndTheTimeOfDay) {
    enterMiniGame();
    awardCoins(10);
    awardCoins(2);
    EXPECT_TRUE(shows("12"));
    EXPECT_TRUE(shows("09:30")) << "the driver's day begins then";
}

TEST_F(ButtonBar, MoreDropsASecondRequestWithinTwoSeconds) {
    enterMiniGame();
    player.tap("More");
    provider().loadMoreApp();
    EXPECT_EQ(reports("MoreApp", "MoreBtnTap"), 1);
    player.wait(2.1f);
    EXPECT_TRUE(data().isMoreAppOpen);

    // Events pile up over the whole test, so one more accepted request makes the total 2.
    player.tap("Close");
    player.tap("More");
    EXPECT_EQ(reports("MoreApp", "MoreBtnTap"), 2);
}

TEST_F(ButtonBar, MoreTakesTheAdOffItsSpinnerAndThePanelGivesItBack) {
    using enum platform::AdFormat;
    // The order matters: the last place taps Back in the mini-game that the third one entered, and
    // so tests the rectangle of the exit popup.
    const std::pair<std::function<void()>, platform::AdFormat> places[] = {
        {[&] { player.open("SubLevelSounds"); }, Rectangle},
        {[&] { player.open("LevelScreen", {DataManager::kInstruments}); }, Rectangle},
        {[&] { enterMiniGame(); }, Banner},
        {[&] { player.tap("Back"); }, Rectangle},
    };
    for (int place = 0; const auto& [goThere, ad] : places) {
        SCOPED_TRACE(place++);
        goThere();
        // Long enough for the ad to come up and for the two seconds to pass in which a repeated
        // More is dropped.
        player.wait(2.1f);
        ASSERT_THAT(adsOnScreen(), testing::ElementsAre(ad));
        provider().loadMoreApp();
        EXPECT_THAT(adsOnScreen(), testing::IsEmpty()) << "before the panel has started";
        player.tap("Close");
        EXPECT_THAT(adsOnScreen(), testing::ElementsAre(ad));
    }
}

TEST_F(ButtonBar, BackIsIgnoredUnderAPopupAndDuringTheCelebration) {
    enterMiniGame();
    for (const auto flag : {&DataManager::isMoreAppOpen, &DataManager::isExitPopOpen, &DataManager::isBallonPopup}) {
        data().*flag = true;
        player.tap("Back");
        data().*flag = false;
    }
    // The counter shows that none of the three taps got through, and the tap after it that Back
    // works once the flags are down.
    EXPECT_EQ(data().cntExitOpen, 0);
    player.tap("Back");
    EXPECT_EQ(data().cntExitOpen, 1);
}

}  // namespace
}  // namespace chimewood::test
