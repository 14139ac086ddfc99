/*
 * Plays the game of sorting four pieces by size from a cart onto a shelf, with three carts to a
 * game. The fixture enters the game and offers helpers that wait for a cart, hold a piece at a
 * place and empty the cart; they read the current cart's number and row from the game, so they
 * work for whichever cart is in. Pieces may only be gripped once the hint has come, so waitForCart
 * goes before a hold. The tests cover matching, refused releases, the music and the ways out.
 */
#include "minigames/big_to_small/big_to_small.h"

#include <set>

#include "shell/popups/complete_popup.h"
#include "shell/popups/exit_strip.h"
#include "support/menus.h"

namespace chimewood {
namespace {

class BigToSmall : public testing::Test {
protected:
    BigToSmall() {
        test::enterMiniGame(player, 1);
        game = player.waitFor<BigToSmallGameManager>();
    }

    /// The hint comes when the pieces can be picked up.
    void waitForCart() {
        player.waitFor<HandHint>();
        player.wait(0.1f);
    }

    Object& piece(int size) const { return game->DragObjs[size]->object(); }
    // The centre of the collider, which need not be where the object's own position is.
    Vec2 grip(int size) const { return game->DragObjs[size]->bC2d->bounds().centre(); }
    SortObjCS& slot(int size, int rowsFurther = 0) const {
        // listIndex gives the row that belongs to the current cart, and rowsFurther steps on from
        // it, wrapping round: from row 2, one further is row 0. Since objCount is read on each
        // call, the same call means another slot once the next cart is due.
        return game->row((game->listIndex[game->objCount] + rowsFurther) % 3)[size];
    }

    /// Picks a piece up and holds it at a place, without passing over anything on the way.
    void hold(int size, Vec2 place) {
        player.press(grip(size));
        // One jump instead of a slide, so no slot in between is touched. The short wait then gives
        // the game time to notice what the piece lies on.
        player.move(camera::toScreen(place));
        player.wait(0.1f);
    }

    void emptyCart() {
        waitForCart();
        for (int size = 0; size < 4; ++size) {
            hold(size, slot(size).object().position());
            player.up();
            test::dismissPraise(player);
        }
    }

    test::Player player;
    // Turns empty when the scene is unloaded, which the tests use to tell an old game from its
    // successor.
    Ref<BigToSmallGameManager> game;
};

TEST_F(BigToSmall, ThreeCartsFillTheShelfAndEndTheGame) {
    for (int cart = 0; cart < 3; ++cart) {
        SCOPED_TRACE(cart);
        waitForCart();
        EXPECT_EQ(game->Count, 0) << "a piece touched its slot on the way from the cart";
        const Object& hand = player.live<HandHint>()->object();
        EXPECT_LT(distance(hand.position(), piece(0).position()), 0.01f);
        // By now the hint's hand has travelled from the smallest index's piece to its slot.
        player.wait(1.75f);
        EXPECT_LT(distance(hand.position(), slot(0).object().position()), 0.01f);

        const Vec2 waitingPlace = piece(0).position();
        // One slot has the right size but lies in another row, the other is in the right row but
        // for another size. Neither may take the piece.
        for (const SortObjCS* wrong : {&slot(0, 1), &slot(3)}) {
            hold(0, wrong->object().position());
            EXPECT_EQ(game->Count, 0);
            // A piece can still match a slot that it crosses on its flight home, so the finger
            // first brings it close to its waiting place and only then lets go.
            player.slide(waitingPlace - Vec2{0, 1}, 0);
            player.up();
            player.wait(0.6f);
            EXPECT_LT(distance(piece(0).position(), waitingPlace), 0.01f);
        }

        for (int size = 0; size < 4; ++size) {
            // The reward of 10 comes with a cart's last piece, so during the second cart the count
            // stays at 10 for all four pieces.
            EXPECT_EQ(DataManager::instance->currentCoin, 10 * cart);
            const SortObjCS& place = slot(size);
            EXPECT_EQ(place.sr->object().scale, Vec2{});
            player.drag(grip(size), place.object().position());
            player.wait(0.1f);
            EXPECT_GT(place.sr->object().scale.x, 0.5f);
            test::dismissPraise(player);
        }
    }
    EXPECT_EQ(DataManager::instance->currentCoin, 30);
    EXPECT_TRUE(player.heard("toy_shop/bear"));
    player.waitFor<CompletePopCs>(60);
}

// The pieces' colliders are fitted to their pictures, so each of the fifteen must ride clear of its slots.
TEST_F(BigToSmall, EveryGroupComesFromTheCartWithoutTouchingItsSlots) {
    std::set<int> groups;
    // Which group a game shows varies, so the scene is loaded until each group has been seen, at
    // most 60 times. The first round uses the game that the fixture entered.
    for (int load = 0; load < 60 && groups.size() < BigToSmallGameManager::kGroups; ++load) {
        if (load > 0) {
            scenes::load("BigToSmallSort");
            // Without waiting for the old game to go, waitFor could hand back the one that is
            // being unloaded.
            ASSERT_TRUE(player.waitUntil([&] { return !game; }));
            game = player.waitFor<BigToSmallGameManager>();
        }
        // Objsprites holds a group's rows next to each other, so dividing by the number of rows
        // gives the group: with 3 rows, index 7 is in group 2.
        const int group = game->Objsprites.indexOf(game->newSpriteList[0]) / BigToSmallGameManager::kRows;
        SCOPED_TRACE(group);
        groups.insert(group);
        for (int cart = 0; cart < 3; ++cart) {
            waitForCart();
            EXPECT_EQ(game->Count, 0);
            emptyCart();
        }
    }
    EXPECT_EQ(groups.size(), BigToSmallGameManager::kGroups);
}

TEST_F(BigToSmall, APieceMatchedAsItFliesBackStaysAwayAndCountsOnce) {
    waitForCart();
    // Beyond its slot, which then lies on its way back.
    hold(0, slot(0).object().position() - Vec2{1.2f, 0});
    ASSERT_EQ(game->Count, 0);
    player.up();
    player.wait(1);
    EXPECT_EQ(game->Count, 1);
    // A matched piece is moved out of view, so being outside the widest view shows that the flight
    // home did not carry on after the match.
    EXPECT_FALSE(kWidestView.contains(piece(0).position()));
}

TEST_F(BigToSmall, APieceLetGoOverAButtonOrUnderAPopupGoesBack) {
    waitForCart();
    const Vec2 waitingPlace = piece(1).position();
    for (const bool underPopup : {false, true}) {
        hold(1, {2, -1});
        test::letGoOverUi(player, underPopup);
        EXPECT_LT(distance(piece(1).position(), waitingPlace), 0.01f);
    }
    // After both refused releases the piece must still be free to be picked up and matched.
    hold(1, slot(1).object().position());
    EXPECT_EQ(game->Count, 1);
}

TEST_F(BigToSmall, APieceCannotBeSnatchedFromTheSecondCart) {
    emptyCart();
    ASSERT_EQ(game->objCount, 1);
    // The canvas shrunk by 1 on each side holds the grip while the cart is still rolling in, so
    // the piece can be reached but may not be taken yet.
    ASSERT_TRUE(player.waitUntil([&] { return kCanvas.grown(-1).contains(grip(0)); }));
    hold(0, slot(0).object().position());
    player.up();
    EXPECT_EQ(game->Count, 0);

    waitForCart();
    hold(0, slot(0).object().position());
    EXPECT_EQ(game->Count, 1);
}

TEST_F(BigToSmall, ItsMusicEndsWithItOnEveryWayOut) {
    const struct {
        std::function<void()> leave;
        const char* scene;
        // Stays true for the ways that don't name it; only the instruments scene is expected to be
        // without the main music.
        bool hasMainMusic = true;
    } ways[] = {
        {[&] { player.tap("Next"); }, "CollectObjects"},
        {[&] {
             player.tap("Back");
             player.tap("Yes");
         },
         "LevelScreen"},
        {[&] {
             // This way out goes through ExitScrollCS instead of the Yes button, so the counter is
             // set back before Back is tapped.
             DataManager::instance->cntExitOpen = 0;
             player.tap("Back");
             player.waitFor<ExitScrollCS>().RedirectToInstruments(1);
         },
         "MusicalInstrument", false},
        {[&] {
             for (int cart = 0; cart < 3; ++cart) emptyCart();
             player.waitFor<CompletePopCs>(60);
             player.tap("Levels");
         },
         "LevelScreen"},
    };
    const SoundHelperCS& sound = *SoundHelperCS::instance;
    for (int way = 0; const auto& [leave, scene, hasMainMusic] : ways) {
        SCOPED_TRACE(way++);
        // The first way uses the fixture's game. Each later one finds the Ref empty, because the
        // way before it left the scene, and enters again.
        if (!game) test::enterMiniGame(player, 1);
        game = player.waitFor<BigToSmallGameManager>();
        player.wait(6);
        EXPECT_TRUE(sound.BGMCustom->isPlaying());
        EXPECT_FALSE(sound.BGM->isPlaying());

        // The ways capture by reference, so emptyCart works on the game assigned just above and
        // not on the one that was there when the table was built.
        leave();
        player.arriveAt(scene);
        EXPECT_FALSE(sound.BGMCustom->isPlaying());
        EXPECT_EQ(sound.BGM->isPlaying(), hasMainMusic);
    }
}

// The exit popup does not stop the game, which then ends beneath it.
TEST_F(BigToSmall, AGameThatEndsUnderTheExitPopupCanStillBeRestarted) {
    for (int cart = 0; cart < 3; ++cart) emptyCart();
    player.tap("Back");
    player.waitFor<CompletePopCs>(60);
    player.tap("No");
    player.tap("Restart");
    ASSERT_TRUE(player.waitUntil([&] { return !game; }));
    game = player.waitFor<BigToSmallGameManager>();
    emptyCart();
    // Three carts were emptied before the restart, so a count of 1 after one more shows that the
    // new game began from none.
    EXPECT_EQ(game->objCount, 1);
    EXPECT_TRUE(SoundHelperCS::instance->BGMCustom->isPlaying());
}

}  // namespace
}  // namespace chimewood
