#pragma once

#include <functional>

#include "engine/object.h"

namespace chimewood {

/// A box that takes UI hits. By itself it only shields the UI beneath it and makes `pointer::isOverUi` true.
class HitArea : public Component {
public:
    explicit HitArea(Vec2 boxSize) : size(boxSize) {}

    /// Centred on `offset`, in the object's own space.
    Vec2 size;
    Vec2 offset;

    virtual bool contains(Vec2 world) const;
    /// In the world.
    Rect bounds() const;
    virtual bool answersPress() const { return false; }

protected:
    friend class Input;
    /// A press on the area, each frame of it, and its end. `clicked` means that it was let go inside the area.
    virtual void press(Vec2 /*world*/) {}
    virtual void drag(Vec2 /*world*/) {}
    virtual void release(bool /*clicked*/) {}

    void onWake() override;
};

/// The topmost live area at a world point, the overlay's included, or null.
Ref<HitArea> hitAreaAt(Vec2 world);

class Button : public HitArea {
public:
    enum class State { Normal, Pressed, Disabled };

    using HitArea::HitArea;

    /// Fires on a release inside the button.
    Event onClick;
    /// Shows a change of state.
    std::function<void(State)> look;

    void setInteractable(bool interactable);
    bool isInteractable() const { return state_ != State::Disabled; }
    bool answersPress() const override { return isInteractable(); }

private:
    void press(Vec2 world) override;
    void release(bool clicked) override;
    void enter(State state);

    State state_ = State::Normal;
};

/// A value along the width of its area: a progress bar, or a control when `interactable`.
class Slider : public HitArea {
public:
    using HitArea::HitArea;

    float minValue = 0;
    float maxValue = 1;
    /// Only then does it take hits.
    bool interactable = false;
    Event onChanged;
    /// Shows a change of `fraction`.
    std::function<void(float)> look;

    float value() const { return value_; }
    /// Clamped to the range.
    void setValue(float value);
    float fraction() const { return (value_ - minValue) / (maxValue - minValue); }

    bool contains(Vec2 world) const override { return interactable && HitArea::contains(world); }
    bool answersPress() const override { return interactable; }

private:
    void drag(Vec2 world) override;
    void onStart() override;

    float value_ = 0;
};

enum class Axis { Horizontal, Vertical };

/// A window on longer content, moved by dragging anywhere in it, by its momentum and by the wheel.
class ScrollView : public HitArea {
public:
    /// Adds a view to `object` and crops the object to it.
    static ScrollView& addTo(Object& object, Vec2 size, Axis axis);

    ScrollView(Vec2 boxSize, Axis axis, Object& content) : HitArea(boxSize), axis_(axis), content_(content) {}

    /// Whether the pointer and the wheel move it.
    bool interactable = true;
    /// The child begins to move it, by a drag or by the wheel.
    Event onDragBegin;

    /// Lay things out in it as they are first seen, around the view's centre, running on downwards or to the right.
    Object& content() const { return *content_; }
    /// From the view's top or left edge to the far end of the content.
    void setContentLength(float length);

    /// From 0 to 1: left to right, or bottom to top.
    float position() const;
    void setPosition(float position);
    void stopMovement() { velocity_ = 0; }

    bool answersPress() const override { return interactable && range_ > 0; }

private:
    friend class Input;
    /// How far a pointer's motion moves the content towards its end.
    float along(Vec2 motion) const { return axis_ == Axis::Vertical ? motion.y : -motion.x; }
    void beginDrag();
    void dragBy(Vec2 motion);
    void scrollBy(float length) { scrollTo(progress_ + (range_ > 0 ? length / range_ : 0)); }
    void scrollTo(float progress);
    void onUpdate() override;

    Axis axis_;
    Ref<Object> content_;
    float range_ = 0;
    /// From 0 at the start to 1 at the end.
    float progress_ = 0;
    float velocity_ = 0;
    bool dragged_ = false;
};

}  // namespace chimewood
