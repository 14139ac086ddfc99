/*
 * Plays the game in which a child taps the tile that shows an animal's home, from a single turn up
 * to the celebration after five. A turn is read from the live game object: selectAnimalType is the
 * wanted home and AnimalCatNo tells which tile shows it, so the tests find right and wrong tiles
 * without fixed positions. The rest checks the hint, leaving in the middle of a turn, and the path
 * of the big animal.
 */
#include "minigames/animal_home/animal_home.h"

#include <set>

#include "kit/animals.h"
#include "shell/popups/celebration.h"
#include "support/menus.h"

namespace chimewood {
namespace {

using Game = AnimalIdentitfyScript;

/// Waits until the turn's tiles take taps.
Game& nextTurn(test::Player& player) {
    Game& game = player.waitFor<Game>();
    player.wait(1.2f);
    return game;
}

// AnimalCatNo lists the homes in tile order, so the index of a home is also the index of its tile.
// The home must be among them.
FindAnimalHomeScript& tileOf(const Game& game, int home) {
    return game.TileUp[game.AnimalCatNo.indexOf(home)];
}

TEST(AnimalHome, FiveRightAnswersBringTheCelebrationAndAnotherGame) {
    test::Player player;
    test::enterMiniGame(player, 0);
    const int& coins = DataManager::instance->currentCoin;

    for (int turn = 1; turn <= 5; ++turn) {
        SCOPED_TRACE(turn);
        // Held as a Ref so that it turns empty when the turn's scene goes, which is how the end of
        // the loop knows that the turn is over.
        const Ref<Game> game = nextTurn(player);
        ASSERT_THAT(game->AnimalCatNo, testing::UnorderedElementsAre(0, 1, 2));
        EXPECT_EQ(static_cast<bool>(player.live<HandHint>()), turn == 1);
        const int home = game->selectAnimalType;
        const FindAnimalHomeScript& right = tileOf(game, home);
        const kit::Animal animal = kit::animals(static_cast<kit::Habitat>(home)).at(right.ObjType);
        EXPECT_EQ(right.sRAnimalImage->sprite->name, animal.picture());

        player.takeEvents();
        // Adding one modulo 3 names a home that is not the wanted one: 2 becomes 0. The tap must
        // leave the coins as they were, so the third turn still shows 20.
        player.tap(tileOf(game, (home + 1) % 3).object());
        EXPECT_TRUE(player.heard("sfx/wrong"));
        EXPECT_EQ(coins, 10 * (turn - 1));

        player.tap(right.object());
        // The repeated tap must not pay again. The coin check further down allows 10 for the turn,
        // however many taps the right tile gets.
        player.tap(right.object());
        player.wait(3);
        EXPECT_TRUE(player.heard(animal.spokenName()));
        EXPECT_TRUE(player.heard(animal.cry()));
        EXPECT_EQ(game->AnimalAnimate->scale, uniform(1));
        EXPECT_EQ(game->AnimalAnimate->get<AnimalAnimationCS>()->sR->sprite->name, animal.bigPicture());

        // The tiles are back, and take taps, for a second before the turn ends.
        player.wait(4.3f);
        player.tap(right.object());
        EXPECT_EQ(coins, 10 * turn);

        player.wait(0.9f);
        EXPECT_EQ(static_cast<bool>(player.live<excellentScript>()), turn == 5);
        test::dismissPraise(player);
        ASSERT_TRUE(player.waitUntil([&] { return !game; }, 60));
    }
    player.arriveAt("AnimalIdentify");
    EXPECT_EQ(DataManager::instance->cntReloadScene, 0);
}

TEST(AnimalHome, TheHintEndsOnTheRightTileWhereverItIs) {
    test::Player player;
    std::set<int> places;
    // The place of the right tile varies between visits, so the scene is opened until all three
    // places have come up, at most 40 times.
    for (int visit = 0; visit < 40 && places.size() < 3; ++visit) {
        player.open("AnimalIdentify");
        const Game& game = nextTurn(player);
        player.wait(1.6f);
        const Vec2 answer = tileOf(game, game.selectAnimalType).object().position();
        EXPECT_LT(distance(player.live<HandHint>()->object().position(), answer), 0.1f);
        places.insert(game.AnimalCatNo.indexOf(game.selectAnimalType));
    }
    EXPECT_EQ(places.size(), 3u);
}

TEST(AnimalHome, NextIsNotUndoneByATurnThatEndsUnderTheOverlay) {
    test::Player player;
    // With 0 turns behind it the right answer would lead to a reload, with 4 it is the fifth and
    // would lead to the celebration. Both endings must give way to Next.
    for (const int turnsBefore : {0, 4}) {
        SCOPED_TRACE(turnsBefore == 0 ? "a reload" : "the celebration");
        test::enterMiniGame(player, 0);
        test::holdOffPraise();
        DataManager::instance->cntReloadScene = turnsBefore;
        const Game& game = nextTurn(player);
        player.tap(tileOf(game, game.selectAnimalType).object());
        // A turn ends a little over eight seconds after the right tap, so at six it is still
        // running when Next is tapped.
        player.wait(6);
        player.tap("Next");
        player.arriveAt("BigToSmallSort");
        // Long enough for a leftover ending to run and wrongly change the scene.
        player.wait(30);
        EXPECT_EQ(scenes::activeName(), "BigToSmallSort");
        player.slide({});
        EXPECT_FALSE(DataManager::instance->checkBackTouch());
    }
}

TEST(AnimalHome, EveryBigAnimalCrossesTheScreenAndLeavesTheGround) {
    test::Player player;
    player.open("AnimalIdentify");
    Game& game = nextTurn(player);
    // The animal is brought to full size by hand because PlayAnimalSound is called directly here,
    // without the right tap that normally comes first.
    game.AnimalAnimate->scale = uniform(1);
    const SpriteRenderer& body = game.AnimalAnimate->get<AnimalAnimationCS>()->sR;

    for (int home = 0; home < Game::kHomes; ++home) {
        const List<kit::Animal> animals = kit::animals(static_cast<kit::Habitat>(home));
        for (int index = 0; index < animals.count(); ++index) {
            SCOPED_TRACE(animals[index].id);
            game.PlayAnimalSound(index, home);
            EXPECT_EQ(body.sprite->name, animals[index].bigPicture());
            // Starts as an empty rectangle at the entrance and grows to take in the body's
            // position after each frame, so its final size is how far the animal travelled across
            // and up.
            Rect way = Rect::around(kBigAnimalEntrance, {});
            for (int frame = 0; frame < 6 * test::Player::kFramesPerSecond; ++frame) {
                player.step();
                way = way.including(body.object().position());
                // Checked after single frames, not once at the end, because an animal could leave
                // the canvas and come back in between.
                ASSERT_TRUE(kCanvas.contains(body.bounds().min) && kCanvas.contains(body.bounds().max));
            }
            EXPECT_GT(way.size().x, 4);
            EXPECT_GT(way.size().y, 0.1f);
        }
    }
}

}  // namespace
}  // namespace chimewood
