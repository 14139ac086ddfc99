/*
 * Keeps the scale between world units and window pixels, and answers the camera and screen
 * functions from the core's one viewport. A resize fits the canvas again, which replaces a half
 * height set earlier.
 */
#include "engine/view.h"

#include "engine/draw_list.h"
#include "engine/internal/core.h"

namespace chimewood {

void Viewport::resize(Vec2 pixels, float density) {
    // At least one pixel each way keeps the fitted scale above zero, since view() divides by it.
    pixels_ = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
    density_ = density;
    fitCanvas();
}

void Viewport::fitCanvas() {
    // The smaller ratio shows the whole canvas. A window of 1366 by 1024 gives the lesser of 100
    // and 133.3, so 100; the widest view is then 1708 by 1026 pixels and the window gets no bars.
    pixelsPerUnit_ = std::min(pixels_.x / kCanvas.size().x, pixels_.y / kCanvas.size().y);
    const Vec2 widest = kWidestView.size() * pixelsPerUnit_;
    shown_ = {std::min(pixels_.x, widest.x), std::min(pixels_.y, widest.y)};
}

void Viewport::setHalfHeight(float halfHeight) {
    pixelsPerUnit_ = shown_.y / (2 * halfHeight);
}

float camera::size() {
    return view().max.y;
}

void camera::setSize(float halfHeight) {
    core().viewport.setHalfHeight(halfHeight);
}

Rect camera::view() {
    return core().viewport.view();
}

float camera::pixelsPerUnit() {
    return core().viewport.toScreen().xAxis.x;
}

Vec2 camera::toWorld(Vec2 screenPoint) {
    return core().viewport.toScreen().source(screenPoint).value_or(Vec2{});
}

Vec2 camera::toScreen(Vec2 worldPoint) {
    return core().viewport.toScreen().point(worldPoint);
}

Vec2 screen::size() {
    return core().viewport.pixels();
}

float screen::density() {
    return core().viewport.density();
}

void screen::setTargetFrameRate(int framesPerSecond) {
    core().targetFrameRate = std::max(framesPerSecond, 1);
}

std::string screen::capture() {
    const auto& capture = core().host.capture;
    return capture ? capture(buildDrawList(core().world.root(), core().viewport, false)) : std::string();
}

}  // namespace chimewood
