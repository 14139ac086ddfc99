/*
 * Runs the app frame by frame at a fixed length, so time passes only when a method here runs a
 * frame. Input is pushed first and then given a frame to act in. Sounds, log lines, analytics and
 * links arrive through callbacks that hold this driver and gather in events_ until they are taken.
 * Each frame the mixer must move on by as many samples as the frame lasts, either skipped or, in
 * listen, rendered.
 */
#include "drive/driver.h"

#include <cstdlib>
#include <fstream>

#include "desktop/images.h"
#include "engine/log.h"

namespace chimewood::drive {
namespace {

constexpr int kSamplesPerFrame = kSampleRate / Driver::kFramesPerSecond;
constexpr float kFrameSeconds = 1.0f / Driver::kFramesPerSecond;

// Rounds to the nearest frame: 0.02 s is 1.2 frames and runs one, while 0.005 s is 0.3 and runs
// none.
long framesIn(float duration) {
    return std::lround(duration * Driver::kFramesPerSecond);
}

std::filesystem::path makeTemporaryDir() {
    // mkdtemp writes the name it chose over the X's, so it needs a string that it may change.
    std::string name = std::filesystem::temp_directory_path() / "chimewood-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    return name;
}

}  // namespace

Driver::Driver(Options options) : dataDir_(options.app.dataDir), ownsDataDir_(dataDir_.empty()) {
    if (ownsDataDir_) options.app.dataDir = dataDir_ = makeTemporaryDir();
    options.app.window.offscreen = !options.windowed;
    options.app.host.timeOfDay = [] { return std::chrono::minutes(9 * 60 + 30); };
    options.app.host.onSound = [this](const Clip& clip) { events_.sounds.push_back(clip->name); };
    app_ = std::make_unique<App>(std::move(options.app));
    // Set once the app exists, so lines logged while it is being built do not reach events_.
    log::setSink([this](log::Level /*level*/, const std::string& line) { events_.log.push_back(line); });

    desktop::DesktopServices& services = app_->services();
    services.forceNetwork(!options.offline);
    services.device().interceptLinks([this](const std::string& url) { events_.links.push_back(url); });
    services.analytics().setObserver([this](const auto& event) {
        events_.analytics.push_back({event.name, event.parameter, event.value});
    });
    // A virtual call in a constructor stays in this class, so an override of step does not see the
    // first frame.
    step();
}

Driver::~Driver() {
    // The app goes first, while the events and the sink that it may still use exist. The sink
    // holds this driver, so it is cleared next, and the folder goes once the app is done with it.
    app_.reset();
    log::setSink({});
    std::error_code ignored;
    if (ownsDataDir_) std::filesystem::remove_all(dataDir_, ignored);
}

void Driver::step() {
    runFrame({});
}

void Driver::runFrame(const std::function<void()>& draw) {
    app_->runtime().frame(kFrameSeconds, draw);
    app_->runtime().mixer().skip(kSamplesPerFrame);
}

void Driver::wait(float duration) {
    for (long frames = framesIn(duration); frames > 0; --frames) step();
}

bool Driver::waitUntil(const std::function<bool()>& condition, float limit) {
    // Tests before the first frame and again after the last: a limit of one second allows 60
    // frames and 61 tests.
    for (long frames = framesIn(limit); !condition(); --frames) {
        if (frames <= 0) return false;
        step();
    }
    return true;
}

void Driver::pointer(PointerEvent::Kind kind, Vec2 pixel) {
    // Remembered because up is given no position and lets go where the pointer last was.
    pointer_ = pixel;
    app_->runtime().push({kind, pixel});
    step();
}

void Driver::down(Vec2 pixel) {
    pointer(PointerEvent::Kind::Down, pixel);
}

void Driver::move(Vec2 pixel) {
    pointer(PointerEvent::Kind::Move, pixel);
}

void Driver::up() {
    pointer(PointerEvent::Kind::Up, pointer_);
}

desktop::Surface Driver::look() {
    return app_->renderer().capture(app_->runtime().drawList());
}

void Driver::shot(const std::filesystem::path& file) {
    const std::string png = desktop::encodePng(*look());
    std::ofstream out(file, std::ios::binary);
    // The flush brings out write errors here; left to the destructor of the stream they would go
    // unnoticed.
    if (png.empty() || !(out << png << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

std::vector<float> Driver::listen(float duration) {
    constexpr std::size_t kChunk = 2 * kSamplesPerFrame;
    std::vector<float> samples(framesIn(duration) * kChunk);
    for (std::size_t at = 0; at < samples.size(); at += kChunk) {
        // Calls the runtime directly, since runFrame would skip the very samples that are to be
        // rendered here.
        app_->runtime().frame(kFrameSeconds);
        app_->runtime().mixer().render(std::span(samples).subspan(at, kChunk));
    }
    return samples;
}

}  // namespace chimewood::drive
