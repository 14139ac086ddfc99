/*
 * Builds and runs the strip of activities under the exit popup. The table of destinations gives
 * the tiles their order, and a tile's index in it is what its tap passes to RedirectToMinigames.
 * Instruments and dress-up have handlers of their own. Every launch goes through acceptTap first,
 * then sets the shared DataManager fields and the music, and loads the scene last. The strip
 * scrolls by itself until it is pressed.
 */
#include "shell/popups/exit_strip.h"

#include <optional>
#include <utility>

#include "core/core.h"
#include "kit/kit.h"
#include "shell/catalogue.h"
#include "shell/popups/popup_parts.h"
#include "shell/screens/screen_steps.h"

namespace chimewood {
namespace {

using Level = Constants::WhichLevel;

struct Destination {
    const catalogue::Activity& activity;
    Level level;
    /// The menus of the colouring and sound pages are no mini-games.
    std::optional<int> miniGame;
    /// Menus ship with the app, so they need no loading overlay.
    bool isMenu = false;
};

// The number must be one that has a level, because the result is dereferenced unchecked. Of the
// mini-games, only find-the-difference opens on a menu.
Destination miniGame(int number) {
    const Level level = *miniGameLevel(number);
    return {catalogue::kMiniGames.at(number), level, number, level == Level::SubScreenFindDifference};
}

Destination pageMenu(const catalogue::Activity& activity, Level level) {
    return {activity, level, {}, true};
}

/// By tile number.
const List<Destination>& destinations() {
    // The row is the tile number, which differs from the mini-game number once a page menu has
    // come in between: tile 5 is the colouring menu and tile 6 is mini-game 5. Rows can be
    // reordered without touching the handlers.
    static const List<Destination> table{
        miniGame(0),
        miniGame(1),
        miniGame(2),
        miniGame(3),
        miniGame(4),
        pageMenu(catalogue::kColouring, Level::SubLevelTapToFill),
        miniGame(5),
        miniGame(6),
        miniGame(7),
        miniGame(8),
        miniGame(9),
        miniGame(10),
        miniGame(11),
        miniGame(12),
        pageMenu(catalogue::kSounds, Level::SubLevelSounds),
        pageMenu(catalogue::kFreeHand, Level::SubLevelFreeHand),
        miniGame(13),
        miniGame(14),
    };
    return table;
}

}  // namespace

void ExitScrollCS::onStart() {
    // Scrolls to the far end in 20 s and back in another 20 s, once.
    seq = tween::sequence(object()).append(tween::scroll(*scroll, 1, 20)).append(tween::scroll(*scroll, 0, 20));
}

void ExitScrollCS::onUpdate() {
    // A small child presses for long enough that a moving tile would be gone from under the release.
    if (seq.isActive() && pointer::wasPressed() && scroll->contains(pointer::position())) stopScrolling();
}

void ExitScrollCS::RedirectToMinigames(int index) {
    // Checked before anything else, so that a wrong index leaves the ads, the music and the shared
    // state untouched.
    if (!destinations().hasIndex(index)) {
        log::error("The activity strip has no tile {}", index);
        return;
    }
    const Destination& destination = destinations()[index];
    acceptTap();
    SoundHelperCS::instance->playBGM();

    DataManager& data = *DataManager::instance;
    data.lastMinigameLvlNo = -1;
    // Tile 6 stores mini-game 5 and the mini-games as the main level. Tile 5, a page menu, stores
    // the main menu and leaves the mini-game number as it was.
    data.CurrentMainLevel = destination.miniGame ? DataManager::kMiniGames : DataManager::kMainMenu;
    if (destination.miniGame) {
        data.MinigameLvlNo = *destination.miniGame;
        data.CurrentMiniGameLevel = data.GetMinigameIndex(*destination.miniGame);
    }
    if (destination.isMenu) {
        scenes::load(levelName(destination.level));
    } else {
        LoadingNextScene::launch(destination.level);
    }
}

// The index is the instrument type, which counts from 1. Each launch starts with the first
// variant, 0. The background music is paused here, while the other tiles play it.
void ExitScrollCS::RedirectToInstruments(int index) {
    acceptTap();
    SoundHelperCS::instance->pauseBGM();
    DataManager& data = *DataManager::instance;
    data.whichInstrumentType = index;
    data.whichSubInstrument = 0;
    data.CurrentMainLevel = DataManager::kInstruments;
    data.redirectToMusicalInstrument();
}

void ExitScrollCS::RedirectToDressup() {
    acceptTap();
    DataManager::instance->CurrentMainLevel = DataManager::kMainMenu;
    SoundHelperCS::instance->playBGM();
    LoadingNextScene::launch(Level::Dressup);
}

// The steps common to all the tiles, done before the handler changes the shared state.
void ExitScrollCS::acceptTap() {
    DataManager::instance->resetAllRectNativeVariable();
    GoogleAds::instance->showStaticAd();
    fullAds();
    FirebaseInit::instance->logEvent("ExitLevels", "LevelTap", "TapSuccess");
}

void ExitScrollCS::fullAds() {
    SoundHelperCS::instance->playTapSounds();
    // The flag is true once a tile has been tapped, despite its name. The first tap finds it false
    // and sets it without an ad, and later taps ask for an interstitial.
    const bool tappedBefore = std::exchange(DataManager::instance->isFirstTime, true);
    if (tappedBefore) screens::requestInterstitial();
}

void ExitScrollCS::stopScrolling() {
    log::info("stopScrolling");
    // Nothing starts the sequence again, so after one press the strip moves only by hand.
    seq.kill();
}

void ExitScrollCS::Scrolling() {
    log::info("Scrolling");
}

void ExitScrollCS::disableLocks() {
    for (const Ref<Object>& lock : locks) lock->setActive(false);
}

void buildExitStrip(Object& root) {
    constexpr Vec2 kTile{1.8f, 1.8f};
    constexpr float kPitch = 1.92f;
    const Vec2 window{camera::view().size().x, 2};

    root.name = "Activity strip";
    root.layer = Layer::Popups;
    root.order = popups::kStripOrder;
    auto& strip = root.add<ExitScrollCS>();
    // The tray's ends lie beyond the screen, so that the tiles slide in from its edges.
    Object& tray = popups::addTray(root, kWidestView.size().x + 2);
    strip.scroll = kit::scrollView(tray, "Activities", {}, window, Axis::Horizontal);

    int tiles = 0;
    const auto addTile = [&](const catalogue::Activity& activity, Action launch) {
        // Tiles are centred half a pitch in from the left edge, the first at 0.96 and the second
        // at 2.88. A pitch of 1.92 leaves a gap of 0.12 between tiles 1.8 wide.
        const Vec2 at{-window.x / 2 + (tiles++ + 0.5f) * kPitch, 0};
        catalogue::tile(strip.scroll->content(), activity, at, kTile, std::move(launch));
    };
    // An instrument after every second activity, so that the first screenful has some of each.
    for (int index = 0; index < destinations().count(); ++index) {
        addTile(destinations()[index].activity, strip.action(&ExitScrollCS::RedirectToMinigames, index));
        // Index 1 is followed by instrument 1, index 3 by instrument 2, and so on while there are
        // instruments left. The 18 destinations have room for 9 of them. The type counts from 1
        // and the catalogue from 0, hence the type - 1 below.
        if (const int type = (index + 1) / 2; index % 2 == 1 && type <= std::ssize(catalogue::kInstruments)) {
            addTile(catalogue::kInstruments.at(type - 1), strip.action(&ExitScrollCS::RedirectToInstruments, type));
        }
    }
    addTile(catalogue::kDressUp, strip.action(&ExitScrollCS::RedirectToDressup));
    // Set last, when the number of tiles is known.
    strip.scroll->setContentLength(tiles * kPitch);
}

}  // namespace chimewood
