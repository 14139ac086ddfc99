#include "app/app.h"

#include <malloc.h>

#include "desktop/images.h"
#include "engine/time.h"

namespace chimewood {

namespace fs = std::filesystem;

fs::path installedPacksDir() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/chimewood/packs";
}

App::App(Options options)
    : services_({.dataDir = options.dataDir,
                 .installedPacksDir = options.packsDir,
                 .packsUrl = options.packsUrl,
                 .publisher = options.publisher,
                 .ads = options.ads,
                 .mountPack = [this](const fs::path& file) { packs_.mount(file); }}),
      windowOptions_(options.window) {
    // Pictures and sounds come and go with each scene. Mapped one by one, they go back to the system when they do.
    mallopt(M_MMAP_THRESHOLD, 64 << 10);
    packs_.mount(options.packsDir / "base.zip");

    Host& host = options.host;
    host.seed = options.seed;
    host.pollServices = [this] { services_.poll(); };
    host.capture = [this](const DrawList& list) { return desktop::encodePng(*renderer().capture(list)); };
    if (!windowOptions_.offscreen) host.onNewPicture = [this](const Sprite& sprite) { renderer().expect(sprite); };
    runtime_.emplace(packs_, std::move(options.scenes), std::move(host));

    if (windowOptions_.offscreen) {
        runtime_->resize({static_cast<float>(windowOptions_.width), static_cast<float>(windowOptions_.height)});
    } else {
        renderer();
        runtime_->resize(window().pixels(), window().density());
    }
    scenes::load(options.firstScene);
}

desktop::Window& App::window() {
    return window_ ? *window_ : window_.emplace(windowOptions_);
}

desktop::Renderer& App::renderer() {
    return renderer_ ? *renderer_ : renderer_.emplace(window().handle(), packs_);
}

void App::back() {
    services_.device().pressBack();
}

void App::setForeground(bool foreground) {
    if (foreground == std::exchange(foreground_, foreground)) return;
    foreground ? time::resume() : time::pause();
    services_.device().setAppState(foreground ? platform::AppState::Foreground : platform::AppState::Background);
}

}  // namespace chimewood
