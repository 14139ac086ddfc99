/*
 * Runs the mole game with routines: one in WhackAMoleManager changes the wanted kind, and one in
 * each hole raises and sinks its animal. A tap on a risen animal compares its kind with the one
 * wanted at that moment, breaks off the hole's routine and starts takeHit, which leads back into
 * the cycle. Right hits fill the bar through ScoreIncrease, and a full bar ends the game.
 */
#include "minigames/whack_a_mole/whack_a_mole.h"

namespace chimewood {

void WhackAMoleManager::onStart() {
    run(changeTargets());
    clearSegments(prgsFillImgs);
    bguppar->setEnabled(false);
    totalProgsVal = prgsFillImgs.count();
}

Routine WhackAMoleManager::changeTargets() {
    for (;;) {
        tween::scale(sRSelectedMole->object(), 0, 0.5f);
        // The sign needs 0.5 seconds to shrink, so its sprite changes while it cannot be seen.
        co_await seconds(0.55f);
        selectedMole = random::index(moleThumbs);
        sRSelectedMole->sprite = moleThumbs[selectedMole];
        tween::scale(sRSelectedMole->object(), 1, 0.5f);
        co_await seconds(random::real(5, 8));
    }
}

int WhackAMoleManager::generateMoleToShow() const {
    // Six draws in ten take any kind and four take the wanted one. With four kinds, the wanted one
    // comes in 0.4 + 0.6 / 4, or 55 percent, of the rises.
    return random::integer(0, 10) < 6 ? random::index(moleThumbs) : selectedMole;
}

void WhackAMoleManager::ScoreIncrease() {
    if (fillNextSegment(prgsFillImgs)) ++score;
    if (score != totalProgsVal) return;
    stopRoutines();
    bguppar->setEnabled(true);
    finishGame();
}

std::string MoleObjCS::stateName(int kind, bool hit) {
    return (hit ? "MoleAnimHit " : "MoleAnimIdle ") + std::to_string(kind + 1);
}

Routine MoleObjCS::cycle() {
    for (;;) {
        // At least 1 second passes, so the sign has chosen its first kind, after 0.55, before an
        // animal asks for one.
        co_await seconds(random::real(1, 4));
        isHit = false;
        currentMole = WhackAMoleManager::Instance->generateMoleToShow();
        RunAnimation();
        const float rise = random::real(0.5f, 1);
        moveTo(OutSideGroundPosition, rise);
        // The wait is never shorter than the rise: an animal that rises in 0.8 seconds waits 0.8
        // to 2, so it reaches the top before it sinks.
        co_await seconds(random::real(rise, 2));
        moveTo(inGroundPosition, random::real(0.5f, 1));
        co_await seconds(random::real(1, 2));
    }
}

Routine MoleObjCS::takeHit() {
    isHit = true;
    RunAnimation();
    co_await seconds(random::real(1, 2));
    moveTo(inGroundPosition, 0.5f);
    co_await seconds(random::real(1, 2));
    co_await cycle();
}

void MoleObjCS::moveTo(Vec2 place, float duration) {
    TweenInProgress = tween::moveLocal(Mole, place, duration);
}

void MoleObjCS::onPointerDown() {
    if (DataManager::instance->checkBackTouch() || isHit || Mole->localPosition.y <= YaxisTouchLimit) return;
    log::info("Touched {}", currentMole);
    if (currentMole == WhackAMoleManager::Instance->selectedMole) {
        countRightHit();
    } else {
        AppriciationPopup();
        SoundHelperCS::instance->playSound(WhackAMoleManager::Instance->WrongSound);
    }
    // A cycle or move left running would go on lifting or sinking the animal against takeHit.
    stopRoutines();
    TweenInProgress.kill();
    run(takeHit());
}

void MoleObjCS::countRightHit() {
    WhackAMoleManager& game = *WhackAMoleManager::Instance;
    game.ScoreIncrease();
    SoundHelperCS::instance->playParticleSounds();
    if (random::oneIn(2)) SoundHelperCS::instance->playAppreciationSounds();
    AppriciationPopup();
    if (game.score == game.totalProgsVal) StopAnimations();
}

void MoleObjCS::RunAnimation() {
    animator->play(stateName(currentMole, isHit));
    if (!isHit) return;
    pS->play();
    SoundHelperCS::instance->playSound(clip);
}

void MoleObjCS::StopAnimations() {
    log::info("Stop all actions");
    stopRoutines();
    Mole->setActive(false);
    TweenInProgress.kill();
}

}  // namespace chimewood
