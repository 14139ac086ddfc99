#include "app/app.h"

#include "desktop/images.h"
#include "engine/time.h"

namespace chimewood {
namespace {

namespace fs = std::filesystem;

/// The same in the build tree and once installed.
fs::path installedPacksDir() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/chimewood/packs";
}

}  // namespace

App::App(Options options) : windowOptions_(options.window) {
    packs_.mount(installedPacksDir() / "base.zip");
    for (const fs::directory_entry& file : fs::directory_iterator(installedPacksDir())) {
        if (file.path().extension() == ".zip") packs_.mount(file);
    }

    Host& host = options.host;
    host.seed = options.seed;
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

void App::back() {}

void App::setForeground(bool foreground) {
    if (foreground == std::exchange(foreground_, foreground)) return;
    foreground ? time::resume() : time::pause();
}

}  // namespace chimewood
