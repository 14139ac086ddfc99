/*
 * Checks the shared helpers for sound, hints, particles and random lists with the core running by
 * itself. A test calls a helper directly, lets the player advance time, and then judges by what
 * was heard, where objects stand or how many are left. Where the outcome is random, it repeats the
 * call often enough for a tolerance to mean something.
 */
#include "core/core_fixture.h"

namespace chimewood::test {
namespace {

using testing::UnorderedElementsAre;

struct Services : testing::Test {
    /// The loudest sample of the next while.
    float peak(float duration) { return std::ranges::max(player.listen(duration)); }

    // Members are set up in order of declaration, so the player has to come before the references,
    // which are taken from the helpers' instances.
    Player player{coreAlone()};
    SoundHelperCS& sounds = SoundHelperCS::instance;
    HintHelperCS& hints = HintHelperCS::instance;
};

TEST_F(Services, PraiseIsSilentFourTimesInTenAndAnEmptyFamilyAlways) {
    for (int call = 0; call < 1000; ++call) sounds.playAppreciationSounds();
    // Six calls in ten give 600. The standard deviation is about 15.5, so a margin of 50 is more
    // than three of them.
    EXPECT_NEAR(player.takeEvents().sounds.size(), 600, 50);

    sounds.tapSounds.clear();
    sounds.playTapSounds();
    EXPECT_THAT(player.events().sounds, testing::IsEmpty());
}

TEST_F(Services, StoppingSparesTheWrongAnswerSound) {
    // One clip serves every kind of sound here, so the difference after stopSound can come only
    // from how it was started.
    sounds.wrongSounds = sounds.particleSounds = {clip("music/main")};
    sounds.playSound(clip("music/main"));
    sounds.playParticleSounds();
    sounds.stopSound();
    player.wait(0.1f);
    EXPECT_EQ(peak(0.5f), 0);

    sounds.playWrongSounds();
    sounds.stopSound();
    player.wait(0.1f);
    EXPECT_GT(peak(0.5f), 0.01f);
}

TEST_F(Services, OneKindOfMusicPlaysAtATime) {
    sounds.playBGM();
    sounds.playCustomBG(clip("music/main"));
    EXPECT_FALSE(sounds.BGM->isPlaying());
    EXPECT_TRUE(sounds.BGMCustom->isPlaying());

    sounds.playBGM();
    scenes::load("SwapBell");
    // Waiting past the clip's full length shows that the music repeats, and that it outlives the
    // change of scene.
    player.wait(sounds.BGM->clip->duration() + 1);
    EXPECT_TRUE(sounds.BGM->isPlaying());
    EXPECT_FALSE(sounds.BGMCustom->isPlaying());
}

TEST_F(Services, ThereIsOneHandAndOneArrowUntilTheSceneEnds) {
    hints.ShowArrowHint({0, 1});
    hints.showPressHandHint({1, 1});
    hints.showPressHandHint({2, -1});
    player.wait(1);
    EXPECT_EQ(Player::allLive<HandHint>().count(), 1);
    EXPECT_THAT(*hints.HandHint, IsAt(Vec2{2, -1}));
    hints.hideHandHint();
    EXPECT_TRUE(hints.ArrowHint);

    scenes::load("SwapBell");
    player.step();
    EXPECT_FALSE(hints.ArrowHint);
    // Both hints are gone by now; hiding them again must do no harm.
    hints.HideAllHints();
}

TEST_F(Services, TheHandRepeatsItsDrag) {
    constexpr Vec2 kFrom{-2, 1}, kTo{3, -1};
    hints.showOneWayHandHint(kFrom, kTo);
    // The waits add up to 0.2, 1.9, 2.2 and 3.9 seconds. The hand is still at the start, has
    // arrived, is back at the start, and has arrived again.
    for (const auto& [wait, expected] : {std::pair{0.2f, kFrom}, {1.7f, kTo}, {0.3f, kFrom}, {1.7f, kTo}}) {
        player.wait(wait);
        EXPECT_THAT(*hints.HandHint, IsAt(expected));
    }
    hints.showTwoWayHandHint(kFrom, kTo);
    for (const Vec2 expected : {kTo, kFrom, kTo}) {
        player.wait(1);
        EXPECT_LT(distance(hints.HandHint->position(), expected), 0.25f);
    }
}

TEST_F(Services, EffectsEndTheirOwnLives) {
    player.wait(0.1f);
    const int objects = drive::objectCount();
    ParticleHelperCS::instance->showEventParticle({3, 2});
    EXPECT_THAT(Player::live<ParticleSystem>()->object(), IsAt(Vec2{3, 2}));
    ParticleHelperCS::instance->showFullScreenParticle();
    player.wait(4);
    EXPECT_EQ(drive::objectCount(), objects);
}

TEST_F(Services, RandomListsAlwaysEnd) {
    // The bounds may come in either order and the upper one is left out, so 4 and 1 give 1, 2 and
    // 3 without a warning.
    EXPECT_THAT(MathHelperCS::generateRandomIntList(4, 1, 3, false), UnorderedElementsAre(1, 2, 3));
    EXPECT_FALSE(player.logged("Invalid Parameters"));
    EXPECT_THAT(MathHelperCS::generateRandomIntList(0, 1, 3, true), UnorderedElementsAre(0, 0, 0));
    // Five different numbers cannot come from 0 and 1, so the list ends short.
    EXPECT_THAT(MathHelperCS::generateRandomIntList(0, 2, 5, false), UnorderedElementsAre(0, 1));
    EXPECT_THAT(MathHelperCS::generateRandomIntList(2, 2, 1, false), testing::IsEmpty());
    EXPECT_TRUE(player.logged("Invalid Parameters"));
}

TEST_F(Services, ShuffleGivesEveryOrderAlike) {
    std::map<List<int>, int> orders;
    for (int round = 0; round < 6000; ++round) ++orders[MathHelperCS::Shuffle(List<int>{1, 2, 3})];
    EXPECT_EQ(orders.size(), 6u);
    // 6000 rounds over six orders make 1000 for each, with a standard deviation near 29, so 90 is
    // about three of them.
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 90);
}

}  // namespace
}  // namespace chimewood::test
