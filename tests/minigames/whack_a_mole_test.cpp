/*
 * Plays the mole game with simulated taps and checks its score, sounds and win. The fixture enters
 * the game anew for each test and waits for its manager. waitForHole then lets the game run until
 * some hole has the state a test needs. The tests read that hole and the manager directly, so a
 * tap has to follow the search at once, before the animal moves on.
 */
#include "minigames/whack_a_mole/whack_a_mole.h"

#include "shell/popups/complete_popup.h"
#include "support/menus.h"

namespace chimewood {
namespace {

class WhackAMole : public testing::Test {
protected:
    WhackAMole() {
        test::enterMiniGame(player, 7);
        game = player.waitFor<WhackAMoleManager>();
    }

    /// Waits for a hole that has not been hit, whose animal is well up or well down, and is or is not the one wanted.
    MoleObjCS& waitForHole(bool up, bool wanted) {
        Ref<MoleObjCS> found;
        const auto search = [&] {
            test::dismissPraise(player);
            // While the sign is shrunk, the wanted kind may change under the tap.
            if (game->sRSelectedMole->object().scale.x < 0.5f) return false;
            for (const Ref<MoleObjCS>& hole : player.allLive<MoleObjCS>()) {
                // Height is measured from the touch limit, and the band of 0.7 on both sides is
                // left out, so an animal is not about to cross the limit when the tap lands. An
                // animal 0.5 above it counts as neither up nor down.
                const float height = hole->Mole->localPosition.y - hole->YaxisTouchLimit;
                if (!hole->isHit && (up ? height > 0.7f : height < -0.7f) &&
                    (hole->currentMole == game->selectedMole) == wanted) {
                    found = hole;
                }
            }
            return static_cast<bool>(found);
        };
        player.waitUntil(search, 120);
        return found;
    }

    test::Player player;
    Ref<WhackAMoleManager> game;
};

TEST_F(WhackAMole, TwelveHitsOnTheKindShownWin) {
    for (int hits = 1; hits <= 12; ++hits) {
        MoleObjCS& hole = waitForHole(true, true);
        EXPECT_EQ(game->sRSelectedMole->sprite, game->moleThumbs[hole.currentMole]);
        EXPECT_FALSE(game->bguppar->isEnabled());
        const Vec2 animal = hole.object().position() + Vec2{0, 0.6f};
        player.tap(animal);
        // The second tap finds a hole already hit and must add nothing: after both taps the score
        // is still `hits`.
        player.tap(animal);
        ASSERT_EQ(game->score, hits);
        EXPECT_EQ(hole.Mole->isActive(), hits < 12);
    }
    EXPECT_TRUE(game->bguppar->isEnabled());
    EXPECT_FALSE(player.heard("sfx/wrong"));
    test::dismissPraise(player);
    player.waitFor<CompletePopCs>(60);
    EXPECT_EQ(DataManager::instance->currentCoin, 0);
}

TEST_F(WhackAMole, AnEmptyHoleAndAnotherKindScoreNothing) {
    player.tap(waitForHole(false, true).object());
    EXPECT_FALSE(player.logged("Touched"));

    MoleObjCS& hole = waitForHole(true, false);
    test::bringOnPraise();
    player.tap(hole.object());
    EXPECT_EQ(game->score, 0);
    EXPECT_TRUE(DataManager::instance->isAppreciationPopOpen) << "a wrong hit is an ad break too";
    EXPECT_TRUE(player.heard("sfx/wrong"));
    EXPECT_TRUE(player.heard("burrows/giggle"));
    // Kinds count from zero and animation names from one, so kind 0 plays "MoleAnimHit 1".
    EXPECT_EQ(hole.animator->currentState(), fmt::format("MoleAnimHit {}", hole.currentMole + 1));

    // The hit animal must first be back in the ground, and only then may the hole be free and an
    // animal rise above the touch limit again.
    EXPECT_TRUE(player.waitUntil([&] { return hole.Mole->localPosition == hole.inGroundPosition; }, 2.6f));
    EXPECT_TRUE(player.waitUntil([&] { return !hole.isHit && hole.Mole->localPosition.y > hole.YaxisTouchLimit; }, 7));
}

}  // namespace
}  // namespace chimewood
