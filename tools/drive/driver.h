#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"

namespace chimewood::drive {

/// What has happened since it was last taken.
struct Events {
    std::vector<std::string> log;
    std::vector<std::string> sounds;
    /// Each is an event, its parameter and its value.
    std::vector<std::array<std::string, 3>> analytics;
    /// The driver opens none of them.
    std::vector<std::string> links;
};

/// Plays the whole app without a window, on a virtual clock. Positions are pixels from the top left.
/// What cannot be done throws.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    struct Options {
        /// With no `dataDir`, the app gets a fresh temporary one.
        App::Options app;
        /// Otherwise the network counts as reachable, whatever the machine says.
        bool offline = false;
        /// Opens a real window, to measure what drawing into one costs.
        bool windowed = false;
    };

    /// Runs the first frame, so the first scene is up.
    explicit Driver(Options options);
    Driver(const Driver&) = delete;
    virtual ~Driver();

    App& app() { return *app_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    /// Runs a frame, without drawing it.
    virtual void step();
    /// Runs a frame, calling `draw` where the app would draw it.
    void runFrame(const std::function<void()>& draw);
    void wait(float duration);
    /// Runs until the condition holds or the time is up, and answers whether it holds.
    bool waitUntil(const std::function<bool()>& condition, float limit = 30);

    /// One frame each.
    void down(Vec2 pixel);
    void move(Vec2 pixel);
    void up();

    /// Goes to a scene as the menus would, and runs until it is up. `arguments` choose the page, picture or instrument.
    void open(const std::string& scene, const std::vector<int>& arguments = {});
    /// Runs until a scene that is on its way is up and the loading overlay has gone. Closes any full-screen ad.
    void arriveAt(const std::string& scene);

    /// The screen, ads included.
    desktop::Surface look();
    void shot(const std::filesystem::path& file);
    /// Runs, and gives what the mixer plays as interleaved stereo.
    std::vector<float> listen(float duration);

    const Events& events() const { return events_; }
    Events takeEvents() { return std::exchange(events_, {}); }

private:
    void pointer(PointerEvent::Kind kind, Vec2 pixel);

    std::filesystem::path dataDir_;
    bool ownsDataDir_;
    Events events_;
    Vec2 pointer_;
    std::unique_ptr<App> app_;
};

}  // namespace chimewood::drive
