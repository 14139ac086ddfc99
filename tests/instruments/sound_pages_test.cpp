/*
 * Checks the pages of things that each make the sound of their name when tapped, and the flower
 * that opens on the colours page. The fixture enters a page by number and hands back the things
 * found on it; one suite runs over all ten pages, and the other tests take up single pages. On the
 * colours page a tap opens the flower, five clicks on its petals close it, and until then the
 * things behind it cannot be tapped.
 */
#include "instruments/sound_pages/sound_pages.h"

#include "instruments/sound_pages/flower_popup.h"
#include "support/menus.h"

namespace chimewood {
namespace {

using testing::ElementsAre;

// Page numbers as enter takes them; they run from 0 to 9.
constexpr int kFarm = 0, kBirds = 2, kSea = 3, kTown = 4, kBells = 8, kColours = 9;

class SoundPagesTest : public testing::Test {
protected:
    test::Player player;

    void SetUp() override { test::holdOffPraise(); }

    List<Ref<SoundingThing>> enter(int page) {
        test::enterPage(player, "SoundLevel", page);
        return player.allLive<SoundingThing>();
    }

    // The numbers are indices into the petals from 0, and one may be given twice to click the same
    // petal again.
    void pickPetals(std::initializer_list<int> numbers) {
        for (const int number : numbers) player.tap(flower().petalimages[number]->object());
    }

    // There must be a flower instance to dereference, so call this only after entering the colours
    // page.
    static ColorControllerScript& flower() { return *ColorControllerScript::Instance; }
};

// The parameter comes in through the interface class because the shared fixture is a plain Test,
// which the TEST_F cases use without one.
class EveryPageTest : public SoundPagesTest, public testing::WithParamInterface<int> {};

TEST_P(EveryPageTest, SaysItsTitleAndEveryThingMakesTheSoundOfItsName) {
    const auto things = enter(GetParam());
    EXPECT_TRUE(player.heard(fmt::format("sound_pages/{}/title", GetParam())));
    EXPECT_GE(things.count(), 6);

    for (const Ref<SoundingThing>& thing : things) {
        const Object& object = thing->object();
        SCOPED_TRACE(object.name);
        const Rect box = object.get<Collider>()->bounds();
        EXPECT_GE(std::min(box.size().x, box.size().y), 0.56f);
        EXPECT_GT(box.min.y, -3.1f);

        player.takeEvents();
        player.tap(object);
        // A vehicle gives two sounds for one tap, and both must end in its name; everything else
        // gives one.
        const std::size_t clips = object.get<vehicleScript>() ? 2 : 1;
        EXPECT_THAT(player.events().sounds,
                    testing::AllOf(testing::SizeIs(clips), testing::Each(testing::EndsWith("/" + object.name))));

        if (GetParam() == kColours) {
            EXPECT_EQ(flower().colorNameText->text, object.name);
            // The flower covers the page, so it must be picked and gone before the next thing can
            // be tapped. It closes between 1.1 and 1.25 s after the fifth petal.
            pickPetals({0, 1, 2, 3, 4});
            player.wait(1.1f);
            EXPECT_TRUE(flower().isPetalPopup);
            player.wait(0.15f);
            EXPECT_FALSE(flower().isPetalPopup);
        }
    }
}

// The end of the range is left out, so this covers pages 0 to 9.
INSTANTIATE_TEST_SUITE_P(, EveryPageTest, testing::Range(0, 10));

TEST_F(SoundPagesTest, FiftyFastTapsLeaveAThingOfEachKindAtRest) {
    struct Case {
        int page;
        int index;
        std::string script;
    };
    const Case cases[] = {{kFarm, 0, "SoundsLvlCommonScript"},
                          {kBirds, 1, "birdsScript"},
                          {kTown, 0, "vehicleScript"},
                          {kBells, 0, "bellSoundScript"},
                          {kBells, 5, "bellSoundScript"}};
    for (const auto& [page, index, script] : cases) {
        SCOPED_TRACE(page);
        const Object& thing = enter(page)[index]->object();
        EXPECT_THAT(drive::componentsAbove(thing), testing::Contains(script));
        const Vec2 place = thing.position();
        const Object& picture = thing.child(0);
        for (int tap = 0; tap < 50; ++tap) player.tap(thing);
        // The kinds move in different ways, so any of the three will do. Without this check a
        // thing that never moved would pass for one that came back to rest.
        EXPECT_TRUE(thing.scale != uniform(1) || thing.rotation != 0 || picture.rotation != 0);

        player.wait(2);
        EXPECT_EQ(thing.scale, uniform(1));
        EXPECT_EQ(thing.rotation, 0);
        EXPECT_EQ(picture.rotation, 0);
        // Only the vehicle may end up a little off its place; the others must be back exactly.
        EXPECT_LE(distance(thing.position(), place), page == kTown ? 0.08f : 0);
    }
}

TEST_F(SoundPagesTest, ASecondTapPutsOffTheStopOfAVehicleButNotOfABird) {
    for (const auto& [page, soundsOn] : {std::pair(kBirds, false), {kTown, true}}) {
        const Object& thing = enter(page)[0]->object();
        player.tap(thing);
        player.wait(1.5f);
        player.tap(thing);
        // The checks fall 1.8 and 2.2 s after the first tap. The bird still stops by the first
        // tap's clock, between the two, while the vehicle counts anew from the second tap at 1.5
        // s.
        player.wait(0.3f);
        EXPECT_TRUE(thing.get<AudioSource>()->isPlaying());
        player.wait(0.4f);
        EXPECT_EQ(thing.get<AudioSource>()->isPlaying(), soundsOn);
    }
}

TEST_F(SoundPagesTest, OnlyThePageAfterTheMenuShowsTheHand) {
    const auto things = enter(kSea);
    ASSERT_TRUE(HintHelperCS::instance->HandHint);
    EXPECT_EQ(HintHelperCS::instance->HandHint->position(), things[0]->object().position());

    player.wait(11);
    player.tap("Next");
    // Vehicles are live only once the town has replaced the sea, so finding one shows that the
    // next page is there.
    player.waitFor<vehicleScript>();
    player.wait(0.5f);
    EXPECT_TRUE(player.logged("Instantiated prefab: In the town"));
    EXPECT_FALSE(HintHelperCS::instance->HandHint);
}

TEST_F(SoundPagesTest, AnUnknownPageStaysEmptyAndSilent) {
    enter(kFarm);
    // Ten is the first number past the last page. The events are cleared before the reload so that
    // the farm's own title does not count.
    DataManager::instance->whichSoundLvls = 10;
    player.takeEvents();
    scenes::load("SoundLevel");
    player.wait(1);
    EXPECT_FALSE(player.live<SoundingThing>());
    EXPECT_FALSE(player.heard("sound_pages/"));
}

TEST_F(SoundPagesTest, TheFlowerCountsEveryClickAndOpensWholeAgain) {
    const auto bells = enter(kColours);
    // Places are kept as points, since the flower will lie over the things themselves.
    const Vec2 red = bells[0]->object().position();
    const Vec2 brown = bells[7]->object().position();
    player.tap(red);
    const Object& last = flower().petalimages[4]->object();
    const Vec2 grownAt = last.position();
    player.takeEvents();
    player.tap(brown);
    // The open flower keeps the tap from the thing behind it.
    EXPECT_THAT(player.events().sounds, ElementsAre());

    // Petal 0 is clicked twice, so five clicks are counted while petal 4 still hangs there and can
    // be tapped for the moment before the flower closes.
    pickPetals({0, 0, 1, 2, 3});
    player.wait(1.1f);
    EXPECT_TRUE(player.canTap("Petal"));
    // It is still falling when the flower closes and opens again.
    pickPetals({4});
    player.wait(0.2f);
    ASSERT_FALSE(flower().isPetalPopup);
    player.tap(brown);
    player.wait(1.5f);

    EXPECT_EQ(last.position(), grownAt);
    EXPECT_EQ(flower().cntTapPetals, 0);
    for (const Ref<SpriteRenderer>& petal : flower().petalimages) {
        EXPECT_TRUE(petal->isLive());
        // Brown is thing 7, and the petals take the colour with the same index.
        EXPECT_EQ(petal->color, flower().colorList[7]);
    }
}

TEST_F(SoundPagesTest, TheNotesOfTheBellFlyOutBeneathTheFlowerThatItOpens) {
    const Object& bell = enter(kColours)[2]->object();
    player.tap(bell);
    const List<Ref<ParticleSystem>> notes = player.allLive<ParticleSystem>();
    ASSERT_FALSE(notes.empty());
    for (const Ref<ParticleSystem>& burst : notes) {
        // The notes are drawn between the two: above the bell that sent them and below the petals.
        EXPECT_TRUE(burst->object().isInFrontOf(bell));
        EXPECT_FALSE(burst->object().isInFrontOf(*flower().petalsCanvas));
    }
}

TEST_F(SoundPagesTest, TheChildCanAskToLeaveWhileTheFlowerIsOpen) {
    player.tap(enter(kColours)[0]->object());
    player.tap("Back");
    ASSERT_TRUE(player.waitUntil([] { return DataManager::instance->isExitPopOpen; }, 2));
    // Calls the petal directly instead of tapping it, so that the petal's own refusal is tested
    // and not merely the popup lying over it.
    player.live<ColorPetalController>()->pick();
    EXPECT_EQ(flower().cntTapPetals, 0);
}

// A plain test with its own player, because the fixture holds off the praise that is wanted here.
TEST(SoundPages, ATapBringsThePraiseWhenAnAdIsDueAndItShieldsThePage) {
    test::Player player;
    test::enterPage(player, "SoundLevel", kFarm);
    const Vec2 dog = scenes::all().find("dog")->position();
    player.wait(50);
    player.tap(dog);
    player.wait(1);
    // Drops the bark of the first tap, so that the silence below is that of the second.
    player.takeEvents();
    player.tap(dog);
    EXPECT_FALSE(player.heard("cries/"));

    test::dismissPraise(player);
    player.tap(dog);
    EXPECT_TRUE(player.heard("cries/dog"));
}

}  // namespace
}  // namespace chimewood
