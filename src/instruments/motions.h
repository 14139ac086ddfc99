#pragma once

#include "engine/engine.h"

/// How keys, strings and the things on the sound pages move.
namespace chimewood {

/// Out and back, in `seconds` each way. Neither reads its rest from the object, so neither creeps when it is repeated
/// in mid-motion: the first returns to `rest`, the second to scale 1.
Tween nudge(Object& object, Vec2 rest, Vec2 offset, float seconds);
Tween pinch(Object& object, Vec2 scale, float seconds);

/// An object's answer to a tap. However often it is interrupted, it ends upright and at the scale that it woke with.
class TapMotion : public Component {
public:
    Vec2 restScale() const { return restScale_; }

    /// A quick dip in size.
    void squeeze();
    /// At random: a swell, a shrink, or a wobble to either side.
    void playTapEffect();

private:
    void onWake() override { restScale_ = object().scale; }
    void pulse(Vec2 scale, float outSeconds, float backSeconds);
    void wobble(float degrees);

    Vec2 restScale_;
    Tween scaling_;
    Tween turning_;
};

}  // namespace chimewood
