#pragma once

#include <filesystem>
#include <optional>

#include "app/scene_table.h"
#include "desktop/pack_library.h"
#include "desktop/render/renderer.h"
#include "desktop/services/desktop_services.h"
#include "desktop/window.h"
#include "engine/runtime.h"

namespace chimewood {

/// The packs that came with the app: the same in the build tree and once installed.
std::filesystem::path installedPacksDir();

/// The content, the services, the engine and the scenes, wired together. Whoever owns it supplies time and input.
/// The game keeps static state, so a process runs one app.
class App {
public:
    struct Options {
        std::filesystem::path dataDir;
        std::uint64_t seed = 0;
        desktop::Window::Options window;
        desktop::AdMode ads = desktop::AdMode::House;
        /// The packs at hand, and where those that are missing are downloaded from.
        std::filesystem::path packsDir = installedPacksDir();
        std::string packsUrl = platform::settings::kPacksUrl;
        desktop::Publisher publisher;
        SceneTable scenes = sceneTable();
        std::string firstScene{kFirstScene};
        /// The hooks that the app does not fill in itself.
        Host host;
    };

    /// Throws, with a message for the user, when the content is missing or a window cannot be opened.
    explicit App(Options options);

    Runtime& runtime() { return *runtime_; }
    const AssetSource& content() const { return packs_; }
    desktop::DesktopServices& services() { return services_; }

    /// An offscreen window is only opened when one of these is first called.
    desktop::Window& window();
    desktop::Renderer& renderer();

    /// The device's back key.
    void back();
    /// While the app is in the background its time and sound stand still.
    void setForeground(bool foreground);
    bool isForeground() const { return foreground_; }

private:
    void openWindowWhileBuilding();

    desktop::PackLibrary packs_;
    desktop::DesktopServices services_;
    desktop::Window::Options windowOptions_;
    std::optional<desktop::Window> window_;
    std::optional<desktop::Renderer> renderer_;
    std::optional<Runtime> runtime_;
    bool foreground_ = true;
    /// While the first scene is built beside the opening window, the pictures that it names wait here for the renderer.
    bool buildingFirstScene_ = false;
    std::vector<Sprite> firstPictures_;
};

}  // namespace chimewood
