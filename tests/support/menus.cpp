/*
 * Reaches activities the way a player does, by opening a menu scene, finding the tile by its
 * catalogue title and tapping it, then waiting for the activity's scene. The helpers that enter an
 * activity all go through `tapTile`, which scrolls when the tile sits in a scroll view. The rest
 * control when praise and ads turn up, or end a drag over the interface.
 */
#include "support/menus.h"

#include <map>

#include "core/core.h"
#include "shell/bar/ui_manager.h"
#include "shell/catalogue.h"

namespace chimewood::test {

void tapTile(Player& player, std::string_view name) {
    const Ref<Object> tile = scenes::all().find(name);
    if (!tile) throw std::runtime_error(fmt::format("no tile {} in {}", name, scenes::activeName()));

    if (const Ref<ScrollView> view = tile->getAbove<ScrollView>()) {
        // Every menu's scroll hint is over by then.
        player.wait(2.2f);
        const Rect window = view->bounds();
        // The tile must lie 0.6 inside the window to count as in view. After 30 drags the loop
        // gives up and leaves the failure to the tap.
        for (int drags = 0; drags < 30 && !window.grown(-0.6f).contains(tile->position()); ++drags) {
            // For a tile 4 below the middle, the 4 is cut to 2.8: the finger presses 2.8 below the
            // middle and slides to 1.4 above it.
            const float towardsMiddle = std::clamp(window.centre().y - tile->position().y, -2.8f, 2.8f);
            player.press(window.centre() - Vec2{0, towardsMiddle});
            player.slide(window.centre() + Vec2{0, towardsMiddle / 2});
            // A finger that rests before it lifts leaves no momentum.
            player.wait(0.3f);
            player.up();
        }
    }
    player.tap(name);
}

void enterMiniGame(Player& player, int number) {
    player.open("LevelScreen", {DataManager::kMiniGames});
    tapTile(player, catalogue::kMiniGames.at(number).title);
    player.arriveAt(levelName(miniGameLevel(number).value()));
}

void enterInstrument(Player& player, int type) {
    player.open("LevelScreen", {DataManager::kInstruments});
    // Types count from 1 and the catalogue from 0, so type 1 is entry 0.
    tapTile(player, catalogue::kInstruments.at(type - 1).title);
    player.arriveAt("MusicalInstrument");
}

void enterDressUp(Player& player) {
    player.open("LevelScreen");
    tapTile(player, catalogue::kDressUp.title);
    player.arriveAt("Dressup");
}

void enterPage(Player& player, const std::string& scene, int page) {
    const std::map<std::string, std::string> menus{{"ColoringPage", "SubLevelTapToFill"},
                                                   {"ColoringFreeHand", "SubLevelFreeHand"},
                                                   {"SoundLevel", "SubLevelSounds"},
                                                   {"FindTheDifference", "SubScreenFindDifference"}};
    player.open(menus.at(scene));
    tapTile(player, fmt::format("Page {}", page));
    player.arriveAt(scene);
}

void dismissPraise(Player& player) {
    if (!DataManager::instance->isAppreciationPopOpen) return;
    player.tap("Continue");
    // Gives the ad a frame in which to pause the game. Without it, the wait could end before the
    // ad had begun.
    player.step();
    player.waitUntil([] { return !time::isPaused(); });
}

void holdOffPraise() {
    GoogleAds::instance->InterAdTimerDone = false;
    GoogleAds::instance->InterAdTimer = 3600;
}

void bringOnPraise() {
    GoogleAds::instance->InterAdTimerDone = true;
}

// The pointer must already be down. That is why the exit popup is opened by a direct call, and why
// the finger lifts before No is tapped.
void letGoOverUi(Player& player, bool underPopup) {
    if (underPopup) {
        UiManager::instance->BackBtn();
    } else {
        player.slide(UiManager::instance->moreBtn->object().position());
    }
    player.wait(0.5f);
    player.up();
    if (underPopup) player.tap("No");
    player.wait(1);
}

}  // namespace chimewood::test
