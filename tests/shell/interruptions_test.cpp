// Scenes change at moments of their own: a game reloads itself for its next turn, and a launch waits for a delay.
#include "shell/activity_fixture.h"

namespace chimewood::test {
namespace {

using platform::AdFormat;
using testing::ElementsAre;
using testing::IsEmpty;

struct Interruptions : ActivityFixture {
    // Unlike `enter`, this leaves the section, the shared data and the ad as they are, as a game
    // does that reloads itself.
    void reloadScene() {
        scenes::load(scenes::activeName());
        player.wait(0.1f);
    }
};

TEST_F(Interruptions, AReloadUnderTheOverlayDoesNotCancelNext) {
    enterMiniGame(4);
    // Outlasts the five seconds or so before Next comes up on a fresh launch.
    player.wait(6);
    player.tap("Next");
    // The launch is now under way but has not yet changed the scene, so the reload falls in
    // between.
    player.wait(1);
    reloadScene();
    EXPECT_EQ(destination(), "ConnectDots");
    EXPECT_FALSE(player.canTap("Next")) << "the new game is freshly launched";
}

TEST_F(Interruptions, AReloadUnderAPopupTakesItsAdOffBack) {
    const std::function<void()> openers[] = {
        [&] { player.tap("Back"); },
        [] {
            makeAdDue();
            askForPraise();
        },
    };
    for (const auto& open : openers) {
        enterMiniGame();
        open();
        player.wait(0.5f);
        // Without the rectangle on the screen first, finding the banner after the reload would
        // prove nothing.
        ASSERT_THAT(adsOnScreen(), ElementsAre(AdFormat::Rectangle));
        reloadScene();
        EXPECT_THAT(adsOnScreen(), ElementsAre(AdFormat::Banner));
        EXPECT_TRUE(player.canTap("Back"));
    }
}

TEST_F(Interruptions, ThePanelStaysFreeOfAdsWhenTheSceneChangesUnderIt) {
    player.open("MainScreen");
    player.wait(1);
    player.tap("PLAY");
    // Tapped while the launch from PLAY is still pending, so the hub loads beneath the open panel.
    player.tap("MORE");
    player.wait(1.5f);
    ASSERT_EQ(scenes::activeName(), "LevelScreen");
    EXPECT_THAT(adsOnScreen(), IsEmpty());

    player.tap("Close");
    player.step();
    // The ad that comes back belongs to the hub, not to the screen on which the panel was opened.
    EXPECT_THAT(adsOnScreen(), ElementsAre(AdFormat::NativeOverlay));
}

TEST_F(Interruptions, ADelayedColouringLaunchGivesWayToAQuickerOne) {
    for (const char* delayed : {"Colouring", "Drawing"}) {
        data().CurrentMainLevel = DataManager::kMainMenu;
        player.open("LevelScreen");
        player.tap(delayed);
        // No wait lies between the two taps, so the delayed launch is still pending and has to be
        // dropped, along with the section it would have set.
        player.tap("Dress up");
        EXPECT_EQ(destination(), "Dressup");
        EXPECT_EQ(data().CurrentMainLevel, DataManager::kMainMenu) << "or the hub would open on no view";
    }
}

}  // namespace
}  // namespace chimewood::test
