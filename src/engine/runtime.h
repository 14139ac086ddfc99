#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/asset_source.h"
#include "engine/draw_list.h"
#include "engine/mixer.h"
#include "engine/scenes.h"

namespace chimewood {

struct PointerEvent {
    /// A cancelled touch is an `Up`.
    enum class Kind { Down, Move, Up, Wheel };

    Kind kind;
    /// In pixels from the top left.
    Vec2 position;
    /// Of the wheel; positive is away from the user.
    float notches = 0;
};

/// All that comes from outside. With the same seed, frame times and pointer events, every run is the same.
struct Host {
    std::uint64_t seed = 0;
    /// Decodes sounds on a background thread as soon as a scene names them, instead of when they are first played.
    bool decodeAhead = false;
    std::function<std::chrono::minutes()> timeOfDay = [] { return std::chrono::minutes(0); };

    // The rest may be empty.
    /// Runs first in each frame, to deliver what the services have finished.
    std::function<void()> pollServices;
    /// Draws a list and gives the bytes of a PNG file.
    std::function<std::string(const DrawList&)> capture;
    /// A picture has come into use, and may be drawn soon.
    std::function<void(const Sprite&)> onNewPicture;
    std::function<void(const Clip&)> onSound;
};

struct Core;

/// The engine as its host sees it. One exists at a time, and the engine's free functions act on it.
class Runtime {
public:
    /// The source must outlive the runtime.
    Runtime(const AssetSource& source, SceneTable scenes, Host host);
    ~Runtime();

    void resize(Vec2 pixels, float density = 1);
    void push(const PointerEvent& event);

    /// Runs one frame, calling `draw` when its logic is done. A long frame counts as a short one.
    void frame(float seconds, const std::function<void()>& draw = {});

    DrawList drawList() const;
    Mixer& mixer();
    int targetFrameRate() const;

private:
    std::unique_ptr<Core> core_;
};

}  // namespace chimewood
