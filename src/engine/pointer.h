#pragma once

#include "engine/math.h"

/// The one pointer: the mouse, or the first finger. The game does not see a press that the overlay takes.
namespace chimewood::pointer {

/// Where it was last seen, in the world and in pixels.
Vec2 position();
Vec2 screenPosition();

/// It went down in this frame. Even the shortest press is held for one frame.
bool wasPressed();
bool isHeld();

/// Whether any of the game's `HitArea`s lies under it.
bool isOverUi();

}  // namespace chimewood::pointer
