/*
 * Builds the short tweens with which keys and strings answer a tap. The two free functions return
 * a fresh out-and-back sequence, while `TapMotion` keeps one tween for size and one for angle, so
 * a new pulse replaces a pulse and leaves a wobble running.
 */
#include "instruments/motions.h"

namespace chimewood {

Tween nudge(Object& object, Vec2 rest, Vec2 offset, float seconds) {
    return tween::sequence(object)
        .append(tween::move(object, rest + offset, seconds))
        .append(tween::move(object, rest, seconds));
}

Tween pinch(Object& object, Vec2 scale, float seconds) {
    return tween::sequence(object)
        .append(tween::scale(object, scale, seconds))
        .append(tween::scale(object, 1, seconds));
}

void TapMotion::squeeze() {
    pulse(restScale_ - uniform(0.1f), 0.1f, 0.1f);
}

void TapMotion::playTapEffect() {
    switch (random::integer(0, 4)) {
        case 0: pulse(restScale_ * 1.1f, 0.5f, 0.5f); break;
        case 1: pulse(restScale_ * 0.9f, 0.5f, 1); break;
        case 2: wobble(-5); break;
        default: wobble(5); break;
    }
}

void TapMotion::pulse(Vec2 scale, float outSeconds, float backSeconds) {
    // Without this, the old sequence and the new one would both write the scale.
    scaling_.kill();
    scaling_ = tween::sequence(object())
                   .append(tween::scale(object(), scale, outSeconds))
                   .append(tween::scale(object(), restScale_, backSeconds));
}

void TapMotion::wobble(float degrees) {
    turning_.kill();
    turning_ = tween::sequence(object());
    // Given 5, it turns to 5, 0, -5 and 0, one second in all; -5 swaps the sides.
    for (const float angle : {degrees, 0.0f, -degrees, 0.0f}) turning_.append(tween::rotate(object(), angle, 0.25f));
}

}  // namespace chimewood
