// Going from one mini-game to another, and leaving one just as it ends.

#include "minigames/mix_and_match/mix_and_match.h"
#include "minigames/spot_the_difference/spot_the_difference.h"
#include "shell/catalogue.h"
#include "shell/popups/celebration.h"
#include "support/menus.h"

namespace chimewood {
namespace {

// The menu of spot the difference has no Next, so the longest round begins just after it.
TEST(MiniGameRound, NextLeadsThroughAllFifteenAndRoundFromTheLastToTheFirst) {
    test::Player player;
    test::enterMiniGame(player, catalogue::kSpotTheDifference + 1);
    // Fourteen names follow the game the round starts in, which makes fifteen, and the last of
    // them is the menu of spot the difference.
    for (const char* next : {"MusicalNotes", "AnimalIdentify", "BigToSmallSort", "CollectObjects",
                             "CollectMusicalNotes", "SwapBell", "ConnectDots", "MatchTheAnimal", "WhackAMoleScene",
                             "ShapeSorting", "CardMatch", "MixAndMatch", "ScratchGuess", "SubScreenFindDifference"}) {
        SCOPED_TRACE(scenes::activeName());
        EXPECT_FALSE(player.canTap("Next")) << "a second tap must not skip a game";
        // Next only becomes tappable some seconds after a scene opens.
        player.wait(5.3f);
        player.tap("Next");
        player.arriveAt(next);
    }

    player.wait(6);
    EXPECT_FALSE(player.canTap("Next")) << "from a menu it would lead to the sound pages";
    player.tap("Back");
    player.arriveAt("LevelScreen");
    // Opening the starting tile from the level screen confirms which game the round began with.
    test::tapTile(player, catalogue::kMiniGames.at(catalogue::kSpotTheDifference + 1).title);
    player.arriveAt("PianoTiles");
}

TEST(MiniGameRound, ACelebrationUnderTheOverlayDoesNotFollowIntoTheNextGame) {
    test::Player player;
    test::enterMiniGame(player, 10);
    // Praise is held off so that it does not get in the way of the plain taps below.
    test::holdOffPraise();
    const mixMatchScript& game = player.waitFor<mixMatchScript>();
    player.wait(5.3f);
    // With two puzzles already counted, the one solved below is the third, which brings the
    // celebration.
    DataManager::instance->cntReloadScene = 2;
    while (game.cnt[1] != game.cnt[0]) player.tap("next body");
    while (game.cnt[2] != game.cnt[0]) player.tap("next legs");
    player.tap("Next");
    // The celebration appears although Next has already been tapped, so both are under way at
    // once.
    player.waitFor<excellentScript>(3);

    player.arriveAt("ScratchGuess");
    // Half a minute gives a leftover celebration time to change the scene, which it must not do.
    player.wait(30);
    EXPECT_EQ(scenes::activeName(), "ScratchGuess");
    player.tap("Back");
    player.tap("Yes");
    player.arriveAt("LevelScreen");
}

TEST(MiniGameRound, ACelebrationUnderTheExitPopupStillLeadsOn) {
    test::Player player;
    test::enterMiniGame(player, catalogue::kSpotTheDifference);
    test::tapTile(player, "Page 0");
    player.arriveAt("FindTheDifference");
    test::holdOffPraise();
    // Tapping each left marker finds all the differences, and Back then opens the exit popup
    // before the celebration appears.
    for (const SpriteRenderer& marker : player.waitFor<spotDifferenceScript>().LeftSprites) player.tap(marker.object());
    player.tap("Back");
    player.waitFor<excellentScript>(2);
    player.tap("No");

    // Once the popup is closed with No, the celebration must still lead to the menu, and the menu
    // must respond to taps.
    ASSERT_TRUE(player.waitUntil([] { return scenes::activeName() == "SubScreenFindDifference"; }, 60));
    test::tapTile(player, "Page 1");
    player.arriveAt("FindTheDifference");
}

}  // namespace
}  // namespace chimewood
