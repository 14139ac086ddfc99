/*
 * Plays the game of drawing lines between equal animals in an upper and a lower row, two turns of
 * three pairs. The lower row has an order of its own, so twinOf finds a tile's partner by ObjType,
 * and lineEnd shows how far a tile's line reaches. Touch is off while the game responds to a
 * match, so waitForTouch has to come before the next one is drawn. The second test lets lines go
 * where they must be taken back.
 */
#include "minigames/match_the_animal/match_the_animal.h"

#include "kit/animals.h"
#include "shell/popups/celebration.h"
#include "support/menus.h"

namespace chimewood {
namespace {

using Game = MatchTheAnimalGameManager;
using Tile = MatchTheAnimalTile;

Vec2 at(const Tile& tile) {
    return tile.object().position();
}

Vec2 lineEnd(const Tile& tile) {
    // The line's points are local to the tile, so the second one is converted before it is
    // compared with places on the screen. A line that is not drawn ends at its own tile.
    return tile.object().toWorld(tile.Lr->points.at(1));
}

Tile& twinOf(const Game& game, int column) {
    // The result is used without a check, so a tile of the same type must be in the lower row.
    return *std::ranges::find(game.TileBottom, game.TileUp[column]->ObjType, &Tile::ObjType)->get();
}

/// As the child reads it, from the name of the animal's picture.
std::string_view writtenName(std::string_view picture) {
    return std::ranges::find(kit::animals(), picture, &kit::Animal::id)->name;
}

void waitForTouch(test::Player& player) {
    ASSERT_TRUE(player.waitUntil([] { return DataManager::instance->TouchedEnabled; }));
    player.wait(0.1f);
}

TEST(MatchTheAnimal, TwoTurnsOfThreePairsBringTheCelebration) {
    test::Player player;
    test::enterMiniGame(player, 6);
    Game& game = player.waitFor<Game>();
    const int& coins = DataManager::instance->currentCoin;

    for (int turn = 0; turn < 2; ++turn) {
        waitForTouch(player);
        EXPECT_EQ(static_cast<bool>(player.live<HandHint>()), turn == 0);
        if (turn == 0) {
            player.wait(1.7f);
            EXPECT_LT(distance(player.live<HandHint>()->object().position(), at(twinOf(game, 0))), 0.1f);
        }
        // Joins the first animal to the partner of the second. Nothing may count, and afterwards
        // all lines and masks must be back as they were.
        player.drag(at(game.TileUp[0]), at(twinOf(game, 1)));
        EXPECT_EQ(game.TotalCheckCount, 0);
        for (const Tile& tile : player.allLive<Tile>()) {
            EXPECT_EQ(lineEnd(tile), at(tile));
            EXPECT_EQ(tile.Mask->scale, tile.scaleMask);
        }

        for (int column = 0; column < Game::kPairs; ++column) {
            SCOPED_TRACE(column);
            waitForTouch(player);
            // The middle pair is drawn upwards.
            const Tile& from = column == 1 ? twinOf(game, column) : *game.TileUp[column];
            const Tile& to = column == 1 ? *game.TileUp[column] : twinOf(game, column);
            // Clears the sounds heard so far, so that the two cries counted below belong to this
            // pair.
            player.takeEvents();
            player.press(at(from));
            // The finger stays down, so that the count can be checked before the release.
            player.slide(at(to));
            EXPECT_EQ(game.TotalCheckCount, column + 1) << "a match needs no release";
            player.up();
            // Only the third pair pays: the first turn shows 0, 0, 20 and the second 20, 20, 40.
            EXPECT_EQ(coins, 20 * turn + (column == 2 ? 20 : 0));

            player.wait(3.2f);
            const std::string name = from.sRAnimalImage->sprite.shortName();
            EXPECT_LT(distance(lineEnd(from), at(to)), 0.01f);
            EXPECT_EQ(to.Mask->scale, uniform(2));
            EXPECT_TRUE(game.canvasAnimalName->isActive());
            EXPECT_EQ(game.txtObjName->text, writtenName(name));
            EXPECT_EQ(std::ranges::count(player.events().sounds, "cries/" + name), 2);
            test::dismissPraise(player);
        }
        ASSERT_TRUE(player.waitUntil([&] { return game.MainTile->scale.x == 0; }));
        EXPECT_EQ(static_cast<bool>(player.live<excellentScript>()), turn == 1);
    }
    // The next game has the same scene name, so arriving there proves nothing until the old game
    // is seen to be gone.
    const Ref<Game> played = game;
    ASSERT_TRUE(player.waitUntil([&] { return !played; }, 60));
    player.arriveAt("MatchTheAnimal");
}

TEST(MatchTheAnimal, ALineLetGoOverAButtonOrUnderAPopupIsTakenBack) {
    test::Player player;
    player.open("MatchTheAnimal");
    Game& game = player.waitFor<Game>();
    waitForTouch(player);
    const Tile& tile = game.TileUp[0];

    for (const bool underPopup : {false, true}) {
        player.press(at(tile));
        player.slide({-5, 0});
        EXPECT_NE(lineEnd(tile), at(tile));
        test::letGoOverUi(player, underPopup);
        EXPECT_EQ(lineEnd(tile), at(tile));

        // The finger passes over the partner without a press. If the tile were still held after
        // the refused release, this would make a match.
        player.slide(at(twinOf(game, 0)));
        EXPECT_EQ(game.TotalCheckCount, 0) << "matched without a press";
    }
    // Another pair, drawn properly, must still match after both refused releases.
    player.drag(at(game.TileUp[1]), at(twinOf(game, 1)));
    EXPECT_EQ(game.TotalCheckCount, 1);
}

}  // namespace
}  // namespace chimewood
