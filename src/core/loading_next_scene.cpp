/*
 * Runs the loading overlay from launch to removal. launch stores the level's name and adds the
 * overlay's scene; onStart then leads to LoadSceneAsync, which either downloads a content pack
 * first or goes straight to load. load fills the bar in two halves, asks for an interstitial
 * between them and activates the level at the end. Failures and long downloads bring up the close
 * button, which leads to close.
 */
#include "core/loading_next_scene.h"

#include "core/ads/google_ads.h"
#include "core/data_manager.h"
#include "core/helpers.h"
#include "platform/services.h"

namespace chimewood {
namespace {

/// How long a download may take before the child is offered a way out.
constexpr float kPatience = 20;
/// The bar takes this long for each of its halves.
constexpr float kHalfTime = 2;
/// The progress of a scene that is loaded and waits for its activation.
constexpr float kReady = 0.9f;

void askForRectangle(bool wanted) {
    // showStaticAd takes no arguments, so the choice must be in these flags before the call.
    DataManager::instance->isNativeAdShown = false;
    DataManager::instance->isRectAdShown = wanted;
    GoogleAds::instance->showStaticAd();
}

}  // namespace

void LoadingNextScene::launch(std::string sceneName) {
    LevelName = std::move(sceneName);
    scenes::loadAdditive(kSceneName);
}

bool LoadingNextScene::isLeavingScene() {
    return instance && RedirectLevelName != scenes::activeName();
}

void LoadingNextScene::onStart() {
    if (const Ref<GoogleAds> ads = GoogleAds::instance) {
        ads->LoadRectAd();
        ads->DestroyBannerAd();
    }
    LoadSceneAsync(LevelName);
}

void LoadingNextScene::onDestroy() {
    // A surplus copy is destroyed while the real overlay is still working, and must not clear the
    // flag that load reads at its end.
    if (isInstance()) isAssetPack = false;
}

void LoadingNextScene::LoadSceneAsync(const std::string& sceneName) {
    askForRectangle(true);
    const std::optional<std::string> pack = DataManager::getPackName(LevelName);
    // A further launch overwrites LevelName even while this overlay is up, so the download takes
    // its level from this copy.
    RedirectLevelName = LevelName;
    if (pack) isAssetPack = true;
    if (pack && !platform::services().device->isEditor() && !loadedAssetPacks.contains(*pack)) {
        LoadSceneWithAssetPack(*pack);
    } else {
        run(load(sceneName));
    }
}

void LoadingNextScene::LoadSceneWithAssetPack(const std::string& packName) {
    run(download(packName));
}

Routine LoadingNextScene::download(std::string packName) {
    // Success does not cancel this call, so the button can also appear while the level itself is
    // loading.
    callAfter("showCloseButton", kPatience, &LoadingNextScene::showCloseButton);
    const auto request = platform::services().packs->request(packName);
    Statuslabel->text = "Loading AssetPack " + packName + "..";
    while (!request->done()) {
        log::info("Downloading {0}: {1}%", packName, request->progress * 100);
        showDownloadProgress(request->progress * 100);
        co_await nextFrame();
    }

    if (request->status == platform::PackRequest::Status::Available) {
        log::info("Download Success {0}: {1}%", packName, request->progress * 100);
        showDownloadProgress(request->progress * 100);
        loadedAssetPacks.push_back(packName);
        run(load(RedirectLevelName));
    } else {
        log::error("Failed to download pack: {0}", request->error);
        Statuslabel->text = "Downloading Failed!";
        showCloseButton();
    }
}

void LoadingNextScene::showDownloadProgress(float percent) {
    Statuslabel->text = fmt::format("Downloading Resources...! {0:.2f}%", percent);
    slider->setValue(percent);
}

Routine LoadingNextScene::load(std::string sceneName) {
    slider->setValue(0);
    if (!scenes::exists(sceneName)) {
        log::error("There is no scene \"{}\" to load", sceneName);
        Statuslabel->text = "Loading Failed!";
        showCloseButton();
        co_return;
    }

    load_ = scenes::loadInBackground(sceneName);
    Statuslabel->text = "Loading...";
    tween::value(*slider, 50, kHalfTime).onComplete(action([] { GoogleAds::instance->ShowInterstitialAd(); }));
    co_await seconds(kHalfTime);

    // Waiting for isDone here would never end, since the scene stops at kReady until activateScene
    // runs.
    for (;;) {
        log::info("Loading progress: {0}", load_->progress());
        if (load_->progress() >= kReady) break;
        co_await nextFrame();
    }
    tween::value(*slider, 100, kHalfTime).onComplete(action(&LoadingNextScene::activateScene));
    co_await until([&] { return load_->isDone(); });
    if (!isAssetPack) destoryGOBJ();
}

void LoadingNextScene::activateScene() {
    askForRectangle(false);
    load_->activate();
}

void LoadingNextScene::destoryGOBJ() {
    DataManager::instance->isRectAdShown = false;
    GoogleAds::instance->showStaticAd();
    destroy(object());
}

void LoadingNextScene::close() {
    // The routines stop first, so that neither goes on with a load that is being abandoned. load_
    // is still null if this comes during a download.
    stopRoutines();
    if (load_) load_->abandon();
    if (scenes::loadedCount() > 1) scenes::unload(kSceneName);
    // The object was retained when it woke, so unloading its scene does not remove it.
    destoryGOBJ();
}

void LoadingNextScene::showCloseButton() {
    AnimHelperCS::scaleAnim(CloseButton->object(), uniform(0.75f), 0.5f);
}

}  // namespace chimewood
