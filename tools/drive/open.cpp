/*
 * Brings the program to a named scene by the route a child would take: a level is reached through
 * the menu that leads to it, and a scene that is no level is loaded directly. `Driver::open`
 * clears what is still open, starts the scene and hands over to `arriveAt`, which waits until it
 * has settled. Some helpers call `Driver::open` again for a menu, so that menu's whole arrival is
 * over before its level is started. The choices travel through the shared `DataManager::instance`.
 */
#include <stdexcept>

#include "core/core.h"
#include "drive/driver.h"
#include "drive/inspect.h"
#include "more_apps/panel.h"
#include "shell/catalogue.h"
#include "shell/popups/no_internet_popup.h"
#include "shell/screens/level_screen.h"
#include "shell/screens/page_menus.h"

namespace chimewood::drive {
namespace {

using Hub = LevelsMangerScript;
using Level = Constants::WhichLevel;

/// A command's numbers. One that was left out is the lowest that it may be.
struct Numbers {
    // Only a reference, even in a copy of this struct, so the vector has to outlive every use.
    const std::vector<int>& given;

    // With the range 0 to 9, an empty list gives 0, {9} gives 9 and {10} throws. Surplus numbers
    // are ignored.
    int at(std::size_t index, int lowest, int highest) const {
        const int value = index < given.size() ? given[index] : lowest;
        if (value < lowest || value > highest) {
            throw std::runtime_error(fmt::format("{} is not from {} to {}", value, lowest, highest));
        }
        return value;
    }
};

Hub& openHub(Driver& driver, int view) {
    DataManager::instance->CurrentMainLevel = view;
    scenes::load("LevelScreen");
    driver.arriveAt("LevelScreen");
    // As long as a child would stay at the least. The view asks for its ad meanwhile, which what follows relies on.
    driver.wait(0.25f);
    return *Hub::instance;
}

// The number is checked before the menu opens, so a bad page throws without a detour. For
// "SoundLevel 4" the route is LevelScreen, then SubLevelSounds, then page 4.
void choosePage(Driver& driver, Level menu, Numbers numbers, const catalogue::Pages& pages) {
    const int page = numbers.at(0, 0, pages.count - 1);
    driver.open(levelName(menu));
    scenes::all().getBelow<PageMenu>()->redirectToLevel(page);
}

// Types count from 1 but variants from 0: "MusicalInstrument 6 0" is type 6 in its first variant.
// The variant has to be stored before the redirect, which is given the type alone.
void chooseInstrument(Driver& driver, Numbers numbers) {
    const int type = numbers.at(0, 1, static_cast<int>(catalogue::kInstruments.size()));
    const int variant = numbers.at(1, 0, 2);
    openHub(driver, DataManager::kInstruments);
    DataManager::instance->whichSubInstrument = variant;
    Hub::redirectToPianoLevel(type);
}

// Looks the level up backwards, by trying each game number. If none leads to it, nothing is
// started here and the wait in `arriveAt` decides the outcome.
void chooseMiniGame(Driver& driver, Level level) {
    for (int number = 0; number < kMiniGameCount; ++number) {
        if (miniGameLevel(number) != level) continue;
        openHub(driver, DataManager::kMiniGames);
        Hub::redirToMiniGamesLevels(number);
    }
}

/// Opens the level's menu, and does what its button there does.
void launch(Driver& driver, Level level, Numbers numbers) {
    // A lambda, so that the main view is opened only for the cases that go through it.
    const auto mainView = [&]() -> Hub& { return openHub(driver, DataManager::kMainMenu); };
    switch (level) {
        case Level::MusicalInstrument: return chooseInstrument(driver, numbers);
        case Level::Dressup: return mainView().redirectToDressup();
        case Level::DressupBoy:
        case Level::DressupGirl: driver.open(levelName(Level::Dressup)); return LoadingNextScene::launch(level);
        case Level::SubLevelSounds: return mainView().redirToSounds();
        case Level::SubLevelTapToFill: return mainView().redirToColorPage();
        case Level::SubLevelFreeHand: return mainView().redirToFreeColorPage();
        case Level::SoundLevel: return choosePage(driver, Level::SubLevelSounds, numbers, catalogue::kSoundPages);
        case Level::ColoringPage:
            return choosePage(driver, Level::SubLevelTapToFill, numbers, catalogue::kColouringPages);
        case Level::ColoringFreeHand:
            return choosePage(driver, Level::SubLevelFreeHand, numbers, catalogue::kFreeHandPages);
        case Level::FindTheDifference:
            return choosePage(driver, Level::SubScreenFindDifference, numbers, catalogue::kDifferencePages);
        default: return chooseMiniGame(driver, level);
    }
}

}  // namespace

void Driver::open(const std::string& scene, const std::vector<int>& arguments) {
    if (!scenes::exists(scene)) throw std::runtime_error("unknown scene " + scene);
    if (scene == LoadingNextScene::kSceneName) throw std::runtime_error(scene + " only opens on the way to a level");

    // No child gets anywhere before the ads' first tick, until which an interstitial starts no wait.
    waitUntil([] { return time::now() > 1.1; }, 2);

    // Whatever is open now must not outlast its scene.
    if (LoadingNextScene::instance) LoadingNextScene::instance->close();
    if (DataManager::instance->isMoreAppOpen && KestroMoreApp::instance) KestroMoreApp::instance->CloseMoreApp();
    DataManager::instance->resetAllRectNativeVariable();
    DataManager::instance->isBallonPopup = false;

    const Numbers numbers{arguments};
    // A name that belongs to a level goes through `launch`, which checks the numbers itself. Of
    // the other scenes only LevelScreen reads one, its view, with the main menu when it is left
    // out.
    if (const auto level = levelNamed(scene)) {
        launch(*this, *level, numbers);
    } else {
        if (scene == "LevelScreen") {
            DataManager::instance->CurrentMainLevel = numbers.at(0, DataManager::kMainMenu, DataManager::kMiniGames);
        }
        scenes::load(scene);
    }
    arriveAt(scene);
}

void Driver::arriveAt(const std::string& scene) {
    step();
    // A scene's start may ask for an ad, which takes a few frames to open.
    constexpr int kSettledFrames = 3;
    // Counts checks in a row, not in total: up, up, paused, up, up, up counts 1, 2, 0, 1, 2, 3 and
    // arrives on the sixth.
    int settled = 0;
    const auto hasArrived = [&] {
        // Paused time keeps the scene from counting as up, so whatever offers a Close in the
        // overlay is tapped away. Without a target there, the wait just goes on.
        if (time::isPaused()) {
            const Ref<Object> close = scenes::overlay().find("Close");
            if (const auto target = close ? targetIn(*close) : std::nullopt) {
                down(target->at);
                up();
            }
        }
        const bool isUp = scenes::activeName() == scene && !LoadingNextScene::instance && !time::isPaused();
        // Gives up at once instead of waiting out the limit. The popup matters only while the
        // wanted scene is not yet active.
        if (scenes::activeName() != scene && NoInternetPopup::instance) throw std::runtime_error("there is no network");
        settled = isUp ? settled + 1 : 0;
        return settled >= kSettledFrames;
    };
    if (!waitUntil(hasArrived)) throw std::runtime_error(scene + " did not come up");
}

}  // namespace chimewood::drive
