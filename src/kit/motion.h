#pragma once

#include "engine/engine.h"

/// Endless gentle motions for decoration, about the pose that the object has now. Each returns its object. They are out
/// of step with one another, and leave the game's random numbers alone.
namespace chimewood::kit {

Object& bob(Object& object, float height = 0.08f, float period = 2.4f);
Object& sway(Object& object, float degrees = 4, float period = 3);
Object& breathe(Object& object, float amount = 0.04f, float period = 2);
Object& spin(Object& object, float degreesPerSecond);
/// Crosses the widest view, to the right when `speed` is positive, and comes round again.
Object& drift(Object& object, float speed);

/// Grows from nothing to scale 1, with a little bounce.
Tween popIn(Object& object, float seconds = 0.4f);

/// A sequence that puts each frame on the renderer and holds it. The last one stays.
Tween showInTurn(SpriteRenderer& renderer, const List<Sprite>& frames, float secondsEach);

}  // namespace chimewood::kit
