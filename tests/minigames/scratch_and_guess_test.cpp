/*
 * Rubs the cover off a hidden picture, then answers the question that appears. The fixture opens
 * the game and keeps the game and its cover for all tests; rub clears a cover completely, and
 * rightButton tells which answer to tap. Besides the run of five questions, the tests look at the
 * pixels under a stroke and at which finger movements add to the rubbed distance.
 */
#include "minigames/scratch_and_guess/scratch_and_guess.h"

#include "desktop/images.h"
#include "shell/popups/celebration.h"
#include "support/menus.h"

namespace chimewood {
namespace {

class ScratchAndGuess : public testing::Test {
protected:
    ScratchAndGuess() {
        test::enterMiniGame(player, 11);
        game = player.waitFor<ScratchGuessCS>();
        cover = game->scratchSprite;
    }

    // The opacity tells whether the cover as a whole is gone; single strokes leave it at 1.
    float coverOpacity() const { return cover->object().get<SpriteRenderer>()->color.a; }

    /// Four seconds of rubbing from side to side, at a small child's pace.
    void rub() {
        player.press({-2, 2});
        // Odd sweeps go to the right and even ones to the left, stepping down from y = 1.55 on the
        // first to -1.6 on the eighth.
        for (int sweep = 1; sweep <= 8; ++sweep) player.slide({sweep % 2 ? 2.0f : -2.0f, 2 - 0.45f * sweep}, 0.5f);
        player.up();
        player.wait(0.6f);
    }

    // The position of the right thing in listOfObj is also the index of its button, text and icon.
    int rightButton() const { return game->listOfObj.indexOf(game->selectedNum); }

    test::Player player;
    Ref<ScratchGuessCS> game;
    Ref<ScratchSpriteCS> cover;
};

TEST_F(ScratchAndGuess, RubbingBringsTheAnswersAndTheFifthRightOneTheCelebration) {
    for (int question = 1; question <= 5; ++question) {
        SCOPED_TRACE(question);
        ASSERT_TRUE(player.waitUntil([&] { return game->isQuestionOpen(); }));
        EXPECT_FALSE(player.canTap("Answer"));
        EXPECT_EQ(coverOpacity(), 1);
        // Lines drawn on the previous cover must be gone before the next question is rubbed.
        EXPECT_EQ(cover->object().parent()->getAll<Line>().count(), 0);
        rub();
        EXPECT_EQ(coverOpacity(), 0);

        const std::string thing = game->guessObj->sprite.shortName();
        const Button& right = game->listOfButton[rightButton()];
        // The remainder wraps from the last button to the first, so the neighbour of button 3 is
        // button 0.
        const Button& wrong = game->listOfButton[(rightButton() + 1) % 4];
        EXPECT_EQ(game->listOfButtonText[rightButton()]->text, thing);
        EXPECT_EQ(game->listOfButtonIcon[rightButton()]->sprite.shortName(), thing);

        // Earlier sounds are dropped so that the checks below hear only this question.
        player.takeEvents();
        player.tap(wrong.object());
        player.wait(0.1f);
        EXPECT_EQ(kit::face(wrong).sprite, game->wrongSprite);
        EXPECT_TRUE(player.heard("sfx/wrong"));
        player.wait(1.2f);
        // The wrong face is shown for a moment only, after which the button looks normal and the
        // question is still open.
        EXPECT_EQ(kit::face(wrong).sprite, game->normalSprite);

        player.tap(right.object());
        test::dismissPraise(player);
        // A second tap on the right answer must not count again; the check of cntReloadScene below
        // would notice. It is left out on the fifth question, where the celebration follows.
        if (question < 5) player.tap(right.object());
        player.wait(0.5f);
        EXPECT_TRUE(player.heard("cove/" + thing));
        EXPECT_EQ(kit::face(right).sprite, game->rightSprite);
        // The counter goes 1, 2, 3, 4 and returns to 0 with the fifth right answer.
        EXPECT_EQ(DataManager::instance->cntReloadScene, question % 5);
    }
    player.waitFor<excellentScript>();
    ASSERT_TRUE(player.waitUntil([&] { return !game; }, 60));
    player.arriveAt("ScratchGuess");
}

TEST_F(ScratchAndGuess, TheNextQuestionComesThreeSecondsAfterThePraiseIsClosed) {
    rub();
    test::bringOnPraise();
    player.tap(game->listOfButton[rightButton()]->object());
    player.wait(10);
    test::dismissPraise(player);
    // The ten seconds under the open praise do not count: the question is still closed 2.5 seconds
    // after the praise goes and open after 3.5.
    player.wait(2.5f);
    EXPECT_FALSE(game->isQuestionOpen());
    player.wait(1);
    EXPECT_TRUE(game->isQuestionOpen());
}

TEST_F(ScratchAndGuess, AStrokeUncoversThePictureUnderItAndNothingElse) {
    // This first touch also takes the hand away.
    player.tap(Vec2{-2.6f, -2.2f});
    const desktop::Surface covered = player.look();
    player.press({-2, 1});
    player.slide({2, 1}, 1);
    player.up();
    const desktop::Surface stroked = player.look();
    EXPECT_EQ(coverOpacity(), 1) << "one stroke does not clear the cover";
    // The picture as it is under the cover and its strokes.
    cover->object().parent()->setActive(false);
    const desktop::Surface bare = player.look();

    // Reads one pixel at a world position and masks off the top byte, so only the 24 colour bits
    // are compared.
    const auto seen = [](const desktop::Surface& screen, Vec2 world) {
        const Vec2 pixel = camera::toScreen(world);
        return desktop::rowOf(*screen, static_cast<int>(pixel.y))[static_cast<int>(pixel.x)] & 0xffffff;
    };
    // Counts the untouched points where cover and picture differ. Without it, a cover that hid
    // nothing would pass the comparisons above. At least 9 of the 13 points must differ.
    int hidden = 0;
    for (int step = -6; step <= 6; ++step) {
        const float x = 0.25f * static_cast<float>(step);
        EXPECT_EQ(seen(stroked, {x, 1}), seen(bare, {x, 1})) << x;
        EXPECT_EQ(seen(stroked, {x, -1.5f}), seen(covered, {x, -1.5f})) << x;
        hidden += seen(covered, {x, -1.5f}) != seen(bare, {x, -1.5f});
    }
    EXPECT_GT(hidden, 8) << "the cover hides the picture";
}

TEST_F(ScratchAndGuess, OnlyMovementOnTheCoverWithinAStrokeCounts) {
    EXPECT_TRUE(player.live<HandHint>());
    player.press({-2, 2});
    // A resting finger makes the scratching sound but adds no distance.
    player.wait(2.5f);
    player.up();
    EXPECT_FALSE(player.live<HandHint>());
    EXPECT_EQ(std::ranges::count(player.takeEvents().sounds, "cove/scratch"), 3);
    player.tap(Vec2{2, -2});
    // The finger was lifted by the tap, so this movement belongs to no stroke.
    player.slide({0, 0});
    EXPECT_EQ(cover->distance, 0);

    // Off the cover at its right edge, and back on lower down.
    player.press({2, 2});
    // Only the way out to the edge and the way back in count, about 2 units together. The four
    // units travelled downwards beside the cover add nothing.
    for (const Vec2 to : {Vec2{4, 2}, {4, -2}, {2, -2}}) player.slide(to, 1);
    EXPECT_NEAR(cover->distance, 2, 0.2f);

    // Let go while the touch gate is closed.
    DataManager::instance->TouchedEnabled = false;
    // The cover misses this release, so the next touch has to begin a new stroke. Otherwise the
    // jump from (2, -2) to (-2, 2) would add more than 5 units.
    player.up();
    DataManager::instance->TouchedEnabled = true;
    player.tap(Vec2{-2, 2});
    EXPECT_NEAR(cover->distance, 2, 0.2f);
}

TEST_F(ScratchAndGuess, AFingerThatRestsOnThePictureRubsTheNextCover) {
    rub();
    // This stroke ends over an answer, where the cover does not hear of it.
    player.press({0, 0});
    player.wait(0.1f);
    player.move(camera::toScreen(game->listOfButton[0]->object().position()));
    player.up();
    player.tap(game->listOfButton[rightButton()]->object());
    test::dismissPraise(player);

    // The finger goes down before the next cover is there and stays down. Its later movement of 2
    // units must count in full, with nothing added from the stroke that ended over the answer.
    player.press({0, 0});
    player.wait(3.2f);
    player.slide({2, 0});
    EXPECT_NEAR(cover->distance, 2, 0.1f);
}

}  // namespace
}  // namespace chimewood
