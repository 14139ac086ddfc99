/*
 * Plays the instruments as a child would, through a simulated player, and checks sounds, pictures,
 * movement and pitch. The table of variants feeds two parameterized suites, one over every row and
 * one over the rows with a scale; the remaining tests look at what is peculiar to one instrument
 * or to the screen around it. A test enters a variant, finds its keys by number, taps them and
 * reads back the player's events or its recorded sound. Key numbers start at 1, while the lists
 * behind them start at 0.
 */
#include <set>

#include "bake/measure.h"
#include "instruments/keys/variants.h"
#include "instruments/screen/instrument_screen.h"
#include "platform/services.h"
#include "support/menus.h"

namespace chimewood {
namespace {

using Screen = AllInstrumentController;

struct Variant {
    // This is both the folder of the variant's sounds and the label of its test case, so it must
    // be unique.
    std::string name;
    int type;
    // Counted from 0, while the button that picks the variant is labelled from 1.
    int number;
    // The name of a component that must be found at or above the key script's object.
    std::string script;
    /// The keys from this one on move instead of showing a pressed picture. Zero when there are none.
    int firstMovingKey = 0;
    /// The keys that play single notes, one scale from the lowest, by their first and last numbers. None on a drum.
    std::pair<int, int> scale{};
};

// On the guitars and the first two harps the scale begins at the first moving key, since there the
// strings carry the tune. The drum rows leave out the last two values, and the zeros they get
// instead mean that no key moves and that there is no scale.
const std::vector<Variant> kVariants{
    {"piano1", Screen::kPiano, 0, "Piano1Script", 8, {1, 7}},
    {"piano3", Screen::kPiano, 2, "Piano3Script", 0, {1, 7}},
    {"drum1", Screen::kDrum, 0, "drumScript"},
    {"drum2", Screen::kDrum, 1, "drumScript"},
    {"drum3", Screen::kDrum, 2, "drumScript"},
    {"flute1", Screen::kFlute, 0, "Flute1Script", 0, {1, 8}},
    {"flute2", Screen::kFlute, 1, "Flute2Script", 0, {1, 8}},
    {"flute3", Screen::kFlute, 2, "Flute3Script", 0, {1, 7}},
    {"guitar1", Screen::kGuitar, 0, "Guitar1Script", 5, {5, 10}},
    {"guitar2", Screen::kGuitar, 1, "Guitar2Script", 7, {7, 12}},
    {"guitar3", Screen::kGuitar, 2, "Guitar3Script", 5, {5, 9}},
    {"saxophone1", Screen::kSaxophone, 0, "Saxophone1Script", 0, {1, 8}},
    {"saxophone2", Screen::kSaxophone, 1, "Saxophone2Script", 0, {1, 8}},
    {"saxophone3", Screen::kSaxophone, 2, "Saxophone3Script", 0, {1, 8}},
    {"xylophone1", Screen::kXylophone, 0, "Xylophone1Script", 0, {1, 8}},
    {"xylophone2", Screen::kXylophone, 1, "Xylophone2Script", 0, {1, 10}},
    {"xylophone3", Screen::kXylophone, 2, "Xylophone3Script", 0, {1, 8}},
    {"harp1", Screen::kHarp, 0, "Harp1Script", 6, {6, 13}},
    {"harp2", Screen::kHarp, 1, "Harp2Script", 11, {11, 18}},
    {"harp3", Screen::kHarp, 2, "Harp3Script", 0, {1, 6}},
};

// Opens the instrument's screen, picks the variant by its button and waits for its script; number
// 2 taps "Variant 3". The reference is good only until another variant is picked, because the pick
// destroys the script. Name a derived script as the template argument to reach its own fields.
template <class Script = KeyScript>
Script& enter(test::Player& player, int type, int number) {
    test::enterInstrument(player, type);
    player.tap(fmt::format("Variant {}", number + 1));
    player.wait(0.5f);
    return player.waitFor<Script>();
}

// The number must lie between 1 and the count of pictures: key 1 is at index 0.
Object& keyOf(KeyScript& script, int number) {
    return script.pictures().renderers[number - 1]->object();
}

// The projection finds the sample farthest from zero but returns it with its sign, hence the outer
// abs: {0.2, -0.7} gives -0.7 and then 0.7. The samples must not be empty, as ranges::max needs at
// least one.
float peakOf(const std::vector<float>& samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

class KeysTest : public testing::TestWithParam<Variant> {};

TEST_P(KeysTest, EveryKeyPlaysItsNoteAndComesBackToRest) {
    const Variant& variant = GetParam();
    test::Player player;
    KeyScript& script = enter(player, variant.type, variant.number);
    EXPECT_THAT(drive::componentsAbove(script.object()), testing::Contains(variant.script));
    const KeyScript::Pictures keys = script.pictures();
    const bool isDrum = variant.type == Screen::kDrum;
    ASSERT_GE(keys.renderers.count(), isDrum ? 5 : 7);

    for (int number = 1; number <= keys.renderers.count(); ++number) {
        SCOPED_TRACE(number);
        // The renderer is held by reference and shows the key as it is now, while the sprite and
        // the transform below are copies taken before the tap.
        const SpriteRenderer& key = keys.renderers[number - 1];
        const Sprite atRest = key.sprite;
        const Transform restingPlace = key.object().worldTransform();
        const bool moves = variant.firstMovingKey > 0 && number >= variant.firstMovingKey;

        // Earlier events are dropped so that the sound found below can only come from this tap.
        player.takeEvents();
        player.tap(key.object());
        player.wait(0.05f);
        EXPECT_THAT(player.events().sounds,
                    testing::Contains(fmt::format("instruments/{}/key{}", variant.name, number)));
        // In mid-press a moving key keeps its picture and the others show a different one, so the
        // sprite is unchanged exactly when the key moves.
        EXPECT_EQ(key.sprite == atRest, moves);
        // A key that shows a pressed picture closes the gate to further taps until it is released.
        // Moving keys and drums leave it open, so that they can be played fast.
        EXPECT_EQ(DataManager::instance->TouchedEnabled, moves || isDrum);
        if (moves) {
            EXPECT_NE(key.object().worldTransform(), restingPlace);
        }

        player.wait(0.45f);
        // The praise can come up after a tap and would take the next one, so it has to go before
        // the loop moves on.
        test::dismissPraise(player);
        EXPECT_EQ(key.sprite, atRest);
        EXPECT_TRUE(DataManager::instance->TouchedEnabled);
        if (moves) {
            EXPECT_EQ(key.object().worldTransform(), restingPlace);
        }
    }
}

// A suite of its own, with nothing added, so that it can be given fewer rows than its base.
class ScaleTest : public KeysTest {};

TEST_P(ScaleTest, RisesSoThatATuneCanBePickedOut) {
    const auto [first, last] = GetParam().scale;
    test::Player player;
    test::holdOffPraise();
    KeyScript& script = enter(player, GetParam().type, GetParam().number);

    std::vector<double> steps;
    std::optional<double> below;
    for (int number = first; number <= last; ++number) {
        // The last note has to be gone before the next is measured, or its ringing would blur the
        // pitch.
        SoundHelperCS::instance->stopSound();
        player.wait(0.25f);
        player.tap(keyOf(script, number));
        // After the tap that the flute of colours plays first, and before it says the colour's name.
        player.wait(0.1f);
        const std::optional<double> key = bake::measure({2, player.listen(0.1f)}).key;
        ASSERT_TRUE(key) << "key " << number << " has no pitch";
        // The lowest key has nothing below it, so a scale from 1 to 8 yields seven steps.
        if (below) steps.push_back(*key - *below);
        below = key;
    }
    // From a semitone to a minor third, as in a major or a five-note scale.
    EXPECT_THAT(steps, testing::Each(testing::AllOf(testing::Gt(0.8), testing::Lt(3.2))));
}

// GoogleTest takes only letters, digits and underscores in such a name, and no two alike in one
// suite.
const auto kName = [](const auto& test) { return test.param.name; };
INSTANTIATE_TEST_SUITE_P(All, KeysTest, testing::ValuesIn(kVariants), kName);
INSTANTIATE_TEST_SUITE_P(Pitched, ScaleTest, testing::ValuesIn([] {
                             std::vector<Variant> pitched = kVariants;
                             // The second number of a scale is zero only on the three drums, so 17
                             // of the 20 rows remain.
                             std::erase_if(pitched, [](const Variant& variant) { return variant.scale.second == 0; });
                             return pitched;
                         }()),
                         kName);

TEST(Strings, FiftyFastTapsAllSoundAndLeaveTheStringExactlyAtRest) {
    constexpr int kTaps = 50;
    // Where a tap takes the string at its furthest: some are pulled aside, the guitar's first only shrinks.
    struct Case {
        int type;
        int variant;
        // The offset from the resting position at the furthest point; zero where only the scale
        // changes.
        Vec2 pull;
        Vec2 scale{1, 1};
    };
    const Case cases[] = {{Screen::kGuitar, 0, {}, {0.98f, 0.8f}},
                          {Screen::kGuitar, 1, {0, -0.07f}},
                          {Screen::kGuitar, 2, {0, -0.07f}},
                          {Screen::kHarp, 0, {0.05f, 0}},
                          {Screen::kHarp, 1, {0.05f, 0}}};

    test::Player player({.app = {.ads = desktop::AdMode::None}});
    for (const auto& [type, variant, pull, scale] : cases) {
        KeyScript& script = enter(player, type, variant);
        SCOPED_TRACE(script.object().name);
        // Since keyOf counts from 1, this is the last note but one: with 10 notes it is number 9,
        // at index 8.
        const Object& string = keyOf(script, script.notes().count() - 1);
        const Transform rest = string.worldTransform();
        // The point is taken once at rest, so that each tap lands on the same spot however far the
        // string has swung.
        const Vec2 middle = string.position();

        player.takeEvents();
        for (int i = 0; i < kTaps; ++i) player.tap(middle);
        EXPECT_EQ(std::ssize(player.events().sounds), kTaps);
        player.wait(0.3f);
        // Compared exactly, because even a tiny remainder from each tap would add up over fast
        // playing.
        EXPECT_EQ(string.worldTransform(), rest);

        player.tap(middle);
        // The moment of the furthest swing is not known to the frame, so the test polls for it and
        // accepts it at any time within 0.15 s.
        EXPECT_TRUE(player.waitUntil(
            [&] {
                return distance(string.position(), middle + pull) < 0.005f && distance(string.scale, scale) < 0.005f;
            },
            0.15f));
    }
}

TEST(Strings, OnlyTheLyresFirstSixKeysPluckAStringEachItsOwn) {
    test::Player player({.app = {.ads = desktop::AdMode::None}});
    auto& lyre = enter<Harp3Script>(player, Screen::kHarp, 2);
    const auto places = [&] {
        std::vector<float> found;
        for (const Ref<SpriteRenderer>& string : lyre.spRendrHarpStrings)
            found.push_back(string->object().position().x);
        return found;
    };
    const std::vector<float> rest = places();
    ASSERT_EQ(rest.size(), 6u);

    // The seventh round is the counterexample: that key must leave all six strings in place.
    for (int number = 1; number <= 7; ++number) {
        SCOPED_TRACE(number);
        std::vector<float> plucked = rest;
        // Only the string with the key's own number is expected to shift, by 0.07 to the left; key
        // 3 moves index 2.
        if (number <= 6) plucked[number - 1] -= 0.07f;
        // Low on the string, well away from its pearl.
        const Vec2 at = keyOf(lyre, number).position() - Vec2{0, number <= 6 ? 1.2f : 0};

        player.tap(at);
        player.wait(0.07f);
        // The tolerance is wide because 0.07 s need not be the exact peak, yet it is well under
        // the shift of 0.07, so a string that stays still or the wrong one moving is noticed.
        EXPECT_THAT(places(), testing::Pointwise(testing::FloatNear(0.015f), plucked));
        for (int i = 0; i < 50; ++i) player.tap(at);
        player.wait(0.3f);
        EXPECT_EQ(places(), rest);
    }
}

TEST(Flute, APipeDipsAndComesBackToRestHoweverFastItIsPlayed) {
    test::Player player;
    for (const int variant : {0, 2}) {
        auto& flute = enter<PipeFlute>(player, Screen::kFlute, variant);
        const Object& pipe = flute.spRendrFlutePipe[2]->object();
        // A copy, because the pipe itself moves: it serves as the point to tap as well as the
        // place to return to.
        const Vec2 rest = pipe.position();

        player.tap(rest);
        player.wait(0.17f);
        EXPECT_NEAR(pipe.position().y, rest.y - 0.42f, 0.02f);
        for (int i = 0; i < 50; ++i) player.tap(rest);
        player.wait(0.5f);
        EXPECT_EQ(pipe.position(), rest);
    }
}

TEST(Flute, AColourShowsItsTitleWhileItIsPressed) {
    test::Player player;
    auto& flute = enter<Flute2Script>(player, Screen::kFlute, 1);
    EXPECT_FALSE(flute.spRendrTitle->isLive());

    player.takeEvents();
    player.tap(keyOf(flute, 4));
    EXPECT_TRUE(flute.spRendrTitle->isLive());
    // The title's number follows the key's, so key 4 must bring title 4.
    EXPECT_EQ(flute.spRendrTitle->sprite, sprite("instruments/flute2/title4"));
    EXPECT_TRUE(player.heard("sfx/tap"));
    player.wait(0.25f);
    EXPECT_FALSE(flute.spRendrTitle->isLive());
}

TEST(Xylophone, TheMalletStrikesTheBarAndReturns) {
    test::Player player;
    auto& xylophone = enter<Xylophone3Script>(player, Screen::kXylophone, 2);
    const Object& mallet = xylophone.spStick->object();
    const Vec2 rest = mallet.position();

    player.tap(keyOf(xylophone, 2));
    EXPECT_TRUE(
        player.waitUntil([&] { return distance(mallet.position(), keyOf(xylophone, 2).position()) < 0.3f; }, 0.15f));
    player.wait(0.2f);
    EXPECT_LT(distance(mallet.position(), rest), 0.001f);
}

TEST(Piano, ARhymePlaysOnUnderNotesAndIsStoppedByTheNextRhyme) {
    test::Player player;
    KeyScript& piano = enter(player, Screen::kPiano, 2);
    // Lets the time pass and then listens for half a second; a peak of 0.01 or less counts as
    // silence.
    const auto soundsAfter = [&](float seconds) {
        player.wait(seconds);
        return peakOf(player.listen(0.5f)) > 0.01f;
    };

    // The first rhyme lasts over twenty seconds, and the last about eleven.
    player.tap(keyOf(piano, 8));
    player.wait(0.3f);
    player.tap(keyOf(piano, 3));
    // The short note of key 3 has died away by now, so what still sounds is the rhyme beneath it.
    EXPECT_TRUE(soundsAfter(2.5f));
    player.tap(keyOf(piano, 11));
    EXPECT_TRUE(soundsAfter(1));
    // The last rhyme is over by now. The first would be less than 17 seconds old and still
    // playing, had the second rhyme key not stopped it.
    EXPECT_FALSE(soundsAfter(11));
}

TEST(Piano, OnlyTheRhymeKeysPulseWhileNobodyPlays) {
    test::Player player;
    KeyScript& piano = enter(player, Screen::kPiano, 2);
    std::set<int> pulsed;
    // The condition is never met on purpose: waitUntil serves to look at the keys again and again
    // for the full 180 seconds, and its result is not needed.
    player.waitUntil(
        [&] {
            for (int number = 1; number <= 11; ++number) {
                if (keyOf(piano, number).scale.x < 0.85f) pulsed.insert(number);
            }
            return false;
        },
        180);
    // The set has sorted the numbers and dropped the repeats, so the order in which the keys
    // pulsed does not matter.
    EXPECT_THAT(pulsed, testing::ElementsAre(8, 9, 10, 11));
}

TEST(Drum, FastDrummingSoundsEveryBeatAndDoesNotClip) {
    constexpr int kBeats = 48;
    test::Player player;
    for (int variant = 0; variant < 3; ++variant) {
        KeyScript& drums = enter(player, Screen::kDrum, variant);
        player.takeEvents();
        float peak = 0;
        for (int beat = 0; beat < kBeats; ++beat) {
            // The beats go round the drums: with five of them the numbers run 1 to 5 and then 1
            // again.
            player.tap(keyOf(drums, 1 + beat % drums.notes().count()));
            peak = std::max(peak, peakOf(player.listen(0.05f)));
        }
        EXPECT_EQ(std::ssize(player.events().sounds), kBeats);
        // The lower bound shows that the drumming was really recorded; full scale is 1, and
        // reaching it would mean clipping.
        EXPECT_GT(peak, 0.5f);
        EXPECT_LT(peak, 1);
    }
}

TEST(Piano, OnlyANumberWithinItsListsIsAKey) {
    test::Player player;
    Object& key = keyOf(enter(player, Screen::kPiano, 0), 1);
    player.takeEvents();
    // A key's number is read from its object's name. These fail in different ways: a trailing
    // letter, below the first key, above the twelfth, and too large for a 32-bit int. A refused
    // tap must also leave the gate open.
    for (const char* name : {"3a", "0", "-1", "13", "99999999999"}) {
        key.name = name;
        player.tap(key);
        EXPECT_FALSE(player.heard("instruments/")) << name;
        EXPECT_TRUE(DataManager::instance->TouchedEnabled) << name;
    }
    key.name = "12";
    player.tap(key);
    EXPECT_TRUE(player.heard("instruments/piano1/key12"));
}

TEST(InstrumentScreen, TheVariantButtonsWearTheTypesFacesInARowOrForTheHarpInAColumn) {
    test::Player player;
    for (const auto& [type, name] : {std::pair(Screen::kFlute, "flute"), {Screen::kHarp, "harp"}}) {
        SCOPED_TRACE(name);
        enter(player, type, 0);
        const List<Ref<Object>>& buttons = Screen::Instance->listInstruBtn;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(kit::face(buttons[i]->get<Button>()).sprite,
                      sprite(fmt::format("instruments/faces/{}{}", name, i + 1)));
        }
        const Vec2 first = buttons[0]->position(), apart = buttons[1]->position() - first;
        // The third button lies twice as far from the first as the second does, so all three are
        // on one line and evenly spaced.
        EXPECT_EQ(buttons[2]->position() - first, apart * 2);
        // In a column the x positions agree, in a row the y positions do; each check therefore
        // demands the one and rules out the other.
        EXPECT_EQ(std::abs(apart.x) < 0.01f, type == Screen::kHarp);
        EXPECT_EQ(std::abs(apart.y) < 0.01f, type != Screen::kHarp);
    }
}

TEST(InstrumentScreen, APickSilencesTheOldVariantAndMovesTheWobbleUnlessTheExitPopupIsOpen) {
    test::Player player;
    const Ref<KeyScript> rhymes = enter(player, Screen::kPiano, 2);
    const List<Ref<Object>>& buttons = Screen::Instance->listInstruBtn;
    player.tap(keyOf(*rhymes, 8));

    DataManager::instance->isExitPopOpen = true;
    player.tap(buttons[0]);
    EXPECT_TRUE(player.logged("btnNo 1 0"));
    // A Ref turns false once its object is destroyed, so this shows that the old variant is still
    // there although the tap was logged.
    EXPECT_TRUE(rhymes);

    DataManager::instance->isExitPopOpen = false;
    player.tap(buttons[0]);
    EXPECT_EQ(DataManager::instance->whichSubInstrument, 0);
    player.wait(1);
    const float picked = buttons[0]->rotation, left = buttons[2]->rotation;
    // Listening also lets 0.3 s pass, which the two checks below need: both angles are read before
    // it and compared after it, and only the picked button may have turned.
    EXPECT_LT(peakOf(player.listen(0.3f)), 0.01f);
    EXPECT_NE(buttons[0]->rotation, picked);
    EXPECT_EQ(buttons[2]->rotation, left);
}

TEST(InstrumentScreen, AVariantPickedInMidPressLeavesTheGateOpenAndNothingLocked) {
    test::Player player;
    const Ref<KeyScript> first = enter(player, Screen::kXylophone, 0);
    player.tap(keyOf(*first, 1));
    player.takeEvents();
    player.tap(keyOf(*first, 2));
    // Key 1 is still pressed and holds the gate shut.
    EXPECT_FALSE(player.heard("instruments/")) << "one button key at a time";

    player.tap(Screen::Instance->listInstruBtn[0]);
    // The variant picked is the one already open, and still its script is replaced. The pressed
    // key goes with it, so the gate has to be opened by other means than the key's release.
    EXPECT_FALSE(first);
    EXPECT_TRUE(DataManager::instance->TouchedEnabled);
    EXPECT_FALSE(SoundHelperCS::instance->BGM->isPlaying());
    EXPECT_EQ(platform::services().preferences->getInt("instrument6of2"), 1);
    for (const Ref<Object>& lock : Screen::Instance->listSubInstrumentLocks) EXPECT_EQ(lock->scale, Vec2{});
}

}  // namespace
}  // namespace chimewood
