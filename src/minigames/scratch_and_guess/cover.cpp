/*
 * Turns pointer movement over the cover into strokes and measures them. The first touch makes a
 * line object from the prefab, and later pointer calls add points to it and their spacing to
 * `distance`. Once that passes the threshold, the cover turns transparent and the game is told to
 * reveal its answers. `ResetLines` has to run before the next question, since it clears the
 * length, the old strokes and `scratchDone`.
 */
#include "minigames/scratch_and_guess/cover.h"

#include "minigames/scratch_and_guess/scratch_and_guess.h"

namespace chimewood {
namespace {

constexpr float kOpaque = 255;

}  // namespace

void ScratchSpriteCS::ResetLines() {
    pickCover();
    SetOpacity(kOpaque);
    for (const Ref<Object>& line : std::exchange(lines, {})) destroy(line);
    scratchDone = false;
    distance = 0;
    endStroke();
}

void ScratchSpriteCS::SetOpacity(float opacity) {
    if (const Ref<SpriteRenderer> cover = object().get<SpriteRenderer>()) {
        cover->color.a = std::clamp(opacity, 0.0f, kOpaque) / kOpaque;
    } else {
        log::warning("SpriteRenderer reference is missing.");
    }
}

void ScratchSpriteCS::pickCover() {
    object().get<SpriteRenderer>()->sprite = random::pick(listScratchSprites);
}

void ScratchSpriteCS::onPointerOver() {
    if (DataManager::instance->checkBackTouch() || !TouchHelperCS::instance->isTouched()) return;
    if (!isTouched) {
        beginStroke();
        return;
    }
    extendStroke(TouchHelperCS::instance->GetMouseWorldPosition());
    playScratching();
}

void ScratchSpriteCS::onPointerExit() {
    if (!DataManager::instance->checkBackTouch()) endStroke();
}

void ScratchSpriteCS::beginStroke() {
    // With no question open `isTouched` stays false, so later pointer calls end here too and no
    // line is made between questions.
    if (!ScratchGuessCS::instance->isQuestionOpen()) return;
    isTouched = true;
    // A stroke that was let go behind the touch gate has left its last point here.
    lastPos.reset();
    Object& stroke = instantiate(LinePrefab, object().parent());
    Line = stroke.get<chimewood::Line>();
    lines.emplace_back(stroke);
    HintHelperCS::instance->hideHandHint();
}

void ScratchSpriteCS::extendStroke(Vec2 to) {
    Line->points.push_back(to);
    // The first point is measured against itself and adds 0. A step from (0, 0) to (3, 4) then
    // adds 5.
    distance += length(to - lastPos.value_or(to));
    lastPos = to;
    if (distance <= distanceThreshold || scratchDone) return;
    endStroke();
    scratchDone = true;
    SetOpacity(0);
    ScratchGuessCS::instance->RevealAnswers();
}

void ScratchSpriteCS::endStroke() {
    isTouched = false;
    lastPos.reset();
}

void ScratchSpriteCS::playScratching() {
    // Sets the flag and tests its old value in one step, so the clip is not restarted until the
    // timer below clears the flag.
    if (std::exchange(playSound, true)) return;
    SoundHelperCS::instance->playSound(ScratchGuessCS::instance->ScrachSound);
    callAfter("stopSound", 1, [this] { playSound = false; });
}

}  // namespace chimewood
