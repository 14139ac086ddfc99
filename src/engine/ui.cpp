/*
 * Tests which UI area lies under a world point and turns presses and drags into clicks, slider
 * values and scrolling. Areas register with the core as they wake, and the search for the topmost
 * one goes through that list. A scroll view keeps its place as progress from 0 to 1, and drags,
 * momentum and setPosition all end in scrollTo, which moves the content.
 */
#include "engine/ui.h"

#include "engine/internal/core.h"

namespace chimewood {

void HitArea::onWake() {
    core().hitAreas.add(*this);
}

bool HitArea::contains(Vec2 world) const {
    const std::optional<Vec2> local = object().worldTransform().source(world);
    return local && Rect::around(offset, size).contains(*local) && object().isUncropped(world);
}

Rect HitArea::bounds() const {
    return object().worldTransform().bounds(Rect::around(offset, size));
}

Ref<HitArea> hitAreaAt(Vec2 world) {
    return core().hitAreas.topmostAt(world, true);
}

void Button::setInteractable(bool interactable) {
    // Asking for what already holds does nothing, so passing true does not reset a button that is
    // being held down.
    if (interactable != isInteractable()) enter(interactable ? State::Normal : State::Disabled);
}

void Button::press(Vec2 /*world*/) {
    if (state_ == State::Normal) enter(State::Pressed);
}

void Button::release(bool clicked) {
    if (state_ != State::Pressed) return;
    // The state changes before the click is reported, so a handler that disables the button has
    // the last word.
    enter(State::Normal);
    if (clicked) onClick();
}

void Button::enter(State state) {
    state_ = state;
    if (look) look(state);
}

void Slider::setValue(float value) {
    value = std::clamp(value, minValue, maxValue);
    if (value == std::exchange(value_, value)) return;
    if (look) look(fraction());
    onChanged();
}

void Slider::drag(Vec2 world) {
    // Local x runs half the width to either side of the offset, so adding 0.5 makes the left edge
    // 0 and the right edge 1. At a width of 4, an x of 1 past the offset gives 0.75.
    const float across = (object().toLocal(world).x - offset.x) / size.x + 0.5f;
    setValue(mix(minValue, maxValue, across));
}

void Slider::onStart() {
    value_ = std::clamp(value_, minValue, maxValue);
    if (look) look(fraction());
}

ScrollView& ScrollView::addTo(Object& object, Vec2 size, Axis axis) {
    object.crop = Rect::around({}, size);
    return object.add<ScrollView>(size, axis, object.addChild("Content"));
}

void ScrollView::setContentLength(float length) {
    // Content of length 10 in a view of 6 can scroll by 4. Content that fits gives 0 and stays
    // put.
    range_ = std::max(length - (axis_ == Axis::Vertical ? size.y : size.x), 0.0f);
    scrollTo(progress_);
}

float ScrollView::position() const {
    return axis_ == Axis::Vertical ? 1 - progress_ : progress_;
}

void ScrollView::setPosition(float position) {
    // A finger on the view wins over whatever else is moving it.
    if (dragged_) return;
    velocity_ = 0;
    scrollTo(axis_ == Axis::Vertical ? 1 - position : position);
}

void ScrollView::scrollTo(float progress) {
    progress_ = std::clamp(progress, 0.0f, 1.0f);
    content_->localPosition = (axis_ == Axis::Vertical ? Vec2{0, 1} : Vec2{-1, 0}) * (progress_ * range_);
}

void ScrollView::beginDrag() {
    dragged_ = true;
    onDragBegin();
}

void ScrollView::dragBy(Vec2 motion) {
    scrollBy(along(motion));
    // Blends in 40% of this frame's speed, which evens out jerky motion. The floor on delta keeps
    // a very short frame from giving a huge speed.
    velocity_ = mix(velocity_, along(motion) / std::max(core().clock.delta, 0.008f), 0.4f);
}

void ScrollView::onUpdate() {
    constexpr float kFriction = 4;
    if (dragged_ || velocity_ == 0) return;
    const float delta = core().clock.delta;
    scrollBy(velocity_ * delta);
    // Exponential decay makes two half frames slow the content as much as one whole frame.
    velocity_ *= std::exp(-kFriction * delta);
    if (std::abs(velocity_) < 0.05f) velocity_ = 0;
}

}  // namespace chimewood
