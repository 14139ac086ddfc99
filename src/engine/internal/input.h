#pragma once

#include <deque>

#include "engine/colliders.h"
#include "engine/runtime.h"
#include "engine/ui.h"

namespace chimewood {

/// Turns the host's pointer events into one press at a time, and routes it to the UI and to the colliders.
class Input {
public:
    void push(const PointerEvent& event) { queue_.push_back(event); }
    /// Takes events up to the next press or release, which leaves every press at least one frame.
    void process();

    Vec2 screenPosition() const { return screenPosition_; }
    bool wasPressed() const { return pressed_ && !takenByOverlay_; }
    bool isHeld() const { return held_ && !takenByOverlay_; }

private:
    void press(Vec2 world);
    void drag(Vec2 world);
    void dragScrollView(Vec2 world);
    void release(Vec2 world, bool mayClick);
    void hover(Vec2 world);
    static void turnWheel(Vec2 world, float notches);
    static void send(const Ref<Collider>& collider, void (Component::*callback)());

    std::deque<PointerEvent> queue_;
    Vec2 screenPosition_{-10000, -10000};
    bool pressed_ = false;
    bool held_ = false;
    bool takenByOverlay_ = false;

    Ref<HitArea> area_;
    Ref<ScrollView> scrollView_;
    /// Where the press began, and once the view scrolls, where the pointer was last.
    Vec2 scrollFrom_;
    Ref<Collider> collider_;
    Ref<Collider> hovered_;
};

}  // namespace chimewood
