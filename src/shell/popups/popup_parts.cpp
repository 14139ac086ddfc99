/*
 * Shared pieces for popups: some functions build an object and return it for the caller to go on
 * with, while others append a step to a timeline the caller owns.
 */
#include "shell/popups/popup_parts.h"

namespace chimewood::popups {

Object& addAnswer(Object& panel, Vec2 at, const char* word, const char* icon, kit::Hue hue, Action onClick) {
    return kit::roundButton(panel, word, {at, {1.4f, 1.45f}, hue, icon, word}, std::move(onClick)).object();
}

void pulse(Object& button) {
    // Going to 1 first lets a button already left at 1.35 by an earlier press swell visibly again.
    tween::sequence(button).append(tween::scale(button, 1, 0.1f)).append(tween::scale(button, 1.35f, 0.1f));
}

void popIn(const Tween& timeline, Object& panel) {
    timeline.append(kit::popIn(panel, 0.35f));
}

void popOut(const Tween& timeline, Object& panel, float seconds) {
    timeline.append(tween::scale(panel, 0, seconds).ease(Ease::InBack));
}

Object& addTray(Object& parent, float width) {
    Object& tray = kit::panel(parent, {0, -2.5f}, {width, 2.5f}).object();
    tray.name = "Tray";
    // The panel's picture has more margin below than above, for its shadow.
    return tray.addChild("Shelf", {0, 0.08f});
}

Object& addRays(Object& parent, Vec2 at, float width, Color tint) {
    SpriteRenderer& rays = kit::picture(parent, "ui/rays", at, uniform(width));
    rays.color = tint;
    return kit::spin(rays.object(), -14);
}

ParticleStyle confetti(std::initializer_list<std::string_view> pictures, int count, float speed) {
    // Speeds range from 35% of the given value up to the whole: a speed of 10 gives 3.5 to 10.
    ParticleStyle style{.colors = kit::brightColors(),
                        .burst = count,
                        .lifetime = {0.8f, 1.5f},
                        .size = {0.2f, 0.38f},
                        .speed = {speed * 0.35f, speed},
                        .spin = {-300, 300},
                        .gravity = 4,
                        .drag = 1.6f};
    for (const std::string_view picture : pictures) style.sprites.push_back(sprite(picture));
    return style;
}

}  // namespace chimewood::popups
