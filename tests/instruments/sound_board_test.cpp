/*
 * Checks the board whose tabs swap panels of sounding keys, along with its pointing hand and its
 * rising balloons. The fixture opens the scene for each test, and its helpers press a tab, wait
 * for the panel that appears and collect the sounds of a single tap. Since only one key panel is
 * live at a time, the panel found after a tab is the one that the tab opened.
 */
#include "instruments/sound_board/sound_board.h"

#include "instruments/sound_board/balloons.h"
#include "support/menus.h"

namespace chimewood {
namespace {

using testing::ElementsAre;

// Tab numbers, counted from 0. They also index a tab's list of panel objects.
constexpr int kAnimals = 0, kVehicles = 2, kLetters = 3, kBalloons = 5;

class SoundBoardTest : public testing::Test {
protected:
    test::Player player;

    void SetUp() override {
        test::holdOffPraise();
        player.open("MusicalInstrument", {1, 1});
    }

    void pressTab(int number) { player.tap(fmt::format("Tab {}", number)); }

    // The reference belongs to the panel now showing; fetch it again after each change of tab.
    KeyPanel& showKeys(int tab) {
        pressTab(tab);
        return player.waitFor<KeyPanel>();
    }

    // Clears the events first, so the result holds the sounds of this tap alone, and clears them
    // again on return. The place can be an object or a point.
    template <class Where>
    std::vector<std::string> soundsOfTap(const Where& where) {
        player.takeEvents();
        player.tap(where);
        return player.takeEvents().sounds;
    }

    // Read afresh at each call, because the hand comes and goes; the Ref is false while there is
    // none.
    static Ref<Object> hand() { return HintHelperCS::instance->HandHint; }
    static List<Ref<ballonPrefabController>> balloons() { return test::Player::allLive<ballonPrefabController>(); }
};

TEST_F(SoundBoardTest, EveryKeyOfEveryPanelLiesInThePlayAreaAndPlaysItsClip) {
    struct Panel {
        std::string script;
        int keys;
        std::string firstClip;
    };
    // A row's position is its tab number, so the order matters.
    const std::vector<Panel> panels{
        {"piano2AnimalScript", 10, "cries/cow"},
        {"Piano2SeaAnimalScript", 8, "cries/dolphin"},
        {"Piano2VehicleScript", 9, "vehicles/train"},
        {"piano2AlphaScript", 26, "sound_board/letters/1"},
        {"Piano2NumberScript", 10, "sound_board/numbers/1"},
    };
    for (int tab = 0; tab < std::ssize(panels); ++tab) {
        SCOPED_TRACE(panels[tab].script);
        KeyPanel& panel = showKeys(tab);
        EXPECT_EQ(player.allLive<KeyPanel>().count(), 1);
        EXPECT_THAT(drive::componentsAbove(panel.object()), testing::Contains(panels[tab].script));
        ASSERT_EQ(panel.keys().count(), panels[tab].keys);
        EXPECT_EQ(panel.instrumentClips[0]->name, panels[tab].firstClip);

        for (int key = 0; key < panel.keys().count(); ++key) {
            SCOPED_TRACE(key);
            const Object& object = panel.keys()[key]->object();
            const Rect box = object.get<Collider>()->bounds();
            // A box equals its intersection with the play area only when it lies wholly inside.
            EXPECT_EQ(box.intersection(KeyPanel::kPlayArea), box);
            EXPECT_THAT(soundsOfTap(object), ElementsAre(panel.instrumentClips[key]->name));
            player.wait(0.06f);
            // A pressed key is about a tenth smaller 0.06 s after the tap.
            EXPECT_NEAR(object.scale.x, 0.9f, 0.02f);
        }
    }
}

TEST_F(SoundBoardTest, EveryTabPlaysItsNoteAndOnlyTheFirstSixChangeThePanel) {
    const auto tabs = player.allLive<Piano2MainBtnController>();
    ASSERT_EQ(tabs.count(), 10);
    for (const Ref<Piano2MainBtnController>& tab : tabs) {
        SCOPED_TRACE(tab->btnIndexNo);
        const SpriteRenderer& key = *tab->object().get<SpriteRenderer>();
        const std::string atRest = key.sprite->name;
        EXPECT_THAT(soundsOfTap(tab->object()), ElementsAre(fmt::format("sound_board/tab{}", tab->btnIndexNo)));
        EXPECT_EQ(key.sprite->name, atRest + "_pressed");
        for (int panel = 0; panel <= kBalloons; ++panel) {
            // The tabs come in rising order, so the balloons of tab 5 are already open when tabs 6
            // to 9 are pressed, and they must stay: tab 7 still expects panel 5.
            EXPECT_EQ(tab->gmObjTypes[panel]->isActive(), panel == std::min(tab->btnIndexNo, kBalloons));
        }
        player.wait(0.25f);
        EXPECT_EQ(key.sprite->name, atRest);
    }
}

TEST_F(SoundBoardTest, AKeyTakesNoTapOutsideThePlayAreaOrBeyondItsClips) {
    Object& key = showKeys(kAnimals).keys()[0]->object();
    // The key now straddles the edge of the play area. The two taps both fall on it, 0.02 to
    // either side of its middle, so what decides is where the finger is and not where the key is.
    key.setPosition({5.8f, 0});
    EXPECT_THAT(soundsOfTap(Vec2{5.82f, 0}), ElementsAre());
    EXPECT_THAT(soundsOfTap(Vec2{5.78f, 0}), ElementsAre("cries/cow"));
    // The panel has ten clips, so number 11 is the first without one.
    key.name = "11";
    EXPECT_THAT(soundsOfTap(Vec2{5.78f, 0}), ElementsAre());
}

TEST_F(SoundBoardTest, FiftyFastTapsLeaveAKeyAtItsSizeAndDriftingByItsAnchor) {
    for (const int tab : {kVehicles, kLetters}) {
        // The cast to a reference throws if the tab opens a panel that does not drift.
        auto& panel = dynamic_cast<DriftingPanel&>(showKeys(tab));
        const Object& key = panel.keys()[4]->object();
        player.takeEvents();
        for (int tap = 0; tap < 50; ++tap) player.tap(key);
        EXPECT_EQ(player.events().sounds.size(), 50);
        player.wait(0.3f);
        EXPECT_EQ(key.scale, uniform(1));

        float farthest = 0;
        for (int frame = 0; frame < 200; ++frame, player.step()) {
            farthest = std::max(farthest, distance(key.position(), panel.sprtBtnPos[4]->position()));
        }
        // The key must stray a little, which shows that it drifts on after the taps, but no more
        // than 0.1 from its anchor, with 0.001 for rounding.
        EXPECT_THAT(farthest, testing::AllOf(testing::Gt(0.01f), testing::Le(0.101f)));
    }
}

TEST_F(SoundBoardTest, TheHandPointsAtAPanelsFirstKeyOnlyAtItsFirstShowing) {
    ASSERT_TRUE(hand());
    EXPECT_EQ(hand()->position(), player.waitFor<KeyPanel>().keys()[0]->object().position());

    KeyPanel& vehicles = showKeys(kVehicles);
    ASSERT_TRUE(hand());
    // Vehicles drift by up to 0.1, so the hand can only be near the key, whereas on the still
    // animals it matches exactly.
    EXPECT_LT(distance(hand()->position(), vehicles.keys()[0]->object().position()), 0.11f);
    // A tap on any key dismisses the hand; this is not the one it points at.
    player.tap(vehicles.keys()[3]->object());
    EXPECT_FALSE(hand());

    showKeys(kAnimals);
    showKeys(kVehicles);
    EXPECT_FALSE(hand());
}

TEST_F(SoundBoardTest, TheHandGoesWithTheBoard) {
    ASSERT_TRUE(hand());
    player.tap("Variant 1");
    EXPECT_FALSE(hand());
}

TEST_F(SoundBoardTest, BalloonsRiseInTurnAndGoWithTheirPanelOrTheBoard) {
    // The second round also shows that the balloons start over, with the same delay, when their
    // tab is pressed again.
    for (const std::string_view leave : {"Tab 0", "Variant 2"}) {
        SCOPED_TRACE(leave);
        pressTab(kBalloons);
        player.wait(1.1f);
        EXPECT_EQ(balloons().count(), 0);
        player.wait(0.2f);
        ASSERT_EQ(balloons().count(), 1);
        const Ref<ballonPrefabController> first = balloons()[0];
        player.wait(4.3f);
        EXPECT_EQ(balloons().count(), 4);
        // The first balloon is near the end of its climb here, and 0.2 s later it is gone without
        // having been tapped.
        EXPECT_NEAR(first->object().position().y, 2.79f, 0.01f);
        player.wait(0.2f);
        EXPECT_FALSE(first);

        player.tap(leave);
        // Two seconds are longer than the first balloon takes to appear, so a timer left running
        // would show itself.
        player.wait(2);
        EXPECT_EQ(balloons().count(), 0);
    }
}

TEST_F(SoundBoardTest, ABalloonPopsOnceAndOnlyInsideThePlayArea) {
    pressTab(kBalloons);
    const Ref<ballonPrefabController> balloon = player.waitFor<ballonPrefabController>();
    const Object& object = balloon->object();
    // The events are not cleared in this test, so this counts every pop since the board opened.
    const auto pops = [&] { return std::ranges::count(player.events().sounds, "sfx/pop"); };

    player.waitUntil([&] { return object.position().y > 2.3f; });
    // This point is above the play area, though the balloon reaches it. The next tap is inside,
    // but touch is switched off; neither may pop it.
    player.tap(Vec2{object.position().x, 2.53f});
    balloon->isTouchDisabled = true;
    player.tap(object.position() - Vec2{0, 0.2f});
    EXPECT_TRUE(player.logged("Returned Down"));
    EXPECT_EQ(pops(), 0);

    balloon->isTouchDisabled = false;
    // Kept as a point so that the second tap hits the same place, where the burst picture still
    // shows for a moment.
    const Vec2 point = object.position() - Vec2{0, 0.2f};
    player.tap(point);
    EXPECT_EQ(object.get<SpriteRenderer>()->sprite, balloon->sprBlastBallon[balloon->rndmIndxNo]);
    player.tap(point);
    EXPECT_EQ(pops(), 1);
    player.wait(0.4f);
    EXPECT_FALSE(balloon);
}

}  // namespace
}  // namespace chimewood
