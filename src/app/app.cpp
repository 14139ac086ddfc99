#include "app/app.h"

#include <thread>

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
    // Below this stay the blocks of 64 KiB that software OpenGL takes and gives back many times a frame: mapped,
    // each would be faulted in afresh.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    packs_.mount(options.packsDir / "base.zip");

    Host& host = options.host;
    host.seed = options.seed;
    host.pollServices = [this] { services_.poll(); };
    host.capture = [this](const DrawList& list) { return desktop::encodePng(*renderer().capture(list)); };
    if (!windowOptions_.offscreen) {
        host.onNewPicture = [this](const Sprite& sprite) {
            buildingFirstScene_ ? firstPictures_.push_back(sprite) : renderer().expect(sprite);
        };
    }
    runtime_.emplace(packs_, std::move(options.scenes), std::move(host));

    const Vec2 size{static_cast<float>(windowOptions_.width), static_cast<float>(windowOptions_.height)};
    if (windowOptions_.offscreen) {
        runtime_->resize(size);
        scenes::load(options.firstScene);
    } else if (windowOptions_.fullscreen) {
        renderer();
        runtime_->resize(window().pixels(), window().density());
        scenes::load(options.firstScene);
    } else {
        // The window takes the size that it is asked for, and the screen's density changes nothing in the layout.
        runtime_->resize(size);
        scenes::load(options.firstScene);
        openWindowWhileBuilding();
        runtime_->resize(window().pixels(), window().density());
    }
}

void App::openWindowWhileBuilding() {
    // Opening the window is the slowest part of starting, so meanwhile the first frame's game runs, which builds the
    // first scene, and its pictures are decoded. Nothing else touches the game until it is done.
    buildingFirstScene_ = true;
    std::exception_ptr failure;
    {
        const std::jthread building([&] {
            try {
                runtime_->frame(0);
                desktop::PictureCache::decodeEarly(packs_, runtime_->drawList(), firstPictures_);
            } catch (...) {
                failure = std::current_exception();
            }
        });
        renderer();
    }
    buildingFirstScene_ = false;
    if (failure) std::rethrow_exception(failure);
    for (const Sprite& sprite : std::exchange(firstPictures_, {})) renderer().expect(sprite);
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
