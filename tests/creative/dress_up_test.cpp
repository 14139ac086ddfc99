/*
 * Plays the dress-up screens and the character chooser in front of them, for both the girl and the
 * boy. Most tests open a screen, pick items by tapping a category and then a thumb, and look at
 * the sprite the doll wears, the item's lock and what was heard. Several step in at an awkward
 * moment, such as during a video, a sliding panel or a load, and check that what was left
 * unfinished does not disturb what comes next. References to a screen hold until its scene is
 * opened again or the screen is destroyed.
 */
#include "core/core.h"
#include "creative/dress_up/doll.h"
#include "creative/dress_up/scenes.h"
#include "creative/dress_up/select_char.h"
#include "kit/kit.h"
#include "more_apps/more_apps.h"
#include "shell/popups/appreciation_popup.h"
#include "support/menus.h"

namespace chimewood::test {
namespace {

using Screen = DressUpScreen;

Screen& openScreen(Player& player) {
    player.open("DressupGirl");
    player.wait(1);
    holdOffPraise();
    return player.waitFor<Screen>();
}

void openTab(Player& player, Screen& screen, int kind) {
    player.tap(screen.listMainThumb[kind]->object());
    // Long enough for the panel to finish sliding in, so that thumbs have stopped moving before
    // they are tapped.
    player.wait(0.6f);
}

/// Opens the category and drags its list until the thumb is in view.
void pick(Player& player, Screen& screen, int kind, int no) {
    openTab(player, screen, kind);
    const Object& thumb = screen.category(kind).thumbs[no]->object();
    const Vec2 middle = screen.SubPnl->position();
    // A thumb within 2.1 of the panel's middle counts as in view. One that lies lower is brought
    // nearer by dragging the list up, one that lies higher by dragging it down. After 20 drags the
    // loop gives up and the tap goes ahead anyway.
    for (int drags = 0; drags < 20 && std::abs(thumb.position().y - middle.y) > 2.1f; ++drags) {
        player.press(middle);
        player.slide(middle + Vec2{0, thumb.position().y < middle.y ? 1.5f : -1.5f});
        player.wait(0.3f);
        player.up();
    }
    player.tap(thumb);
    player.wait(0.1f);
}

// Skips the item already worn, because choosing it again would prove nothing. The caller must know
// that a match exists, as the search has no limit of its own.
int firstItem(Screen& screen, int kind, bool locked) {
    const Screen::Category items = screen.category(kind);
    int no = 0;
    while (items.locks[no]->isActive() != locked || items.pictures[no] == items.wearer->sprite) ++no;
    return no;
}

// The sprite alone is not enough: a hat, shoes or sunglasses that have not been put on are a
// disabled renderer.
bool wears(Screen& screen, int kind, int no) {
    const Screen::Category items = screen.category(kind);
    return items.wearer->isEnabled() && items.wearer->sprite == items.pictures[no];
}

struct Character {
    const char* button;
    const char* scene;
    std::array<int, Screen::kCategoryCount> items;
    // True means that the item carries no lock, even though the tables passed in have Locks in
    // their names.
    std::array<std::span<const bool>, Screen::kCategoryCount> isFree;
};

class EitherCharacter : public testing::TestWithParam<Character> {};

TEST_P(EitherCharacter, IsChosenAndDressedInEveryCategory) {
    const Character& character = GetParam();
    Player player;
    enterDressUp(player);
    player.wait(1);
    player.tap(character.button);
    player.arriveAt(character.scene);
    holdOffPraise();
    player.wait(1);
    auto& screen = player.waitFor<Screen>();
    // The doll starts without cap, shoes and sunglasses, and with the panel of thumbs shut.
    EXPECT_FALSE(screen.capObj->isEnabled() || screen.shoesObj->isEnabled() || screen.sunglassObj->isEnabled());
    EXPECT_FALSE(screen.SubPnl->isActive());

    for (int kind = 0; kind < Screen::kCategoryCount; ++kind) {
        SCOPED_TRACE(kind);
        const Screen::Category items = screen.category(kind);
        // Stops the test on a wrong count, since the loop below uses the same numbers to index the
        // isFree table.
        ASSERT_EQ(items.thumbs.count(), character.items[kind]);
        for (int no = 0; no < items.thumbs.count(); ++no) {
            // Comparing two bools with NE asks for exactly one of them: either the lock is showing
            // or the item is free.
            EXPECT_NE(items.locks[no]->isActive(), character.isFree[kind][no]) << no;
        }
        // The last item is the one that a list which scrolls too little would hide.
        for (const int no : {firstItem(screen, kind, false), items.thumbs.count() - 1}) {
            player.takeEvents();
            pick(player, screen, kind, no);
            EXPECT_TRUE(player.waitUntil([&] { return wears(screen, kind, no); }, 2)) << no;
            player.step();
            EXPECT_EQ(kit::face(*items.thumbs[no]).sprite, screen.sprtSubThumbSel);
            if (kind == Screen::kInstrument) {
                EXPECT_TRUE(player.heard(items.pictures[no]->name));
            }
        }
        // Just the open category's list may be live; one left over from the category before would
        // show up here.
        EXPECT_EQ(Player::allLive<ScrollView>(), List<Ref<ScrollView>>{items.scrollView});
    }
}

using C = Constants;
// The rows follow the category numbers: background, dress, hair, cap, sunglasses, shoes,
// instrument. The girl has 25 dresses and the boy 20. The last argument ends each test's name with
// the button's label, as in "/Girl".
INSTANTIATE_TEST_SUITE_P(DressUp, EitherCharacter,
                         testing::Values(Character{"Girl",
                                                   "DressupGirl",
                                                   {10, 25, 15, 15, 15, 15, 16},
                                                   {C::G_BGLocks, C::G_DressLocks, C::G_HairLocks, C::G_CapLocks,
                                                    C::G_SunglassLocks, C::G_ShoesLocks, C::G_InstrumentLocks}},
                                         Character{"Boy",
                                                   "DressupBoy",
                                                   {10, 20, 15, 15, 15, 15, 16},
                                                   {C::B_BGLocks, C::B_DressLocks, C::B_HairLocks, C::B_CapLocks,
                                                    C::B_SunglassLocks, C::B_ShoesLocks, C::B_InstrumentLocks}}),
                         [](const auto& info) { return info.param.button; });

TEST(DressUp, AnInstrumentWithoutAPhraseLeavesEveryOtherWithItsOwn) {
    Player player;
    // The ready-made screen makes way for one built from a wardrobe in which instrument 1 has lost
    // its sound.
    destroy(openScreen(player).object());
    dress_up::Wardrobe wardrobe = dress_up::loadWardrobe("girl");
    List<dress_up::Item>& instruments = wardrobe[Screen::kInstrument];
    instruments[1].sound = {};
    instantiate([&](Object& root) { dress_up::buildGirlScreen(root, wardrobe); });
    player.step();
    Screen& screen = *Player::live<Screen>();

    // Looks on both sides of the gap. If sounds were numbered without the missing one, instrument
    // 2 and the last would play the wrong phrase.
    for (const int no : {0, 1, 2, instruments.count() - 1}) {
        SCOPED_TRACE(no);
        // Taken off by hand, so that a locked instrument can be played without a video.
        screen.InstrumentLocks[no]->setActive(false);
        player.takeEvents();
        screen.changeInstrument(no);
        player.step();
        EXPECT_TRUE(wears(screen, Screen::kInstrument, no));
        if (instruments[no].sound) {
            EXPECT_TRUE(player.heard(instruments[no].sound->name));
        } else {
            EXPECT_FALSE(player.heard("dress_up/instruments"));
        }
    }
}

TEST(DressUp, OnlyAWholeVideoOpensALockedItemAndOnlyForTheVisit) {
    Player player({.app = {.ads = desktop::AdMode::House}});
    Screen& screen = openScreen(player);
    const int no = firstItem(screen, Screen::kDress, true);
    // Picks the locked dress, which starts a video, and closes it after the given time. Two
    // seconds are too few to earn the dress and six are enough.
    const auto watch = [&](float seconds) {
        pick(player, screen, Screen::kDress, no);
        player.wait(seconds);
        player.tap("Close");
        player.wait(1);
    };

    watch(2);
    EXPECT_TRUE(screen.DressLocks[no]->isActive());
    EXPECT_FALSE(wears(screen, Screen::kDress, no));

    watch(6);
    EXPECT_FALSE(screen.DressLocks[no]->isActive());
    EXPECT_TRUE(wears(screen, Screen::kDress, no));

    // Opening the scene again builds a new screen, and there the lock is back.
    EXPECT_TRUE(openScreen(player).DressLocks[no]->isActive());
}

TEST(DressUp, ARewardForAScreenThatHasGoneDoesNothing) {
    Player player({.app = {.ads = desktop::AdMode::House}});
    Screen& screen = openScreen(player);
    const int no = firstItem(screen, Screen::kInstrument, true);
    pick(player, screen, Screen::kInstrument, no);
    // The screen goes while the video it asked for is still playing, so the reward arrives with
    // nobody to receive it.
    destroy(screen.object());
    player.wait(6);
    player.tap("Close");
    player.wait(1);
    // Confirms that the reward was in fact given; otherwise the silence checked next would mean
    // nothing.
    EXPECT_TRUE(player.logged("rewarded the user"));
    EXPECT_FALSE(player.heard("dress_up/instruments"));
}

TEST(DressUp, AnAdBreakDoesNotHoldUpTheTap) {
    Player player;
    Screen& screen = openScreen(player);
    openTab(player, screen, Screen::kBackground);
    const int no = firstItem(screen, Screen::kBackground, false);
    // Makes an ad break due, so that the next tap brings up the popup. The item has to be put on
    // all the same.
    GoogleAds::instance->InterAdTimerDone = true;
    player.tap(screen.listBGThumb[no]->object());
    player.wait(1);
    EXPECT_TRUE(AppreciationPopUpCS::instance);
    EXPECT_TRUE(wears(screen, Screen::kBackground, no));
}

TEST(DressUp, TheFaceBlinksAndSmilesUntilAfterTheLastItem) {
    Player player;
    Screen& screen = openScreen(player);
    // Waits for the eyelids to reach the given alpha, where 1 is shut and 0 is open, and returns
    // the time at which they did.
    const auto nextTime = [&](float eyelids) {
        EXPECT_TRUE(player.waitUntil([&] { return screen.EyeBlink->color.a == eyelids; }, 4));
        return time::now();
    };
    // Waits for open eyes first, so the time taken next is the start of a blink and not some point
    // within one.
    nextTime(0);
    const double closed = nextTime(1);
    EXPECT_NEAR(nextTime(0) - closed, 0.12, 0.02);
    // Measured from one closing to the next: 0.12 seconds shut and about 3.12 open make 3.24.
    EXPECT_NEAR(nextTime(1) - closed, 3.24, 0.06);

    const int no = firstItem(screen, Screen::kHair, false);
    // The smile lasts between 0.7 and 0.9 seconds. Had the first change's timer kept running, it
    // would have closed the mouth within 0.2 seconds of the second change, and the check 0.7
    // seconds after it would fail.
    for (int times = 0; times < 2; ++times) {
        screen.changeHair(no);
        player.wait(0.7f);
        EXPECT_FALSE(screen.mouthClose->isEnabled());
    }
    player.wait(0.2f);
    EXPECT_TRUE(screen.mouthClose->isEnabled());

    // There is no such hair. The face still smiles, but the doll keeps what it has on.
    screen.changeHair(99);
    EXPECT_FALSE(screen.mouthClose->isEnabled());
    EXPECT_TRUE(wears(screen, Screen::kHair, no));
}

TEST(DressUp, ThePanelKeepsItsPlaceInAListAndFinishesSlidingOut) {
    Player player;
    Screen& screen = openScreen(player);
    ScrollView& dresses = *screen.DressScrollRectTransform;
    player.tap("Dress tab");
    // On its first opening the list starts near the bottom and rolls up to the top, which is
    // position 1.
    EXPECT_LT(dresses.position(), 0.3f);
    player.wait(0.6f);
    EXPECT_EQ(dresses.position(), 1);
    dresses.setPosition(0.5f);

    player.tap("Close panel");
    // Tapped while the panel is still sliding out. The tap must not open it again, so the panel
    // ends up hidden.
    openTab(player, screen, Screen::kHair);
    EXPECT_FALSE(screen.SubPnl->isActive());

    openTab(player, screen, Screen::kDress);
    EXPECT_EQ(screen.SubPnl->localPosition, screen.posSubPnl);
    // The list is where it was left, so the roll to the top belongs to the first opening alone.
    EXPECT_EQ(dresses.position(), 0.5f);
}

TEST(DressUp, ASecondTapOnCloseDoesNotHideThePanelThatOpensNext) {
    Player player;
    Screen& screen = openScreen(player);
    openTab(player, screen, Screen::kDress);
    player.tap("Close panel");
    player.wait(0.2f);
    // The panel is still on its way out. A second closing started here could end later and hide
    // the panel opened below.
    player.tap("Close panel");
    ASSERT_TRUE(player.waitUntil([&] { return !screen.SubPnl->isActive(); }, 1));

    openTab(player, screen, Screen::kHair);
    EXPECT_TRUE(screen.SubPnl->isActive());
    EXPECT_EQ(screen.SubPnl->localPosition, screen.posSubPnl);
}

TEST(DressUp, WhatLiesBehindFollowsTheOutfitAndAHatFlattensTheHair) {
    // Places of these items in the girl's lists of dresses, hair and caps.
    constexpr int kFairy = 3, kTwinBuns = 4, kSunhat = 0, kTiara = 1;
    Player player;
    Screen& screen = openScreen(player);
    // Takes the lock off, puts the item on through the panel, and returns its entry from a newly
    // loaded wardrobe, whose sprites the layers are compared with.
    const auto wear = [&](int kind, int no) {
        screen.category(kind).locks[no]->setActive(false);
        pick(player, screen, kind, no);
        return dress_up::loadWardrobe("girl")[kind][no];
    };
    const auto shown = [&](const char* layer) { return screen.object().find(layer)->get<SpriteRenderer>()->sprite; };

    const Sprite wings = wear(Screen::kDress, kFairy).back;
    const dress_up::Item hair = wear(Screen::kHair, kTwinBuns);
    // Both sprites have to exist, or the comparisons below could match one empty sprite with
    // another.
    ASSERT_TRUE(wings && hair.top);
    EXPECT_EQ(shown("Back of dress"), wings);
    EXPECT_EQ(shown("Back of hair"), hair.back);
    EXPECT_EQ(shown("Top of hair"), hair.top);
    wear(Screen::kCap, kSunhat);
    EXPECT_FALSE(shown("Top of hair"));
    wear(Screen::kCap, kTiara);
    // The hat hid the top of the hair without losing it: a cap that leaves the hair alone brings
    // it back.
    EXPECT_EQ(shown("Top of hair"), hair.top);
}

TEST(Chooser, OverAScreenItClosesWithoutATraceAndTakesOnlyTheFirstChoice) {
    Player player;
    // Held as a Ref so that the test can tell whether the screen survived the chooser being opened
    // and closed over it.
    const Ref<Screen> screen = openScreen(player);
    player.tap("Character");
    player.wait(0.6f);
    EXPECT_TRUE(player.heard("dress_up/choose"));
    EXPECT_FALSE(player.canTap("Dress tab"));
    player.tap("Close chooser");
    EXPECT_TRUE(screen && player.canTap("Dress tab"));

    player.tap("Character");
    player.wait(0.6f);
    auto& chooser = player.waitFor<SelectCharScript>();
    // No character has this number. The call must be ignored and must not use up the one choice
    // that counts.
    chooser.changeChar(3);
    player.tap("Boy");
    // Boy is already chosen and on its way, so this tap changes neither the ticks nor the scene
    // that loads.
    player.tap("Girl");
    EXPECT_TRUE(chooser.boyTick->isActive());
    EXPECT_FALSE(chooser.girlTick->isActive());
    player.arriveAt("DressupBoy");
    EXPECT_TRUE(Player::live<DressUpScript>());
}

TEST(Chooser, AfterALoadIsGivenUpItTakesANewChoiceAndBackLeadsOut) {
    Player player;
    player.open("Dressup");
    player.wait(1);
    for (const char* choice : {"Girl", "Boy"}) {
        player.tap(choice);
        auto& overlay = player.waitFor<LoadingNextScene>(1);
        player.wait(0.5f);
        // Abandons the load before it is through. The chooser must then accept another choice,
        // even though it takes only the first while a load is under way.
        overlay.close();
        player.wait(0.1f);
    }
    EXPECT_EQ(LoadingNextScene::LevelName, "DressupBoy");

    player.tap("Back");
    player.wait(2);
    player.tap("Yes");
    player.arriveAt("LevelScreen");
}

TEST(Chooser, AChoiceThatIsNeitherCharacterWhenItsLoadIsDueLoadsNothing) {
    Player player;
    player.open("Dressup");
    player.wait(1);
    auto& chooser = player.waitFor<SelectCharScript>();
    player.tap("Girl");
    // Swapped after the tap but before the load is due, so the chooser finds no character when it
    // comes to act.
    chooser.whichChar = SelectCharScript::kNobody;
    player.wait(1);
    EXPECT_FALSE(Player::live<LoadingNextScene>());

    // The choice that came to nothing has not blocked the chooser.
    player.tap("Boy");
    player.arriveAt("DressupBoy");
}

TEST(Chooser, ItsButtonsMoveToTheMiddleWhenThereIsNothingToPromote) {
    Player player;
    for (const bool promoting : {true, false}) {
        player.open("LevelScreen", {2});
        // Set before the chooser's scene is opened, because the chooser places its buttons
        // according to it.
        KestroMoreApp::instance->MoreAppData->isMoreAppDataLoaded = promoting;
        player.takeEvents();
        player.open("Dressup");
        player.wait(1);
        const auto& chooser = player.waitFor<SelectCharScript>();
        // With something to promote, the buttons stand away from posBoy and posGirl to leave room
        // for the icons; without, they stand exactly there and no icon is live.
        EXPECT_NE(chooser.BoyRectTransform->localPosition == chooser.posBoy, promoting);
        EXPECT_NE(chooser.GirlRectTransform->localPosition == chooser.posGirl, promoting);
        EXPECT_NE(Player::allLive<MoreAppIconAdCS>().empty(), promoting);
    }
}

}  // namespace
}  // namespace chimewood::test
