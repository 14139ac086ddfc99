/*
 * Plays the strip puzzle by tapping its arrows and reads the result from the game object. Strips
 * are compared through their index in one shared sprite list, so equal indexes mean matching
 * parts. The first test solves three puzzles in a row, and the second walks one strip through the
 * whole list in both directions.
 */
#include "minigames/mix_and_match/mix_and_match.h"

#include <set>

#include "shell/popups/celebration.h"
#include "support/menus.h"

namespace chimewood {
namespace {

// The index in Line3Sprt stands for the picture, which makes strips comparable with each other and
// with finishedList.
int shownOn(const mixMatchScript& game, int strip) {
    return game.Line3Sprt.indexOf(game.sprenderLines[strip]->sprite);
}

void press(test::Player& player, std::string_view arrow) {
    player.tap(arrow);
    // Praise is closed after each tap so that it cannot cover the next arrow.
    test::dismissPraise(player);
}

TEST(MixAndMatch, EachPuzzleStartsMuddledAndTheThirdBringsTheCelebration) {
    test::Player player;
    test::enterMiniGame(player, 10);

    for (int puzzle = 1; puzzle <= 3; ++puzzle) {
        SCOPED_TRACE(puzzle);
        const Ref<mixMatchScript> game = player.waitFor<mixMatchScript>();
        player.wait(2.1f);
        // A set drops duplicates, so size 3 means that no two strips match at the start.
        EXPECT_EQ((std::set{shownOn(game, 0), shownOn(game, 1), shownOn(game, 2)}.size()), 3u);

        player.takeEvents();
        for (int i = 0; i < 8 && shownOn(game, 1) != shownOn(game, 0); ++i) press(player, "next body");
        EXPECT_FALSE(player.logged("All DONE")) << "two strips are not enough";
        for (int i = 0; i < 8 && shownOn(game, 2) != shownOn(game, 0); ++i) press(player, "back legs");
        ASSERT_TRUE(player.logged("All DONE"));
        EXPECT_FALSE(player.canTap("next head"));

        player.wait(2.3f);
        EXPECT_EQ(static_cast<bool>(player.live<excellentScript>()), puzzle == 3);
        ASSERT_TRUE(player.waitUntil([&] { return !game; }, 60));
    }
    player.arriveAt("MixAndMatch");
}

TEST(MixAndMatch, AStripGoesRoundBothWaysAndAPressDuringTheSpinIsForgotten) {
    test::Player player;
    test::enterMiniGame(player, 10);
    const mixMatchScript& game = player.waitFor<mixMatchScript>();
    ASSERT_TRUE(game.isCallPending("showParts"));
    press(player, "next legs");
    player.wait(2.1f);

    const int count = game.Line3Sprt.count();
    // One step back is written as count - 1 steps forward, which keeps the remainder from going
    // negative: with 5 pictures, going back from 2 is (2 + 4) % 5 = 1.
    for (const auto& [arrow, step] : {std::pair{"next head", 1}, {"back head", count - 1}}) {
        for (int presses = 1; presses <= count; ++presses) {
            press(player, arrow);
            EXPECT_EQ(shownOn(game, 0), (game.finishedList[0] + presses * step) % count) << arrow;
        }
    }
    // The third strip was pressed only while showParts was pending, so it must still be where the
    // puzzle put it.
    EXPECT_EQ(shownOn(game, 2), game.finishedList[2]);
    EXPECT_EQ(game.cnt[2], game.finishedList[2]);
}

}  // namespace
}  // namespace chimewood
