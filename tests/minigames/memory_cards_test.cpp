/*
 * Plays the game of finding pairs among fourteen face-down cards. The helpers judge a card by what
 * the child would see and find its partner from the sprites dealt; turn waits until the game takes
 * touches, taps a card and lets it finish turning. One test finds all pairs with flash mode on and
 * off, the other makes mistakes and taps too early.
 */
#include "minigames/memory_cards/memory_cards.h"

#include "shell/popups/complete_popup.h"
#include "support/menus.h"

namespace chimewood {
namespace {

class MemoryCards : public testing::Test {
protected:
    MemoryCards() {
        test::enterMiniGame(player, 9);
        game = player.waitFor<CardManager>();
    }

    Object& card(int index) const { return game->cardGObj[index]; }

    /// Whether the child sees the card's picture.
    bool isShown(int index) const {
        const CardCS& shown = card(index).get<CardCS>();
        // The sheet now in use is the front if it is enabled, otherwise the back. The picture is
        // seen only when it lies in front of that sheet.
        const SpriteRenderer& sheet = shown.sRCard->isEnabled() ? shown.sRCard : shown.sRCardBack;
        return shown.sRObject->object().isInFrontOf(sheet.object());
    }

    int twinOf(int index) const {
        List<Sprite> others = game->selectedSprites;
        // Blanking the card's own entry in the copy makes indexOf find the other one. With a pair
        // at 2 and 9, asking for 2 gives 9 and asking for 9 gives 2.
        others[index] = {};
        return others.indexOf(game->selectedSprites[index]);
    }

    void waitForTurn() {
        ASSERT_TRUE(player.waitUntil([&] {
            // Dismissed inside the condition, because praise may come up while this is waiting.
            test::dismissPraise(player);
            return game->EnableTouch && !DataManager::instance->isAppreciationPopOpen;
        }));
    }

    void turn(int index) {
        waitForTurn();
        player.tap(card(index));
        player.wait(1.1f);
    }

    test::Player player;
    Ref<CardManager> game;
};

TEST_F(MemoryCards, SevenPairsEndTheGameAndOnlyFlashModeNamesThem) {
    DataManager::instance->cntReloadScene = 2;
    int pairs = 0;
    for (int first = 0; first < 14; ++first) {
        const int second = twinOf(first);
        // Takes a pair only from its lower index, so each of the seven is played once.
        if (second < first) continue;
        SCOPED_TRACE(++pairs);
        waitForTurn();
        EXPECT_FALSE(DataManager::instance->isBallonPopup);
        // Flash mode is on at the start, so these taps turn it off for pairs 3 and 4 and on again
        // from pair 5.
        if (pairs == 3 || pairs == 5) player.tap("Flash");
        const bool flash = pairs < 3 || pairs >= 5;
        EXPECT_EQ(game->buttonImage->sprite, flash ? game->buttonOnSprite : game->buttonOffSprite);

        player.takeEvents();
        turn(first);
        turn(second);
        const std::string fruit = game->selectedSprites[first].shortName();
        EXPECT_EQ(game->cardCanvas->isActive(), flash);
        EXPECT_EQ(player.heard("market/" + fruit), flash);
        if (flash) {
            EXPECT_STRCASEEQ(game->textObjName->text.c_str(), fruit.c_str());
            EXPECT_EQ(game->fruitImg->sprite->name, "market/wink/" + fruit);
        }
        player.wait(1);
        // With flash on, the named fruit still holds touch back at this moment; without it the
        // next card can already be turned.
        EXPECT_EQ(game->EnableTouch, !flash);
        EXPECT_FALSE(drive::targetIn(card(first)) || drive::targetIn(card(second)));
    }
    waitForTurn();
    player.waitFor<CompletePopCs>(60);
    EXPECT_FALSE(game->cardCanvas->isActive());
    EXPECT_EQ(DataManager::instance->cntReloadScene, 0);
}

TEST_F(MemoryCards, TheHandShowsAPairAWrongPairTurnsBackAndHastyTapsDoNothing) {
    player.wait(4);
    // Too early: touch is not enabled yet, so no card may be left face up by this tap.
    player.tap(card(0));
    waitForTurn();
    for (int i = 0; i < 14; ++i) EXPECT_FALSE(isShown(i)) << i;
    const auto hand = [&] { return player.live<HandHint>()->object().position(); };
    EXPECT_EQ(hand(), card(0).position());

    // Card 1 serves as the wrong partner unless it is the twin of card 0, in which case card 2
    // cannot be.
    const int stranger = twinOf(0) == 1 ? 2 : 1;
    player.tap(card(0));
    // Comes while the first card is still turning, so it must be ignored.
    player.tap(card(stranger));
    player.wait(1.1f);
    EXPECT_TRUE(isShown(0));
    EXPECT_FALSE(isShown(stranger));
    EXPECT_EQ(hand(), card(twinOf(0)).position());

    // Taps the card that is already face up, which must not count as finding its pair.
    turn(0);
    EXPECT_EQ(game->count, 0) << "a card is not its own twin";
    turn(stranger);
    EXPECT_TRUE(isShown(0) && isShown(stranger));
    EXPECT_FALSE(player.live<HandHint>());
    // Taps a third card while the wrong pair is still showing. It must stay face down, and the two
    // others turn back.
    player.tap(card(twinOf(0)));
    waitForTurn();
    EXPECT_FALSE(isShown(0) || isShown(stranger) || isShown(twinOf(0)));
    EXPECT_EQ(game->count, 0);
}

}  // namespace
}  // namespace chimewood
