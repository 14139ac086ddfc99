/*
 * Turns queued pointer events into presses, drags, releases and hovering, at most one press or
 * release a frame. `press` picks the hit area, scroll view and collider under the pointer, and
 * these stay the targets until `release` clears them, wherever the pointer goes. Callbacks run
 * guarded or through the object's `send`, and the targets are held as `Ref`, because a callback
 * may destroy them.
 */
#include "engine/internal/input.h"

#include "engine/fault.h"
#include "engine/internal/core.h"
#include "engine/pointer.h"

namespace chimewood {
namespace {

/// How far a small child's finger may wobble on a button before it counts as scrolling.
constexpr float kScrollSlack = 0.3f;
constexpr float kWheelStep = 0.9f;

}  // namespace

void Input::process() {
    pressed_ = false;
    const bool paused = !core().clock.runs(false);
    // Pausing ends a press in the game without a click. `isHeld` is false for a press taken by the
    // overlay, so that one carries on.
    if (paused && isHeld()) release(pointer::position(), false);

    bool released = false;
    // With Down and Up both queued, this frame handles the Down and the next one the Up. Moves
    // before them collapse into the last position.
    while (!queue_.empty() && !pressed_ && !released) {
        const PointerEvent event = queue_.front();
        queue_.pop_front();
        screenPosition_ = event.position;
        // A second Down during a press is ignored, as is an Up without one.
        pressed_ = event.kind == PointerEvent::Kind::Down && !held_;
        released = event.kind == PointerEvent::Kind::Up && held_;
        if (event.kind == PointerEvent::Kind::Wheel && !paused) turnWheel(pointer::position(), event.notches);
    }

    const Vec2 world = pointer::position();
    if (pressed_) {
        press(world);
    } else if (held_) {
        // `held_` is still set in the frame of the release, so a last drag comes before it.
        drag(world);
    }
    // Before the release, so that the place where a drag ends is still seen as part of it.
    if (!paused) hover(world);
    if (released) release(world, true);
}

void Input::press(Vec2 world) {
    held_ = true;
    area_ = hitAreaAt(world);
    const bool onOverlay = area_ && area_->object().isOverlay();
    // While the game is paused, a press outside the overlay is also marked as taken and reaches
    // nothing.
    takenByOverlay_ = onOverlay || !core().clock.runs(false);
    if (takenByOverlay_ && !onOverlay) area_ = nullptr;

    collider_ = takenByOverlay_ ? nullptr : colliderAt(world);
    if (area_) {
        scrollView_ = area_->object().getAbove<ScrollView>();
        scrollFrom_ = world;
        if (scrollView_) scrollView_->stopMovement();
        guarded([&] { area_->press(world); });
    }
    send(collider_, &Component::onPointerDown);
}

void Input::drag(Vec2 world) {
    if (scrollView_) guarded([&] { dragScrollView(world); });
    // Asked in each frame, because the area may have been disabled since the press.
    if (area_ && area_->isLive()) guarded([&] { area_->drag(world); });
    send(collider_, &Component::onPointerDrag);
}

void Input::dragScrollView(Vec2 world) {
    ScrollView& view = *scrollView_;
    if (!view.dragged_) {
        // With a slack of 0.3, a pointer 0.2 along from the press does not scroll yet; at 0.35 it
        // does.
        if (!view.isLive() || !view.answersPress() || std::abs(view.along(world - scrollFrom_)) < kScrollSlack) return;
        // Once scrolling begins, the button under the press is let go without a click.
        if (const Ref<HitArea> cancelled = std::exchange(area_, nullptr)) cancelled->release(false);
        view.beginDrag();
    }
    // The first step covers the whole way from the press, 0.35 in that case; moving on to 0.5 then
    // adds 0.15.
    view.dragBy(world - std::exchange(scrollFrom_, world));
}

void Input::release(Vec2 world, bool mayClick) {
    held_ = false;
    if (const Ref<ScrollView> view = std::exchange(scrollView_, nullptr)) view->dragged_ = false;
    if (const Ref<HitArea> area = std::exchange(area_, nullptr)) {
        // It is a click only if the pointer is still over the area that was pressed.
        guarded([&] { area->release(mayClick && hitAreaAt(world) == area); });
    }
    send(std::exchange(collider_, nullptr), &Component::onPointerUp);
}

void Input::hover(Vec2 world) {
    // During a press taken by the overlay nothing counts as hovered, so the collider hovered
    // before gets its exit.
    const Ref<Collider> under = held_ && takenByOverlay_ ? nullptr : colliderAt(world);
    const Ref<Collider> before = std::exchange(hovered_, under);
    if (before != under) send(before, &Component::onPointerExit);
    send(under, &Component::onPointerOver);
}

void Input::turnWheel(Vec2 world, float notches) {
    const Ref<HitArea> area = hitAreaAt(world);
    const Ref<ScrollView> view = area ? area->object().getAbove<ScrollView>() : nullptr;
    if (!view || !view->answersPress()) return;
    view->scrollBy(-notches * kWheelStep);
    guarded(view->onDragBegin);
}

void Input::send(const Ref<Collider>& collider, void (Component::*callback)()) {
    // Goes to the components of the collider's object, not to the collider alone.
    if (collider) collider->object().send([callback](Component& component) { (component.*callback)(); });
}

Vec2 pointer::position() {
    return camera::toWorld(screenPosition());
}

Vec2 pointer::screenPosition() {
    return core().input.screenPosition();
}

bool pointer::wasPressed() {
    return core().input.wasPressed();
}

bool pointer::isHeld() {
    return core().input.isHeld();
}

bool pointer::isOverUi() {
    return static_cast<bool>(core().hitAreas.topmostAt(position(), false));
}

}  // namespace chimewood
