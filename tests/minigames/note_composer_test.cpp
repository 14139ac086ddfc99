/*
 * Builds tunes by tapping keys and checks them by ear: tuneFor collects the sounds played in a
 * stretch of time, and their order shows what the loop contains. The first test records under the
 * guidance of the hint hand, then adds, removes and clears steps while the tune plays. The second
 * fills the tune to its limit and empties it again.
 */
#include "minigames/note_composer/note_composer.h"

#include "support/menus.h"

namespace chimewood {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kComposer = 14;

/// The steps that sound in the next so many seconds.
std::vector<std::string> tuneFor(test::Player& player, float duration) {
    // Sounds logged earlier, such as those of the key taps, are thrown away so that only the
    // coming stretch is counted.
    player.takeEvents();
    player.wait(duration);
    std::vector<std::string> sounds = player.takeEvents().sounds;
    // Sounds from outside glade/ would upset the exact sequences the tests expect.
    std::erase_if(sounds, [](const std::string& name) { return !name.starts_with("glade/"); });
    return sounds;
}

TEST(NoteComposer, RecordsLoopsRemovesAndClears) {
    test::Player player;
    test::enterMiniGame(player, kComposer);
    auto& game = player.waitFor<MusicalNotesCS>();
    const Ref<Object>& hand = HintHelperCS::instance->HandHint;
    EXPECT_FALSE(player.canTap("Remove"));

    // Paused, the hand leads over two keys to the play button.
    player.tap("Play");
    // Three taps follow the hand: two keys, then the play button. Nothing may sound by itself
    // until the last of them.
    for (int step = 0; step < 3; ++step) {
        ASSERT_TRUE(hand);
        EXPECT_THAT(tuneFor(player, 1.5f), IsEmpty());
        player.tap(hand->position());
    }
    EXPECT_THAT(tuneFor(player, 2.5f), ElementsAre("glade/notes/2", "glade/notes/3", "glade/notes/2"));
    EXPECT_FALSE(hand);

    player.tap("Animals");
    player.tap("Key 8");
    EXPECT_TRUE(player.heard("glade/animals/8"));
    // The new step is appended, so it sounds between the old last step, notes/3, and the loop's
    // return to notes/2.
    EXPECT_THAT(tuneFor(player, 4), ElementsAre("glade/notes/3", "glade/animals/8", "glade/notes/2", "glade/notes/3"));

    // The step that was about to play.
    player.tap("Remove");
    EXPECT_THAT(tuneFor(player, 3), ElementsAre("glade/notes/2", "glade/notes/3", "glade/notes/2"));

    player.tap("Clear");
    EXPECT_THAT(tuneFor(player, 2), IsEmpty());
    EXPECT_FALSE(player.live<NotesFabCS>());
    EXPECT_FALSE(player.canTap("Remove"));
    // Called directly because the button can no longer be tapped; with no steps left the call has
    // to do nothing, and recording must still work afterwards.
    game.RemoveLastSound();

    player.tap("Key 1");
    player.tap("Key 2");
    EXPECT_THAT(tuneFor(player, 2), ElementsAre("glade/animals/1", "glade/animals/2"));
}

TEST(NoteComposer, AFullTuneTakesNoMoreAndCanBeUndoneStepByStep) {
    test::Player player;
    player.open("MusicalNotes");
    auto& game = player.waitFor<MusicalNotesCS>();
    player.tap("Play");
    // The tune holds 25 steps, so the next key, number 5, must stay silent.
    for (int i = 0; i < 25; ++i) player.tap("Key 1");
    player.tap("Key 5");
    EXPECT_FALSE(player.heard("glade/notes/5"));

    for (int steps = 25; steps > 0; --steps) {
        // Each tap on Remove takes away one note object, giving 25, 24 and so on down to 1 before
        // the last tap.
        ASSERT_EQ(player.allLive<NotesFabCS>().count(), steps);
        player.tap("Remove");
    }
    EXPECT_THAT(game.AudioList, IsEmpty());
}

}  // namespace
}  // namespace chimewood
