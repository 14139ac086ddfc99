/*
 * Makes the endless motions and two finite tweens. `bob`, `sway` and `breathe` give `oscillate` a
 * function that sets a property from the rest value captured at the call, so errors do not add up;
 * place an object before setting it in motion. `spin` and `drift` run at a steady speed instead.
 */
#include "kit/motion.h"

namespace chimewood::kit {
namespace {

/// Calls `apply` in every frame with a sine from -1 to 1, whose phase and period vary a little with the object's place.
Object& oscillate(Object& object, float period, std::function<void(float)> apply) {
    // The object's place serves as its seed: (2, 1) gives 1.355, so the phase is 0.355 and the
    // period is multiplied by 0.971. Two objects in the same place move in step.
    const Vec2 place = object.position();
    const float phase = std::fmod(std::abs(place.x * 0.371f + place.y * 0.613f), 1.0f);
    // One loop is one full turn of the sine, so its end meets the next start without a jump.
    const auto wave = [phase, apply = std::move(apply)](float t) { apply(std::sin(radians(360 * (t + phase)))); };
    tween::custom(object, period * (0.9f + 0.2f * phase), wave).ease(Ease::Linear).loops(kForever);
    return object;
}

}  // namespace

Object& bob(Object& object, float height, float period) {
    return oscillate(object, period, [&object, height, rest = object.localPosition.y](float wave) {
        object.localPosition.y = rest + height * wave;
    });
}

Object& sway(Object& object, float degrees, float period) {
    return oscillate(object, period, [&object, degrees, rest = object.rotation](float wave) {
        object.rotation = rest + degrees * wave;
    });
}

Object& breathe(Object& object, float amount, float period) {
    return oscillate(object, period,
                     [&object, amount, rest = object.scale](float wave) { object.scale = rest * (1 + amount * wave); });
}

Object& spin(Object& object, float degreesPerSecond) {
    // A speed of -90 makes a turn of -360 degrees in 4 seconds. A whole turn hides the restart of
    // the loop. The speed divides, so it must not be zero.
    tween::spin(object, object.rotation + std::copysign(360.0f, degreesPerSecond), 360 / std::abs(degreesPerSecond))
        .ease(Ease::Linear)
        .loops(kForever);
    return object;
}

Object& drift(Object& object, float speed) {
    constexpr float kLap = kWidestView.size().x + 3.5f;
    const auto cross = [&object, start = object.localPosition.x, way = std::copysign(kLap, speed)](float t) {
        // Wraps x to within half a lap of zero: with a lap of 20, 12 becomes -8. The lap is 3.5
        // wider than the widest view, so the jump happens 1.75 units beyond its edge.
        object.localPosition.x = std::remainder(start + way * t, kLap);
    };
    tween::custom(object, kLap / std::abs(speed), cross).ease(Ease::Linear).loops(kForever);
    return object;
}

Tween popIn(Object& object, float seconds) {
    // Set at once, so that the object is not seen at full size before the tween begins.
    object.scale = {};
    return tween::scale(object, 1, seconds).ease(Ease::OutBack);
}

Tween showInTurn(SpriteRenderer& renderer, const List<Sprite>& frames, float secondsEach) {
    Tween sequence = tween::sequence(renderer.object());
    for (const Sprite& frame : frames) {
        // The frame is captured by value, because the list may be gone when the call runs.
        sequence.call({renderer, [&renderer, frame] { renderer.sprite = frame; }}).wait(secondsEach);
    }
    return sequence;
}

}  // namespace chimewood::kit
