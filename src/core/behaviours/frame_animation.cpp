/*
 * Plays sprites in a single routine that shows each one and then waits `frameDelay` seconds; a new
 * start stops the old routine first, so two never compete.
 */
#include "core/behaviours/frame_animation.h"

namespace chimewood {

void FlipBook::onStart() {
    if (playOnWake) playAnim();
}

void FlipBook::playAnim() {
    stopRoutines();
    run(play());
}

void FlipBook::setFrame(int /*index*/) {
    if (!frames.empty()) show(frames.front());
}

Routine FlipBook::play() {
    // An empty list must end the loop even with `repeat`, or it would spin without ever waiting.
    do {
        for (int index = 0; index < frames.count(); ++index) {
            show(frames[index]);
            co_await seconds(frameDelay);
        }
    } while (repeat && !frames.empty());
}

void ScriptFrameAnimCS::onStart() {
    // Has to precede the base call, which may start playing and draw through `sr`.
    if (!sr) sr = object().get<SpriteRenderer>();
    FlipBook::onStart();
}

void ScriptFrameImageAnimCS::show(const Sprite& frame) {
    if (imgChar) imgChar->sprite = frame;
}

}  // namespace chimewood
