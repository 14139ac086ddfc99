/*
 * Follows the end of a game from the cheer through the balloon stage to either the level-complete
 * popup or a replay of the scene. `finishGame` and `celebrateAndReplay` start the two courses,
 * while some tests load the popup directly to try its buttons. The results are read from the
 * sounds and reports that the player records and from the shared flags in `DataManager`.
 */
#include "shell/activity_fixture.h"
#include "shell/popups/balloons.h"
#include "shell/popups/complete_popup.h"

namespace chimewood::test {
namespace {

class Celebration : public ActivityFixture {
protected:
    Celebration() { enterMiniGame(); }

    /// Taps each balloon as it comes into view, until the stage is over. Gives the number popped.
    int popAllBalloons() {
        const Ref<BalloonPopManager> stage = player.waitFor<BalloonPopManager>();
        // Bounds the loop, so that a stage that never ends shows up as a wrong count and not as a
        // hang.
        const double giveUp = time::now() + 30;
        while (stage->cntDestoyedBallon < BalloonPopManager::totalBalloons && time::now() < giveUp) {
            // Looked up afresh in every step, as the balloon tapped before may be gone.
            const Ref<BalloonPopCS> balloon = Player::live<BalloonPopCS>();
            if (balloon && balloon->object().position().y > -2) {
                EXPECT_TRUE(camera::view().grown(-0.6f).contains(balloon->object().position()));
                player.tap(balloon->object().position());
            }
            player.step();
        }
        return static_cast<int>(std::ranges::count(player.events().sounds, "sfx/pop"));
    }
};

TEST_F(Celebration, EndsInTheLevelCompletePopupOnceEveryBalloonIsPopped) {
    finishGame();
    const double start = time::now();
    player.waitFor<BalloonPopManager>();
    EXPECT_NEAR(time::now() - start, 8.1, 0.15);
    EXPECT_TRUE(player.heard("celebration/cheer"));
    EXPECT_FALSE(player.canTap("Next")) << "its delayed coming up was not cancelled";

    // Set after the wait for the stage, so that a request seen below was made while the balloons
    // were being popped or at their end.
    makeAdDue();
    EXPECT_EQ(popAllBalloons(), 20);
    EXPECT_FALSE(isAdDue());
    player.waitFor<CompletePopCs>(1);
    player.wait(3);
    EXPECT_EQ(std::ranges::count(player.events().sounds, "popups/clap"), 4);
    EXPECT_TRUE(data().isBallonPopup);

    player.tap("Levels");
    EXPECT_EQ(destination(), "LevelScreen");
    EXPECT_FALSE(data().isBallonPopup);
}

TEST_F(Celebration, ReplaysTheGameWhenTheBalloonsAreLeftToFlyAway) {
    // A replay ends in a scene of the same name, so the name alone proves nothing. This reference
    // turns empty when the old bar is destroyed, which shows that the scene was really loaded
    // again.
    const Ref<UiManager> firstBar = UiManager::instance;
    celebrateAndReplay();
    player.wait(1);
    for (const char* button : {"Back", "More", "To instruments"}) player.tap(button);
    EXPECT_FALSE(data().isExitPopOpen);
    EXPECT_EQ(reports("MoreApp"), 0);

    player.waitFor<LoadingNextScene>(40);
    EXPECT_FALSE(Player::live<CompletePopCs>());
    EXPECT_EQ(destination(), "SwapBell");
    EXPECT_FALSE(firstBar);
    EXPECT_TRUE(data().TouchedEnabled);
}

TEST_F(Celebration, ABalloonPoppedAsItLeavesCountsOnce) {
    finishGame();
    BalloonPopCS& balloon = player.waitFor<BalloonPopCS>();
    balloon.object().setPosition({});
    // At height 0 the balloon is now already past its limit of -10, so being popped and flying
    // away fall together.
    balloon.maxY = -10;
    player.press({});
    EXPECT_TRUE(player.heard("sfx/pop"));
    EXPECT_EQ(BalloonPopManager::instance->cntDestoyedBallon, 1);
}

TEST_F(Celebration, LevelCompleteButtonsRestartGoOnAndPromote) {
    // Taken before Restart, which must leave the place in the play order alone for Next to reach
    // this game later.
    const int following = data().mingameSeqNo[data().CurrentMiniGameLevel + 1];
    provider().loadCompletePopup();
    player.tap("Restart");
    player.waitFor<LoadingNextScene>(1);
    EXPECT_EQ(destination(), "SwapBell");

    provider().loadCompletePopup();
    player.tap("More");
    player.tap("Close");
    player.tap("Next");
    EXPECT_EQ(destination(), levelName(*miniGameLevel(following)));
    for (const char* button : {"RestartBtn", "MoreBtn", "NextBtn"}) EXPECT_EQ(reports("CompPop", button), 1) << button;
}

TEST_F(Celebration, TurnsOfAllGamesCountTogether) {
    for (int turn = 1; turn <= 3; ++turn) EXPECT_FALSE(countTurn(5));
    // A count of its own would stand at 1 here and not reach 2. The three turns before it, counted
    // under a limit of 5, make it due at once, and the count then starts again at 0.
    EXPECT_TRUE(countTurn(2));
    EXPECT_EQ(data().cntReloadScene, 0);
}

}  // namespace
}  // namespace chimewood::test
