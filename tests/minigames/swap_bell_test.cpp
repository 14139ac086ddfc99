/*
 * Follows a thing hidden under one of three bells through a shuffle and then guesses where it is.
 * Both tests wait for touch to be enabled again, which marks the end of the shuffle. The first
 * plays five guesses and checks coins, bell positions and the celebration; the second reloads the
 * scene until each combination of shuffle and hiding place has been seen.
 */
#include "minigames/swap_bell/swap_bell.h"

#include <map>
#include <set>

#include "shell/popups/celebration.h"
#include "support/menus.h"

namespace chimewood {
namespace {

void waitForShuffle(test::Player& player, const SwapBellScript& game) {
    ASSERT_TRUE(player.waitUntil([&] { return !game.isTouchDisabled; }));
}

TEST(SwapBell, RightGuessesEarnCoinsAndTheFifthGuessBringsTheCelebration) {
    test::Player player;
    test::enterMiniGame(player, 4);
    int earned = 0;
    int guesses = 0;

    for (const bool right : {true, false, true, true, false}) {
        SCOPED_TRACE(++guesses);
        const Ref<SwapBellScript> game = player.waitFor<SwapBellScript>();
        const Object& hiding = game->bells[game->randomObjectShowNo];
        // The thing starts under bell 0 or 1 only, so bell 2 is empty in each round.
        const Object& empty = game->bells[2];
        player.wait(1);
        player.takeEvents();
        // This tap comes before the shuffle is over and must not be taken as the guess.
        player.tap(hiding);
        EXPECT_TRUE(player.logged("Returned Down"));

        waitForShuffle(player, game);
        EXPECT_EQ(static_cast<bool>(player.live<HandHint>()), guesses == 1);
        const Object& guess = right ? hiding : empty;
        const Object& other = right ? empty : hiding;
        player.tap(guess);
        // Only the first tap counts: the guessed bell ends raised at 0.64 while the other stays
        // down at -0.63.
        player.tap(other);
        player.wait(1);
        EXPECT_NEAR(guess.position().y, 0.64f, 0.001f);
        EXPECT_NEAR(other.position().y, -0.63f, 0.001f);
        EXPECT_TRUE(player.heard(right ? "bells/right" : "bells/wrong"));
        EXPECT_EQ(game->sprtAnimBell.contains(guess.get<SpriteRenderer>()->sprite), right);
        // A right guess earns 10 coins and a wrong one nothing, so the totals run 10, 10, 20, 30,
        // 30.
        earned += right ? 10 : 0;
        EXPECT_EQ(DataManager::instance->currentCoin, earned);

        // Praise is closed on each poll, since it can appear at some point during the wait. The
        // round is over when the scene has gone or the celebration has come.
        const auto isOver = [&] {
            test::dismissPraise(player);
            return !game || player.live<excellentScript>();
        };
        ASSERT_TRUE(player.waitUntil(isOver));
        // The fifth guess is a wrong one, so the celebration depends on the number of guesses and
        // not on their success.
        EXPECT_EQ(static_cast<bool>(player.live<excellentScript>()), guesses == 5);
        ASSERT_TRUE(player.waitUntil([&] { return !game; }, 60));
    }
    player.arriveAt("SwapBell");
}

TEST(SwapBell, EveryShuffleEndsWithTheBellsAtRestTheThingUnderItsOwnAndTheHandAtTheFirst) {
    // For each actionNo, the entry at a bell's index is the rest point where that bell ends.
    // Action 3 swaps bells 0 and 1, action 4 swaps 0 and 2, and action 5 moves bell 0 to point 1,
    // bell 1 to point 2 and bell 2 to point 0.
    const std::map<int, List<int>> restPointsAfter{{3, {1, 0, 2}}, {4, {2, 1, 0}}, {5, {1, 2, 0}}};
    test::Player player;
    player.open("SwapBell");
    std::set<std::pair<int, int>> seen;
    // Three shuffles and two hiding places make six combinations. They come up by chance, so the
    // scene is reloaded up to 100 times until all have been seen.
    for (int turn = 0; turn < 100 && seen.size() < 6; ++turn) {
        // Set again before each load so that the hand appears in every turn.
        DataManager::instance->isHintShow = true;
        scenes::load("SwapBell");
        player.wait(0.5f);
        const SwapBellScript& game = player.waitFor<SwapBellScript>();
        ASSERT_LT(game.randomObjectShowNo, 2) << "the thing starts under the first or the second bell";
        waitForShuffle(player, game);
        for (int bell = 0; bell < 3; ++bell) {
            const Vec2 rest = game.bellsPosition[restPointsAfter.at(game.actionNo)[bell]];
            EXPECT_LT(distance(game.bells[bell]->position(), rest), 0.001f) << game.actionNo << ' ' << bell;
        }
        const Object& thing = game.hiddenObjects[game.randomObjectShowNo];
        EXPECT_TRUE(thing.isActive());
        // The thing must have moved along with its bell and be drawn behind it, or it would give
        // itself away.
        EXPECT_NEAR(thing.position().x, game.bells[game.randomObjectShowNo]->position().x, 0.001f);
        EXPECT_TRUE(game.bells[game.randomObjectShowNo]->isInFrontOf(thing));
        // The hand shows the first rest point, wherever the thing is.
        EXPECT_LT(distance(player.waitFor<HandHint>().object().position(), game.bellsPosition[0]), 0.3f);
        // The set ignores combinations already seen, so its size is the progress towards six.
        seen.emplace(game.actionNo, game.randomObjectShowNo);
    }
    EXPECT_EQ(seen.size(), 6u);
}

}  // namespace
}  // namespace chimewood
