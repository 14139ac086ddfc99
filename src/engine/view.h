#pragma once

#include <string>

#include "engine/math.h"

namespace chimewood {

inline constexpr float kPixelsPerUnit = 100;
/// What every window shows, centred on the origin.
inline constexpr Rect kCanvas = Rect::around({}, {13.66f, 7.68f});
/// All that any window can show, from 4:3 to 20:9. Backdrops fill it.
inline constexpr Rect kWidestView = Rect::around({}, {17.08f, 10.26f});

namespace camera {

/// Half the height of what is shown. The canvas is fitted whole unless `setSize` has been called.
float size();
/// Holds until the window changes size or a single scene load happens.
void setSize(float halfHeight);
/// The part of the world that is shown.
Rect view();
/// The screen pixels that a world unit takes.
float pixelsPerUnit();

/// Screen points are pixels from the top left.
Vec2 toWorld(Vec2 screenPoint);
Vec2 toScreen(Vec2 worldPoint);

}  // namespace camera

namespace screen {

/// In pixels.
Vec2 size();
/// Pixels for each of the window system's points.
float density();
void setTargetFrameRate(int framesPerSecond);
/// The game as it stands now, without the overlay, as the bytes of a PNG file. Empty when that fails.
std::string capture();

}  // namespace screen

/// Maps the world to the window. Beyond 4:3 and 20:9 the window gets bars.
class Viewport {
public:
    Viewport() { resize(kCanvas.size() * kPixelsPerUnit, 1); }

    void resize(Vec2 pixels, float density);
    void fitCanvas();
    void setHalfHeight(float halfHeight);

    Vec2 pixels() const { return pixels_; }
    float density() const { return density_; }
    Rect view() const { return Rect::around({}, shown_ / pixelsPerUnit_); }
    /// How much further than the canvas the view reaches on each side.
    Vec2 margin() const { return view().max - kCanvas.max; }
    Transform toScreen() const { return {{pixelsPerUnit_, 0}, {0, -pixelsPerUnit_}, pixels_ / 2}; }

private:
    Vec2 pixels_;
    Vec2 shown_;
    float density_ = 1;
    float pixelsPerUnit_ = kPixelsPerUnit;
};

}  // namespace chimewood
