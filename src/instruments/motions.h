#pragma once

#include "engine/engine.h"

/// How the things on the sound board and the sound pages move.
namespace chimewood {

/// Moves an object from `rest` by `offset` and back, for as long as it lives.
void driftAround(Object& object, Vec2 rest, Vec2 offset, float seconds, Loop kind = Loop::Restart);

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
