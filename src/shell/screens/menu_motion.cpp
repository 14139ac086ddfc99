/*
 * Moves a menu's buttons: they pop in one by one, then one at a time is nudged, and a scroll hint
 * plays until it ends or a drag stops it.
 */
#include "shell/screens/menu_motion.h"

namespace chimewood::screens {

void setScale(const Buttons& buttons, float scale) {
    for (Object& button : buttons) button.scale = uniform(scale);
}

// The buttons must have been set to scale 0 first, or there is nothing to see. At 0.1 seconds
// each, 12 buttons take 1.2 seconds.
Tween popInOneByOne(Object& owner, const Buttons& buttons) {
    Tween sequence = tween::sequence(owner);
    for (Object& button : buttons) sequence.append(tween::scale(button, 1, 0.1f));
    return sequence;
}

// The longest nudge takes 0.5 + 1 = 1.5 seconds, less than `kNudgeInterval`, so a button is back
// at rest before the next call.
void nudgeAny(const Buttons& buttons) {
    if (buttons.empty()) return;
    Object& button = random::pick(buttons);
    const int shape = random::integer(0, 4);
    const Tween nudge = tween::sequence(button);
    if (shape == 0) {
        nudge.append(tween::scale(button, 1.1f, 0.5f)).append(tween::scale(button, 1, 0.5f));
    } else if (shape == 1) {
        nudge.append(tween::scale(button, 0.9f, 0.5f)).append(tween::scale(button, 1, 1));
    } else {
        const float first = shape == 2 ? -5 : 5;
        for (const float angle : {first, 0.0f, -first, 0.0f}) nudge.append(tween::rotate(button, angle, 0.25f));
    }
}

Routine playScrollHint(Ref<ScrollView> view, Tween hint) {
    // Killing the tween also makes it inactive, so the wait below ends after a drag just as it
    // does after a full scroll.
    view->onDragBegin.add(Action(*view, [hint] { hint.kill(); }));
    co_await until([&] { return !hint.isActive(); });
}

}  // namespace chimewood::screens
