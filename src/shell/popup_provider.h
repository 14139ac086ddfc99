#pragma once

#include <map>

#include "core/first_copy.h"
#include "shell/loader/templates.h"

namespace chimewood {

/// Creates every shared popup, in the active scene, and keeps the template cache. It lives for the whole run.
class CommonPrefabHandler : public FirstCopy<CommonPrefabHandler> {
public:
    Prefab MoreAppPrefab;
    Prefab ExitPopupPrefab;
    Prefab CompletePopUpPrefab;
    Prefab CoinVideoPopup;
    Prefab ExcellentWithBallonPopup;
    Prefab AppreciationPopUpPrefab;
    Prefab noInternetPopup;

    /// Set for two seconds after the more-apps panel was asked for.
    bool disableMoreRequest = false;

    std::map<TemplateReference, LoadHandle> prefabHandles;
    /// All that `SpawnPrefab` has made, oldest first.
    List<Ref<Object>> spawnedObjects;

    /// Open it with `AppreciationPopUpCS::OpenPopup`; `askForPraise` takes both steps.
    Object& showAppreciationPopUp();
    /// The celebration. It ends in the level-complete popup, or else replays the mini-game.
    void loadExcellentWithBallonPopup(bool isLevelCmpPopup);
    void loadCompletePopup();
    void loadExitPopup();
    /// Type 1 asks whether to unlock, 2 says that the coins are not enough, and any other leaves it unopened.
    void loadCoinVideoPopup(int type);
    /// Null while the network is reachable, since the popup has then removed itself.
    Ref<Object> showNoInternetPopup();

    /// What every More button does. A second request within two seconds is dropped.
    void loadMoreApp();
    void enableMore() { disableMoreRequest = false; }

    void SavePrefabHandle(const TemplateReference& reference, LoadHandle handle);
    /// Null, with a line in the log, if the template is not loaded, is still loading or cannot be built.
    Ref<Object> SpawnPrefab(const TemplateReference& reference);
    /// Starts a load unless the cache has one.
    void Preload(const TemplateReference& reference);
    /// Destroys `spawnedObjects` and empties the cache.
    void ReleaseAllPrefabHandles();
};

/// Adds the provider, with all of its templates, to the first scene.
CommonPrefabHandler& addPopupProvider(Object& root);

}  // namespace chimewood
