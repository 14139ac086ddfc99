/*
 * Creates the shared popups from the templates that `addPopupProvider` assigns, and keeps the
 * cache of load handles from which scene content is spawned. A template enters the cache through
 * `SavePrefabHandle` or `Preload`, and `SpawnPrefab` can build it once its load is done.
 * `ReleaseAllPrefabHandles` ends the cycle by destroying what was spawned and dropping the
 * handles.
 */
#include "shell/popup_provider.h"

#include <utility>

#include "core/core.h"
#include "more_apps/more_apps.h"
#include "shell/popups/appreciation_popup.h"
#include "shell/popups/celebration.h"
#include "shell/popups/coin_popups.h"
#include "shell/popups/complete_popup.h"
#include "shell/popups/exit_popup.h"
#include "shell/popups/no_internet_popup.h"
#include "shell/screens/screen_steps.h"

namespace chimewood {
namespace {

/// The panel takes a moment to load, and the ad would lie over its spinner meanwhile.
void hideStaticAd(GoogleAds& ads) {
    const DataManager& data = *DataManager::instance;
    // In this case only the rectangle ad goes, and the early return leaves the banner and the
    // native overlay untouched.
    if (data.isExitPopOpen || data.isRectAdShown) {
        ads.DestroyRectAd();
        return;
    }
    const int view = screens::levelScreenView();
    // The native overlay is hidden only on these two menus, while the banner goes whichever view
    // is showing.
    if (view == DataManager::kInstruments || view == DataManager::kMiniGames) ads.HidNativeOverlayAd();
    ads.DestroyBannerAd();
}

}  // namespace

Object& CommonPrefabHandler::showAppreciationPopUp() {
    return instantiate(AppreciationPopUpPrefab);
}

void CommonPrefabHandler::loadExcellentWithBallonPopup(bool isLevelCmpPopup) {
    const Ref<excellentScript> celebration = instantiate(ExcellentWithBallonPopup).get<excellentScript>();
    if (!celebration) {
        log::error("No excellentScript component found on the instantiated prefab.");
        return;
    }
    // A component's start runs after the current callback, so the celebration finds this set when
    // it starts.
    celebration->isshowCmpPopup = isLevelCmpPopup;
    log::info("Show level complete{}", isLevelCmpPopup ? "True" : "False");
}

void CommonPrefabHandler::loadCompletePopup() {
    instantiate(CompletePopUpPrefab);
}

void CommonPrefabHandler::loadExitPopup() {
    instantiate(ExitPopupPrefab);
}

void CommonPrefabHandler::loadCoinVideoPopup(int type) {
    const Ref<CoinVideoPopCS> popup = instantiate(CoinVideoPopup).get<CoinVideoPopCS>();
    if (type == CoinVideoPopCS::kQuestion) popup->openCoinPop();
    if (type == CoinVideoPopCS::kNotice) popup->openNotEnoughCoinPop();
}

Ref<Object> CommonPrefabHandler::showNoInternetPopup() {
    return instantiate(noInternetPopup);
}

void CommonPrefabHandler::loadMoreApp() {
    // A dropped request returns before it touches the ads, the spinner or the log.
    if (disableMoreRequest) return;
    if (GoogleAds::instance) hideStaticAd(*GoogleAds::instance);
    LoadingTimerCS::show();
    FirebaseInit::instance->logEvent("MoreApp", "MoreBtnTap", "TapSuccess");
    disableMoreRequest = true;
    // The gate reopens by time and not when the panel closes.
    callAfter("enableMore", 2, &CommonPrefabHandler::enableMore);
    instantiate(MoreAppPrefab);
}

void CommonPrefabHandler::SavePrefabHandle(const TemplateReference& reference, LoadHandle handle) {
    // A handle already stored for this reference is replaced, which releases its load if nobody
    // else holds it.
    prefabHandles[reference] = std::move(handle);
}

Ref<Object> CommonPrefabHandler::SpawnPrefab(const TemplateReference& reference) {
    const auto entry = prefabHandles.find(reference);
    if (entry == prefabHandles.end()) {
        log::error("Prefab not preloaded: {}", reference->name);
        return nullptr;
    }
    // This copy keeps the load alive while its template is being built, even if the cache is
    // emptied meanwhile.
    const LoadHandle load = entry->second;
    if (!load->done) {
        log::warning("Prefab still loading: {}", reference->name);
        return nullptr;
    }
    // An empty result means that the load failed, and a false from `guarded` that the object could
    // not be built. Either way nothing is added to `spawnedObjects`.
    if (!load->result || !guarded([&] { spawnedObjects.emplace_back(instantiate(load->result)); })) {
        log::error("Prefab failed to load: {}", reference->name);
        return nullptr;
    }
    return spawnedObjects.back();
}

void CommonPrefabHandler::Preload(const TemplateReference& reference) {
    // A load that is still running, or has failed, counts as cached too, so it is not started
    // again.
    if (!prefabHandles.contains(reference)) SavePrefabHandle(reference, loadTemplate(reference));
}

void CommonPrefabHandler::ReleaseAllPrefabHandles() {
    // The exchange empties the member before the first object is destroyed, so the loop walks a
    // list that nothing else can change.
    for (const Ref<Object>& spawned : std::exchange(spawnedObjects, {})) destroy(spawned);
    prefabHandles.clear();
}

// Each `load` or `show` method builds from one of these fields, so a new shared popup needs a
// field, a method and an assignment here.
CommonPrefabHandler& addPopupProvider(Object& root) {
    auto& provider = root.addChild("Popup provider").add<CommonPrefabHandler>();
    provider.MoreAppPrefab = more_apps::buildPanel;
    provider.ExitPopupPrefab = buildExitPopup;
    provider.CompletePopUpPrefab = buildCompletePopup;
    provider.CoinVideoPopup = buildCoinPopup;
    provider.ExcellentWithBallonPopup = buildCelebration;
    provider.AppreciationPopUpPrefab = buildAppreciationPopup;
    provider.noInternetPopup = buildNoInternetPopup;
    return provider;
}

}  // namespace chimewood
