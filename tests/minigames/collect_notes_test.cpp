/*
 * Plays the game of tapping notes into a jar against a clock of about a minute. The fixture enters
 * it and waits until the hint is out; waitingNotes then gives the notes that can still be tapped,
 * and litSegments reads the time bar as the child sees it. The tests follow a full game, a game
 * nobody plays and a clock held by a popup.
 */
#include "minigames/collect_notes/collect_notes.h"

#include "shell/popups/complete_popup.h"
#include "support/menus.h"

namespace chimewood {
namespace {

class CollectNotes : public testing::Test {
protected:
    CollectNotes() {
        test::enterMiniGame(player, 3);
        game = player.waitFor<NotesManagerScript>();
        player.waitFor<HandHint>();
        player.wait(1.2f);
    }

    static List<Ref<NotesScript>> waitingNotes() {
        List<Ref<NotesScript>> notes = test::Player::allLive<NotesScript>();
        // A tapped note lives on in the jar with its touch disabled, so it has to be taken out
        // here.
        std::erase_if(notes, [](const Ref<NotesScript>& note) { return note->isTouchDisabled; });
        return notes;
    }

    int litSegments() const {
        return static_cast<int>(std::ranges::count_if(game->prgsFillImgs, [](const Ref<Object>& segment) {
            return segment->get<SpriteRenderer>()->isEnabled();
        }));
    }

    test::Player player;
    Ref<NotesManagerScript> game;
};

TEST_F(CollectNotes, NotesFillTheJarUntilTheTimeIsUp) {
    const int& coins = DataManager::instance->currentCoin;
    EXPECT_LT(distance(player.live<HandHint>()->object().position(), waitingNotes()[0]->object().position()), 0.3f);

    for (int count = 1; count <= 20; ++count) {
        SCOPED_TRACE(count);
        const Ref<NotesScript> note = waitingNotes()[0];
        // Copied now, since the note may be gone by the time its old place is compared.
        const int spot = note->notesPosNo;
        player.tap(note->object());
        player.wait(0.6f);
        test::dismissPraise(player);
        EXPECT_FALSE(player.live<HandHint>());

        std::set<int> spots;
        for (const Ref<NotesScript>& other : waitingNotes()) spots.insert(other->notesPosNo);
        EXPECT_EQ(spots.size(), 5);
        // Five notes wait on five different spots, and the newcomer may not take the one just
        // emptied.
        EXPECT_FALSE(spots.contains(spot));

        // The first fourteen notes stay to be seen in the jar; from the fifteenth on, a note is
        // destroyed on its way in and its Ref turns empty.
        ASSERT_EQ(static_cast<bool>(note), count < 15);
        if (note) {
            EXPECT_LT(distance(note->object().position(), game->posJarNotes[count]->position()), 0.01f);
            // Tapping a note that is already in the jar must not pay the 2 coins a second time.
            player.tap(note->object().position());
        }
        EXPECT_EQ(coins, 2 * count);
    }

    player.tap(Vec2{0, 2});
    // The last of the twelve segments lights only when the time runs out: 11 are lit with under
    // 1.5 seconds left, 12 after another 1.6.
    ASSERT_TRUE(player.waitUntil([&] { return game->TimeLeft < 1.5f; }, 60));
    EXPECT_EQ(litSegments(), 11);
    player.wait(1.6f);
    EXPECT_EQ(litSegments(), 12);
    // Time is up, so this tap must pay nothing, and the count stays at 20 notes times 2, which is
    // 40.
    player.tap(waitingNotes()[0]->object().position());
    player.waitFor<CompletePopCs>(60);
    player.wait(5);
    EXPECT_EQ(
        std::ranges::count_if(player.events().log, [](const auto& line) { return line.ends_with("Time is UP!"); }), 1);
    EXPECT_EQ(coins, 40);
}

TEST_F(CollectNotes, AGameLeftAloneEndsOnceAndRestartBeginsAfresh) {
    player.slide({0, 2});
    ASSERT_TRUE(player.waitUntil([] { return DataManager::instance->isBallonPopup; }, 70));
    EXPECT_FALSE(player.live<HandHint>());

    // The clock stays at zero under the loading overlay, where the celebration no longer holds it back.
    player.waitFor<CompletePopCs>(60);
    player.wait(1);
    // Empties the log, which already holds the first end of the game, so that a second one would
    // show.
    player.takeEvents();
    player.tap("Restart");
    ASSERT_TRUE(player.waitUntil([&] { return !game; }));
    EXPECT_FALSE(player.logged("Time is UP!"));
    EXPECT_GT(player.waitFor<NotesManagerScript>().TimeLeft, 59);
}

TEST_F(CollectNotes, TheClockStandsStillUnderAPopup) {
    player.tap(UiManager::instance->backBtn->object());
    const float left = game->TimeLeft;
    player.wait(3);
    EXPECT_EQ(game->TimeLeft, left);

    player.tap("No");
    player.wait(1);
    player.tap(waitingNotes()[0]->object());
    player.wait(1);
    EXPECT_EQ(game->DoneNotes, 1);
    // Two seconds have been waited since the popup closed, so a running clock has lost well over
    // 0.9.
    EXPECT_LT(game->TimeLeft, left - 0.9f);
}

}  // namespace
}  // namespace chimewood
