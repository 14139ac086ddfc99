/*
 * Walks through the real menus: the hub with its views, the page menus behind it and the launches
 * from their tiles. Most tests open a screen, tap a tile and then compare the scene, the section
 * in `DataManager` and the current ad. Where the activity itself does not matter,
 * `withEmptyActivities` puts empty scenes in its place, while the menus stay real. Other tests
 * take the network away, change the size of the window or tap again before a delayed step has run.
 */
#include "support/menus.h"

#include "core/core.h"
#include "shell/activity.h"
#include "shell/catalogue.h"
#include "shell/popup_provider.h"
#include "shell/popups/no_internet_popup.h"
#include "shell/screens/level_screen.h"
#include "shell/screens/page_menus.h"

namespace chimewood::test {
namespace {

using Ad = GoogleAds::StaticAdType;

DataManager& data() {
    return *DataManager::instance;
}

/// The real menus, in front of empty scenes in place of the activities.
Player::Options withEmptyActivities() {
    Player::Options options{.app = {.ads = desktop::AdMode::Instant}};
    // An empty scene has no loader to lift the overlay, so it does so itself, or the launch would
    // stay covered. The check is for scenes opened without an overlay.
    const Prefab empty = [](Object&) {
        if (LoadingNextScene::instance) LoadingNextScene::instance->destoryGOBJ();
    };
    for (const char* scene :
         {"MusicalInstrument", "Dressup", "ColoringPage", "ColoringFreeHand", "SoundLevel", "FindTheDifference"}) {
        options.app.scenes[scene] = empty;
    }
    for (int number = 0; number < kMiniGameCount; ++number) {
        // Spot the difference leads to a page menu and not to an activity, and that menu has to
        // stay the real one.
        if (number != catalogue::kSpotTheDifference) options.app.scenes[levelName(*miniGameLevel(number))] = empty;
    }
    return options;
}

TEST(Hub, EveryViewAndMenuOpensWithItsAdAndLeadsBack) {
    // One continuous walk: a row starts where the row before it ended, so rows cannot be moved or
    // dropped singly. The menu behind "Spot it" goes back to level 4, since it was opened from the
    // mini-games, while the other page menus go back to level 2.
    const struct {
        const char* tap;
        const char* scene;
        int level;
        Ad ad;
        const char* thenShows;
    } walk[]{
        {"Instruments", "LevelScreen", 3, Ad::RECT_BANNER, "Piano"},
        {"Back", "LevelScreen", 2, Ad::NATIVE_AD, "Dress up"},
        {"Sounds", "SubLevelSounds", 5, Ad::RECT_BANNER, "Page 0"},
        {"Back", "LevelScreen", 2, Ad::NATIVE_AD, "Dress up"},
        {"Colouring", "SubLevelTapToFill", 5, Ad::RECT_BANNER, "Page 0"},
        {"Back", "LevelScreen", 2, Ad::NATIVE_AD, "Dress up"},
        {"Drawing", "SubLevelFreeHand", 5, Ad::RECT_BANNER, "Page 0"},
        {"Back", "LevelScreen", 2, Ad::NATIVE_AD, "Dress up"},
        {"Mini-games", "LevelScreen", 4, Ad::RECT_BANNER, "Animal home"},
        {"Spot it", "SubScreenFindDifference", 5, Ad::RECT_BANNER, "Page 0"},
        {"Back", "LevelScreen", 4, Ad::RECT_BANNER, "Animal home"},
        {"Back", "LevelScreen", 2, Ad::NATIVE_AD, "Dress up"},
        {"Back", "MainScreen", 2, Ad::NORMAL_BANNER, "PLAY"},
    };
    Player player;
    player.open("MainScreen");
    player.open("LevelScreen");
    for (const auto& step : walk) {
        SCOPED_TRACE(fmt::format("{} in {}", step.tap, scenes::activeName()));
        tapTile(player, step.tap);
        player.wait(2.5f);
        ASSERT_EQ(scenes::activeName(), step.scene);
        EXPECT_EQ(data().CurrentMainLevel, step.level);
        EXPECT_EQ(GoogleAds::instance->CurrentStaticAd, step.ad);
        // Of these five tiles exactly one can be tapped at a stop, so a view left up behind
        // another is noticed.
        for (const std::string_view tile : {"Dress up", "Piano", "Animal home", "Page 0", "PLAY"}) {
            EXPECT_EQ(player.canTap(tile), tile == step.thenShows) << tile;
        }
    }
}

TEST(Hub, EveryTileLaunchesItsOwnActivity) {
    Player player(withEmptyActivities());
    // In the reversed order a game's number and its place differ: number 0 is last and the last
    // number is at 0. A mix-up of the two would otherwise go unseen.
    std::ranges::reverse(data().mingameSeqNo);
    for (int number = 0; number < kMiniGameCount; ++number) {
        enterMiniGame(player, number);
        EXPECT_EQ(data().MinigameLvlNo, number);
        EXPECT_EQ(data().CurrentMiniGameLevel, kMiniGameCount - 1 - number);
    }
    for (int type = 1; type <= 7; ++type) {
        // A leftover value, which makes the reset to 0 visible.
        data().whichSubInstrument = 2;
        enterInstrument(player, type);
        EXPECT_EQ(data().whichInstrumentType, type);
        EXPECT_EQ(data().whichSubInstrument, 0);
        EXPECT_FALSE(SoundHelperCS::instance->BGM->isPlaying());
    }
    enterDressUp(player);
    EXPECT_EQ(GoogleAds::instance->CurrentStaticAd, Ad::NORMAL_BANNER);

    // No hub exists at this point, so the redirect has to work without an instance.
    ASSERT_FALSE(LevelsMangerScript::instance);
    LevelsMangerScript::redirectToPianoLevel(3);
    player.arriveAt("MusicalInstrument");
}

TEST(Hub, AQuickBackCancelsThePopInAndTheRectangleAd) {
    Player player;
    player.open("MainScreen");
    player.open("LevelScreen");
    player.tap("Mini-games");
    // Follows at once, while the tiles have yet to pop in and the rectangle has yet to be shown.
    player.tap(LevelsMangerScript::instance->UIBackBtn->object());
    player.wait(3);
    EXPECT_EQ(GoogleAds::instance->CurrentStaticAd, Ad::NATIVE_AD);
    // A scale of zero means that the last tile never popped in, although three seconds would have
    // been enough.
    EXPECT_EQ(LevelsMangerScript::instance->listMiniLevels.back()->scale, Vec2{});
}

TEST(Hub, ColouringIsSparedItsInterstitialTheFirstTimeAndAfterAVideo) {
    Player player;
    // Waits until an interstitial is ready, taps the tile and looks again. If it is no longer
    // ready once the page menu is up, the tap asked for one.
    const auto asksForInterstitial = [&](const char* tile) {
        player.open("LevelScreen");
        EXPECT_TRUE(player.waitUntil([] { return GoogleAds::instance->isInterstitialAdReady(); }, 60));
        player.tap(tile);
        player.waitFor<PageMenu>();
        return !GoogleAds::instance->isInterstitialAdReady();
    };
    // The order carries the meaning. The first launch is spared and the second is not, although
    // they are different tiles, so the two share one allowance. A watched video spares one more
    // launch and is then used up.
    EXPECT_FALSE(asksForInterstitial("Drawing"));
    EXPECT_TRUE(asksForInterstitial("Colouring"));
    data().isRewardWatched = true;
    EXPECT_FALSE(asksForInterstitial("Colouring"));
    EXPECT_TRUE(asksForInterstitial("Drawing"));
}

TEST(Menus, OfflineEveryLaunchEndsAtTheNoInternetPopup) {
    const struct {
        const char* scene;
        std::vector<int> view;
        const char* tile;
    } launches[]{
        {"LevelScreen", {2}, "Mini-games"},  {"LevelScreen", {2}, "Sounds"},   {"LevelScreen", {2}, "Colouring"},
        {"LevelScreen", {2}, "Drawing"},     {"LevelScreen", {2}, "Dress up"}, {"LevelScreen", {3}, "Piano"},
        {"LevelScreen", {4}, "Animal home"}, {"SubLevelSounds", {}, "Page 1"},
    };
    Player player(withEmptyActivities());
    for (const auto& launch : launches) {
        SCOPED_TRACE(launch.tile);
        // The round before left the network off. It has to be on while the menu opens, so that the
        // tap is the first thing to be refused.
        player.app().services().forceNetwork(true);
        player.open(launch.scene, launch.view);
        // Read before the tap, because a refused launch must leave the section as it was.
        const int level = data().CurrentMainLevel;
        player.app().services().forceNetwork(false);
        tapTile(player, launch.tile);
        player.wait(1);
        EXPECT_TRUE(NoInternetPopup::instance);
        EXPECT_FALSE(LoadingNextScene::instance);
        EXPECT_EQ(scenes::activeName(), launch.scene);
        EXPECT_EQ(data().CurrentMainLevel, level);
    }

    // The loop ended offline, and the checks from here on rely on that.
    player.open("LevelScreen");
    player.tap("Instruments");
    player.wait(1.5f);
    EXPECT_TRUE(player.canTap("Piano")) << "the instruments view has no gate";

    // Opening the hub straight on its mini-games is refused as well. Dismissing the popup then has
    // to show the main view, or there would be nothing left to tap.
    player.open("LevelScreen", {DataManager::kMiniGames});
    player.wait(1);
    player.tap(NoInternetPopup::instance->object());
    player.wait(1);
    EXPECT_TRUE(player.canTap("Instruments")) << "a return to the mini-games must not leave the hub empty";
}

TEST(Menus, NoNextLeadsAwayFromAMenuAPictureOrTheWardrobe) {
    const std::pair<const char*, std::vector<int>> screens[]{
        {"SubLevelTapToFill", {}},  {"SubLevelFreeHand", {}},
        {"SubLevelSounds", {}},     {"SubScreenFindDifference", {}},
        {"ColoringPage", {3}},      {"ColoringFreeHand", {3}},
        {"FindTheDifference", {3}}, {"Dressup", {}},
        {"DressupGirl", {}},        {"DressupBoy", {}},
    };
    Player player;
    for (const auto& [scene, arguments] : screens) {
        // Makes Next wait anew on each screen, whatever came before.
        data().lastMinigameLvlNo = -1;
        player.open(scene, arguments);
        // Longer than Next takes to come up where it is allowed, so its absence is not just a
        // delay.
        player.wait(11);
        EXPECT_FALSE(player.canTap("Next")) << scene;
    }
}

// The parameter is the width and height of the window.
class InAnyWindow : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(InAnyWindow, NoButtonLiesUnderTheAdAndTheLastTileCanBeReached) {
    Player::Options options = withEmptyActivities();
    // The size has to be in the options before the player is made from them.
    std::tie(options.app.window.width, options.app.window.height) = GetParam();
    Player player(options);
    player.wait(1);
    const auto expectClearOfTheAd = [&](const std::string& screen) {
        player.wait(3);
        // The code below takes the first ad, so there has to be exactly one.
        ASSERT_EQ(drive::shownAds().size(), 1U) << screen;
        const Rect pixels = drive::shownAds().front().box;
        // The ad's box is in pixels and the controls are in world units. Twice the camera size is
        // the visible height, so dividing it by the screen height gives units per pixel. With a
        // camera size of 5 and 720 pixels, that is 1/72, and an ad 90 pixels high covers 1.25
        // units.
        const Rect ad =
            Rect::around(camera::toWorld(pixels.centre()), pixels.size() * (2 * camera::size() / screen::size().y));
        const auto check = [&](const auto& controls) {
            for (const auto& control : controls) {
                if (control->object().isOverlay()) continue;
                EXPECT_TRUE(control->bounds().intersection(ad).empty()) << control->object().name << " in " << screen;
            }
        };
        check(Player::allLive<Button>());
        // Colliders take taps too, so they must keep clear of the ad like the buttons.
        check(Player::allLive<Collider>());
    };
    const std::vector<std::pair<std::string, int>> screens{
        {"LanguageSelection", 0}, {"MainScreen", 0},     {"LevelScreen", 2},
        {"LevelScreen", 3},       {"LevelScreen", 4},    {"SubLevelTapToFill", 0},
        {"SubLevelFreeHand", 0},  {"SubLevelSounds", 0}, {"SubScreenFindDifference", 0}};
    for (const auto& [scene, view] : screens) {
        player.open(scene, {view});
        expectClearOfTheAd(scene);
    }
    // Launching the highest number shows that its tile can be brought within reach in this window.
    enterMiniGame(player, kMiniGameCount - 1);

    // The popups of an activity bring the rectangle.
    data().whichUIBtnTap = DataManager::kBackButton;
    CommonPrefabHandler::instance->loadExitPopup();
    expectClearOfTheAd("the exit popup");
    player.tap("No");
    bringOnPraise();
    askForPraise();
    expectClearOfTheAd("the appreciation popup");
    dismissPraise(player);

    // Offline the hub refuses the mini-games, and the view that it shows instead must bring its own ad.
    player.app().services().forceNetwork(false);
    // The popup is loaded directly and not by a tap on the bar, so the field that says where Yes
    // leads is set by hand.
    data().whichUIBtnTap = DataManager::kMiniGamesButton;
    CommonPrefabHandler::instance->loadExitPopup();
    player.tap("Yes");
    // The network is still off, so trying again cannot open the mini-games and the hub falls back
    // to another view.
    player.tap("Try Again");
    expectClearOfTheAd("the hub without the mini-games");
}

// Proportions of about 1.78, 1.33 and 2.22 to 1, so layouts are tried both narrow and very wide.
INSTANTIATE_TEST_SUITE_P(Menus, InAnyWindow,
                         testing::Values(std::pair(1366, 768), std::pair(1024, 768), std::pair(1600, 720)));

TEST(PageMenus, HandOverTheTappedPage) {
    const struct {
        const char* scene;
        int page;
        // The field in which the activity finds its page. A menu that wrote to another menu's
        // field would fail here.
        int DataManager::*field;
    } pages[]{
        {"ColoringPage", 19, &DataManager::whichPage},
        {"ColoringFreeHand", 28, &DataManager::whichColorFreeHand},
        {"SoundLevel", 9, &DataManager::whichSoundLvls},
        {"FindTheDifference", 4, &DataManager::whichDifferenceLvls},
    };
    Player player(withEmptyActivities());
    for (const auto& [scene, page, field] : pages) {
        enterPage(player, scene, page);
        EXPECT_EQ(data().*field, page) << scene;
        EXPECT_EQ(GoogleAds::instance->CurrentStaticAd, Ad::NORMAL_BANNER) << scene;
    }
    EXPECT_TRUE(data().isSoundTapHint);
}

TEST(PageMenus, ScrollUpFromTheEndUnlessTheChildTakesHold) {
    Player player;
    player.open("SubLevelFreeHand");
    // A menu opens at one end of its list, position 0, and has moved to the other, position 1,
    // within 1.2 s.
    EXPECT_EQ(player.waitFor<PageMenu>().LvlScrollRect->position(), 0);
    player.wait(1.2f);
    EXPECT_EQ(player.waitFor<PageMenu>().LvlScrollRect->position(), 1);

    player.open("SubLevelFreeHand");
    // Starts right after opening, while the menu is about to scroll by itself. The drag moves the
    // list a little, so the check below asks for less than half way and not for exactly 0.
    player.drag({2, 0}, {2, 1}, 0.1f);
    player.wait(1.2f);
    EXPECT_LT(player.waitFor<PageMenu>().LvlScrollRect->position(), 0.5f);
}

TEST(PageMenus, ACompletedPictureSwapsItsCoverForATick) {
    Player player;
    data().completedDifference(2);
    // Picture 5 gets its saved value directly, without `completedDifference`. It then shows a tick
    // but keeps its cover, while picture 2 loses the cover too, so the two marks do not depend on
    // the same thing. Both are set before the menu opens.
    platform::services().preferences->setInt("spotdifference5", 7);
    player.open("SubScreenFindDifference");
    const auto& menu = player.waitFor<sublevelDifference>();
    for (int picture = 0; picture < 10; ++picture) {
        EXPECT_EQ(menu.listTick[picture]->scale != Vec2{}, picture == 2 || picture == 5) << picture;
        EXPECT_EQ(menu.listOverlay[picture]->scale != Vec2{}, picture != 2) << picture;
    }
    EXPECT_FALSE(player.canTap("More"));
}

}  // namespace
}  // namespace chimewood::test
