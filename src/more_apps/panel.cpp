/*
 * Keeps one panel in service for the whole run and lays out its tiles. A panel that starts either
 * becomes `instance`, hands over to a loaded one, or replaces one that has not loaded. It then
 * waits for the `loadNativeMoreApp` setting before it asks the loader for the panel or the store
 * page. The loader calls back to add tiles and then to fit the row, which is fitted again whenever
 * the width of the view changes.
 */
#include "more_apps/panel.h"

#include "core/core.h"
#include "more_apps/spinner.h"
#include "more_apps/tile.h"

namespace chimewood {
namespace {

/// Kept clear between the screen's edges and the ends of a row that is long enough to scroll.
constexpr float kRowMargin = 0.2f;

}  // namespace

void KestroMoreApp::onStart() {
    scenes::retain(object());
    if (!instance) {
        log::info("FirebaseJsonLoad MoreApp Create First Time");
        instance = this;
        run(loadMoreAppFirst());
    } else if (instance->isJsonLoaded) {
        log::info("FirebaseJsonLoad MoreApp new Instance Destory");
        instance->MoreLayout->setActive(false);
        // Run by the old panel and not by this one, which is destroyed on the next line.
        instance->run(instance->loadMoreApp());
        destroy(object());
    } else {
        log::info("FirebaseJsonLoad MoreApp New Instance Create");
        // The old loader's attempt counts are never set back, so a retry needs the fresh loader
        // that comes with this panel. `instance` has to be moved before `loadMoreApp` runs,
        // because that routine works through it.
        destroy(instance->object());
        instance = this;
        MoreLayout->setActive(false);
        run(loadMoreApp());
    }
}

void KestroMoreApp::onDestroy() {
    log::info("KestroMoreApp instance Destoryed");
}

Routine KestroMoreApp::loadMoreAppFirst() {
    // Only the value 1 ends this wait. With 0 the first panel keeps polling every half second,
    // whereas `loadMoreApp` takes 0 as the answer to open the store page.
    while (FirebaseInit::instance->loadNativeMoreApp != 1) {
        co_await seconds(0.5f);
        log::info("FirebaseJsonLoad loadMoreAppFirst {}", FirebaseInit::instance->loadNativeMoreApp);
    }
    instance->MoreAppData->LoadMoreApp();
}

Routine KestroMoreApp::loadMoreApp() {
    log::info("FirebaseJsonLoad loadNativeMoreApp Value {}", FirebaseInit::instance->loadNativeMoreApp);
    // A negative value means that the setting is not known yet.
    co_await until([] { return FirebaseInit::instance->loadNativeMoreApp >= 0; });
    if (FirebaseInit::instance->loadNativeMoreApp != 0) {
        log::info("FirebaseJsonLoad loadNativeMoreApp 1 ");
        instance->MoreAppData->LoadMoreApp();
    } else {
        log::info("FirebaseJsonLoad loadNativeMoreApp 0 ");
        // No panel is coming, and nothing else would take the spinner off the screen.
        LoadingTimerCS::hide();
        instance->MoreAppData->LoadAccountPlaystore();
    }
}

void KestroMoreApp::CloseMoreApp() {
    FirebaseInit::instance->logEvent("MoreAppLayoutClosed", "Closed", "Success");
    log::info("MoreAppCloseBtn");
    SoundHelperCS::instance->playTapSounds();
    // Cleared before the ad is asked for, since an open panel keeps static ads from being chosen.
    DataManager::instance->isMoreAppOpen = false;
    GoogleAds::instance->showStaticAd();
    MoreLayout->setActive(false);
}

void KestroMoreApp::addTile(const std::string& url, const std::string& name, const std::string& imageLink,
                            const std::string& imageLink_PlayStore, Color color) {
    Object& made = instantiate(prefabToInstantiate, *contentTransform);
    const auto tile = made.get<KestroMoreAppScrollTileCS>();
    // A prefab without the tile component is dropped and not counted, because `fitRow` computes
    // the row's width from `numberOfItems`.
    if (!tile) return destroy(made);
    tile->setLinkAndText(url, name, imageLink, imageLink_PlayStore, color);
    ++numberOfItems;
}

void KestroMoreApp::AdjustContentSize() {
    fitRow();
    LoadingTimerCS::hide();
}

void KestroMoreApp::onUpdate() {
    // The window may change its shape while the panel stands.
    if (camera::view().size().x != fittedTo_) fitRow();
}

void KestroMoreApp::fitRow() {
    fittedTo_ = camera::view().size().x;
    ScrollView& view = *contentTransform->getAbove<ScrollView>();
    view.size.x = fittedTo_;
    view.object().crop = Rect::around(view.offset, view.size);

    // A row that fits is centred. A longer one scrolls from the screen's left edge to its right one.
    constexpr float kPitch = KestroMoreAppScrollTileCS::kPitch;
    const float rowWidth = static_cast<float>(numberOfItems) * kPitch;
    // This is the centre of the first tile, measured from the middle of the view. Suppose a pitch
    // of 2 and a screen 10 wide. Three tiles make a row of 6, so x starts at -2 and the tiles
    // stand at -2, 0 and 2. Eight tiles make 16, which is capped at 9.6, so x starts at -3.8 and
    // the first tile's left edge is at -4.8, one margin inside the screen's edge at -5.
    float x = (kPitch - std::min(rowWidth, fittedTo_ - 2 * kRowMargin)) / 2;
    for (const Ref<Object>& tile : contentTransform->children()) {
        tile->localPosition.x = x;
        x += kPitch;
    }
    view.setContentLength(rowWidth + 2 * kRowMargin);
}

}  // namespace chimewood
