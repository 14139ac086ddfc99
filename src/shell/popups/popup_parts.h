#pragma once

#include <string_view>

#include "kit/kit.h"

/// What the popups are put together from.
namespace chimewood::popups {

/// Within `Layer::Popups`. The exit popup's strip lies over that popup's backing; the gate opens over any popup.
inline constexpr int kExitOrder = 100, kStripOrder = 150, kGateOrder = 200;

/// Where a panel up to 7.4 wide stands clear of the rectangle ad.
inline constexpr float kClearOfRectangleAd = 1;

/// A big round button with its word beneath it, which is also its name.
Object& addAnswer(Object& panel, Vec2 at, const char* word, const char* icon, kit::Hue hue, Action onClick);

/// Answers a press by swelling the button, which stays so.
void pulse(Object& button);

/// Steps for an animator's state: a panel bounces in from nothing, or shrinks away.
void popIn(const Tween& timeline, Object& panel);
void popOut(const Tween& timeline, Object& panel, float seconds);

/// The shelf along the bottom of the exit popup.
Object& addTray(Object& parent, float width);

/// Slowly turning beams of light.
Object& addRays(Object& parent, Vec2 at, float width, Color tint);

/// A burst of confetti in the bright hues.
ParticleStyle confetti(std::initializer_list<std::string_view> pictures, int count, float speed);

}  // namespace chimewood::popups
