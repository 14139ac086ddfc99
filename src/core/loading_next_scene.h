#pragma once

#include <memory>
#include <string>

#include "core/constants.h"
#include "core/first_copy.h"
#include "engine/engine.h"

namespace chimewood {

/// The loading overlay. It fetches a level's content pack, loads the level behind a progress bar and outlives the
/// change of scene. For a level from a pack it then stays up until the level's content loader calls `destoryGOBJ`.
class LoadingNextScene : public FirstCopy<LoadingNextScene> {
public:
    static constexpr char kSceneName[] = "LoadingPlayarea";

    /// The scene that the next overlay loads.
    static inline std::string LevelName;
    /// The level being loaded comes from a content pack.
    static inline bool isAssetPack = false;
    /// `LevelName` as it was when the overlay started.
    static inline std::string RedirectLevelName;

    List<std::string> loadedAssetPacks;
    Ref<Text> Statuslabel;
    /// Starts at scale 0.
    Ref<Button> CloseButton;
    /// From 0 to 100.
    Ref<Slider> slider;

    /// Sets `LevelName` and opens the overlay on top of the current scene.
    static void launch(std::string sceneName);
    static void launch(Constants::WhichLevel level) { launch(levelName(level)); }

    /// An overlay is up and bound for another scene than the active one, which may still reload itself meanwhile.
    static bool isLeavingScene();

    /// The Next action: asks for an interstitial and goes on to the next instrument, mini-game or sound page.
    static void RedirectFunc();

    void LoadSceneAsync(const std::string& sceneName);
    void LoadSceneWithAssetPack(const std::string& packName);
    /// Gives the screen its static ad back and removes the overlay.
    void destoryGOBJ();
    /// Gives up the download or the load. The scene beneath the overlay carries on.
    void close();
    void showCloseButton();

private:
    void onStart() override;
    void onDestroy() override;

    Routine download(std::string packName);
    Routine load(std::string sceneName);
    void showDownloadProgress(float percent);
    void activateScene();

    std::shared_ptr<SceneLoad> load_;
};

}  // namespace chimewood
