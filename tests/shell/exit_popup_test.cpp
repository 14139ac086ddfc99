/*
 * Tests the popup that asks before an activity is left: where Yes leads, what No restores, and the
 * strip of tiles that takes turns with promotions on it. The button tapped on the bar decides the
 * question and the menu behind Yes. `cntExitOpen` counts the openings and so picks the strip or
 * the promotions, which is why `chooseFromStrip` resets it first. Whether an interstitial was
 * asked for is read from the wait that `makeAdDue` ends and a request starts again.
 */
#include "shell/popups/exit_popup.h"

#include "more_apps/more_apps.h"
#include "shell/activity_fixture.h"
#include "shell/catalogue.h"
#include "shell/popups/exit_strip.h"

namespace chimewood::test {
namespace {

class ExitPopup : public ActivityFixture {
protected:
    /// Opens the popup with its strip, drags the strip to a tile and taps it.
    void chooseFromStrip(std::string_view title) {
        // From a count of 0 the next opening brings the strip and not the promotions.
        data().cntExitOpen = 0;
        player.tap("Back");
        const ScrollView& strip = *player.waitFor<ExitScrollCS>().scroll;
        const Object& tile = *strip.content().find(title);
        const Vec2 middle = strip.bounds().centre();
        // Drags left by at most 6 units at a time until the tile is at 5 or less. A tile at 14
        // goes to about 8 and then to about 2, where the loop ends. The first drag is made even
        // for a tile within reach, and twelve are the limit if the strip does not follow.
        for (int drags = 0; drags < 12 && (drags == 0 || tile.position().x > 5); ++drags) {
            player.press(middle);
            player.slide(middle - Vec2{std::clamp(tile.position().x, 0.5f, 6.0f), 0}, 0.1f);
            // The finger rests before it lifts, so that the strip is not let go in mid-swipe.
            player.wait(0.3f);
            player.up();
        }
        player.tap(tile);
    }
};

TEST_F(ExitPopup, YesLeadsToTheMenuThatWasAskedFor) {
    constexpr int kInstruments = DataManager::kInstruments, kGames = DataManager::kMiniGames,
                  kPages = DataManager::kSubLevels;
    struct Case {
        const char* scene;
        int section;
        std::string button;
        const char* question;
        const char* menu;
        /// Of the level screen.
        int view = 0;
    };
    const char* const leave = "ARE YOU SURE YOU WANT TO EXIT?";
    for (const Case& c : {
             Case{"SwapBell", kGames, "Back", leave, "LevelScreen", kGames},
             Case{"SoundLevel", kPages, "Back", leave, "SubLevelSounds"},
             Case{"FindTheDifference", kPages, "Back", leave, "SubScreenFindDifference"},
             Case{"ColoringPage", kPages, "Back", leave, "SubLevelTapToFill"},
             Case{"ColoringFreeHand", kPages, "Back", leave, "SubLevelFreeHand"},
             Case{"SwapBell", kGames, "To instruments", "GO TO INSTRUMENTS?", "LevelScreen", kInstruments},
             Case{"MusicalInstrument", kInstruments, "To mini-games", "GO TO MINI GAMES?", "LevelScreen", kGames},
         }) {
        SCOPED_TRACE(c.scene + (", " + c.button));
        enter(c.scene, c.section);
        // Comes after entering, so that a request made on the way in does not count.
        makeAdDue();
        player.tap(c.button);
        EXPECT_TRUE(shows(c.question));
        player.tap("Yes");
        // Still due means that nothing was requested, so the expected value is false for Back and
        // true for the two shortcuts.
        EXPECT_EQ(isAdDue(), c.button != "Back") << "only leaving asks for an interstitial";
        EXPECT_EQ(destination(), c.menu);
        // A view of 0 marks the page menus, for which the section is not compared.
        if (c.view) {
            EXPECT_EQ(data().CurrentMainLevel, c.view);
        }
    }
}

TEST_F(ExitPopup, NoReturnsToTheGameAndOpeningsAlternateBetweenStripAndPromotions) {
    enterMiniGame();
    // The second opening needs a promotion to show, so the list of apps has to be there before the
    // first.
    ASSERT_TRUE(player.waitUntil([] { return KestroMoreApp::instance->MoreAppData->getNumberOfMoreAppCount() > 0; }));
    for (const bool strip : {true, false, true}) {
        player.tap("Back");
        const Ref<ExitPopScript> popup = player.waitFor<ExitPopScript>();
        EXPECT_EQ(static_cast<bool>(Player::live<ExitScrollCS>()), strip);
        EXPECT_NE(static_cast<bool>(Player::live<MoreAppIconAdCS>()), strip);
        EXPECT_EQ(GoogleAds::instance->CurrentStaticAd, GoogleAds::StaticAdType::RECT_BANNER);

        player.tap("No");
        // The strip has to be gone right after the tap, while the popup itself gets 0.2 s to
        // close.
        EXPECT_FALSE(Player::live<ExitScrollCS>());
        player.wait(0.2f);
        EXPECT_FALSE(popup);
        EXPECT_FALSE(data().checkBackTouch());
        EXPECT_EQ(GoogleAds::instance->CurrentStaticAd, GoogleAds::StaticAdType::NORMAL_BANNER);
    }
}

TEST_F(ExitPopup, MorePulsesAndLeavesThePopupOpenUnderThePanel) {
    enterMiniGame();
    player.tap("Back");
    player.tap("More");
    player.wait(1);
    EXPECT_TRUE(data().isMoreAppOpen);
    // The comparison is exact, so the second of waiting has to end with the button at this size.
    EXPECT_EQ(Player::live<ExitPopScript>()->btn_More->scale, uniform(1.35f));

    player.tap("Close");
    EXPECT_TRUE(data().isExitPopOpen);
    player.tap("Yes");
    EXPECT_EQ(destination(), "LevelScreen");
}

TEST_F(ExitPopup, TilesLaunchWhatTheyShowAndOnlyTheFirstIsFreeOfAds) {
    struct Case {
        const char* tile;
        std::string scene;
        /// The page menus set their own.
        int section = 0;
    };
    // True for the Drums case alone. The order of the cases therefore matters: the first launch
    // leaves the ad due, and the later ones ask for it.
    bool first = true;
    for (const Case& c : {
             Case{"Drums", "MusicalInstrument", DataManager::kInstruments},
             Case{"Colouring", "SubLevelTapToFill"},
             Case{"Sounds", "SubLevelSounds"},
             Case{"Drawing", "SubLevelFreeHand"},
             Case{"Dress up", "Dressup", DataManager::kMainMenu},
             Case{"Spot it", "SubScreenFindDifference"},
             Case{"Make a tune", "MusicalNotes", DataManager::kMiniGames},
             Case{"Join the dots", "ConnectDots", DataManager::kMiniGames},
         }) {
        SCOPED_TRACE(c.tile);
        enter("SoundLevel", DataManager::kSubLevels);
        makeAdDue();
        chooseFromStrip(c.tile);
        EXPECT_EQ(isAdDue(), std::exchange(first, false));
        if (c.section) {
            EXPECT_EQ(data().CurrentMainLevel, c.section);
        }
        EXPECT_EQ(destination(), c.scene);
    }
    // Set by the Drums tile in the first case and left alone by the seven launches after it.
    EXPECT_EQ(data().whichInstrumentType, 2);

    // Restart replays the game launched last, which shows that a launch from the strip is
    // remembered like any other.
    provider().loadCompletePopup();
    player.tap("Restart");
    EXPECT_EQ(destination(), "ConnectDots");
}

TEST_F(ExitPopup, TheStripOffersEveryActivityOnceWithItsOwnPicture) {
    enterMiniGame();
    player.tap("Back");
    // A multiset keeps duplicates, so a tile offered twice makes the comparison fail. The set of
    // pictures drops them, so equal sizes mean that no two tiles share one.
    std::multiset<std::string> titles;
    std::set<std::string> pictures;
    for (const Object& tile : player.waitFor<ExitScrollCS>().scroll->content().children()) {
        titles.insert(tile.name);
        pictures.insert(tile.find("Icon")->get<SpriteRenderer>()->sprite->name);
    }
    std::multiset<std::string> everything{
        std::string(catalogue::kDressUp.title), std::string(catalogue::kColouring.title),
        std::string(catalogue::kSounds.title), std::string(catalogue::kFreeHand.title)};
    for (const catalogue::Activity& game : catalogue::kMiniGames) everything.emplace(game.title);
    for (const catalogue::Activity& instrument : catalogue::kInstruments) everything.emplace(instrument.title);
    EXPECT_EQ(titles, everything);
    EXPECT_EQ(pictures.size(), titles.size());
}

TEST_F(ExitPopup, TheMovingStripHoldsStillUnderASlowPress) {
    enterMiniGame();
    player.tap("Back");
    const Object& piano = *player.waitFor<ExitScrollCS>().object().find("Piano");
    const float startX = piano.position().x;
    player.wait(0.5f);
    // More than 1 unit in half a second, so without a hold the second of pressing below would
    // carry the tile over 2 units from under the finger.
    EXPECT_LT(piano.position().x, startX - 1);

    player.press(piano.position());
    player.wait(1);
    player.up();
    EXPECT_EQ(destination(), "MusicalInstrument");
}

TEST_F(ExitPopup, ATileNumberOutsideTheTableDoesNothing) {
    enterMiniGame();
    player.tap("Back");
    // The numbers just outside either end of the table.
    for (const int number : {-1, 18}) {
        player.waitFor<ExitScrollCS>().RedirectToMinigames(number);
        EXPECT_TRUE(player.logged(fmt::format("no tile {}", number)));
    }
    // Gives a launch time to show itself before its absence is checked.
    player.wait(0.1f);
    EXPECT_FALSE(LoadingNextScene::instance);
    EXPECT_TRUE(data().isExitPopOpen);
    EXPECT_EQ(reports("ExitLevels"), 0);
}

}  // namespace
}  // namespace chimewood::test
