/*
 * Gives the mini-games their common frame and the steps they share: the ad break, coins, turn
 * counting, celebrations, random order and a segmented progress bar. The functions keep no state
 * of their own; they act through the shared copies of the managers, which must exist before a
 * call.
 */
#include "shell/activity.h"

#include <utility>

#include "core/core.h"
#include "kit/kit.h"
#include "shell/bar/ui_manager.h"
#include "shell/loader/content_loader.h"
#include "shell/popup_provider.h"
#include "shell/popups/appreciation_popup.h"

namespace chimewood {

void buildActivity(Object& root, Prefab content, BarStyle bar) {
    addScreenView(root);
    addButtonBar(root, bar);
    auto& loader = root.addChild("Content loader").add<AddressableObjectsLoader>();
    loader.levelPrefabs = {referTo(root.name + " content", std::move(content))};
}

void askForPraise(Action then) {
    // This call must come first, since the next line uses the popup's shared copy.
    CommonPrefabHandler::instance->showAppreciationPopUp();
    AppreciationPopUpCS::instance->OpenPopup(true, true, std::move(then));
}

void awardCoins(int coins) {
    DataManager::instance->addToCurrentCoin(coins);
    UiManager::instance->updateCoinValue();
}

// With 5, the first four calls return false and the fifth resets the counter and returns true. The
// argument must not be zero, as it is a divisor.
bool countTurn(int turnsPerCelebration) {
    int& turns = DataManager::instance->cntReloadScene;
    if (++turns % turnsPerCelebration != 0) return false;
    turns = 0;
    return true;
}

void celebrateAndReplay() {
    CommonPrefabHandler::instance->loadExcellentWithBallonPopup(false);
}

void finishGame() {
    CommonPrefabHandler::instance->loadExcellentWithBallonPopup(true);
    UiManager::instance->hideAllUIBtns();
}

// Numbers already in the hat are drawn along with the new ones, and the hat ends up empty.
List<int> drawLots(int count, List<int>& hat) {
    for (int number = 0; number < count; ++number) hat.push_back(number);
    List<int> drawn;
    while (!hat.empty()) drawn.push_back(hat.takeAt(random::index(hat)));
    return drawn;
}

void clearSegments(const List<Ref<Object>>& segments) {
    for (const Ref<Object>& segment : segments) segment->get<SpriteRenderer>()->setEnabled(false);
}

// The renderers' enabled flags are the only record of progress, so each successful call moves the
// bar on by one segment in list order.
bool fillNextSegment(const List<Ref<Object>>& segments) {
    for (const Ref<Object>& segment : segments) {
        SpriteRenderer& light = *segment->get<SpriteRenderer>();
        if (light.isEnabled()) continue;
        light.setEnabled(true);
        kit::popIn(*segment, 0.25f);
        return true;
    }
    return false;
}

}  // namespace chimewood
