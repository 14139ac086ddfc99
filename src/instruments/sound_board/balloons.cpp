/*
 * Runs the balloon panel: while it is enabled, a routine releases balloons at a steady pace, and
 * each one picks a colour, rises, fades and destroys itself. A tap inside the window ends the rise
 * early and plays the burst instead. The panel keeps a reference to each balloon, so that it can
 * clear them when it is disabled.
 */
#include "instruments/sound_board/balloons.h"

namespace chimewood {
namespace {

constexpr float kRiseSeconds = 4.5f;
/// A balloon's lower half is still in the window at the end of its rise.
constexpr float kFadeSeconds = 0.4f;

}  // namespace

void ballonPrefabController::onStart() {
    rndmIndxNo = random::index(sprBallon);
    object().get<SpriteRenderer>()->sprite = sprBallon[rndmIndxNo];

    const float x = random::real(-3.81f, 4.78f);
    object().setPosition({x, -1.54f});
    seq = tween::sequence(object())
              .append(tween::move(object(), {x, 2.79f}, kRiseSeconds))
              .join(tween::fade(object(), 0, kFadeSeconds).delay(kRiseSeconds - kFadeSeconds))
              .onComplete(action(&ballonPrefabController::DestoyAllPrefab));
}

void ballonPrefabController::onPointerDown() {
    if (DataManager::instance->checkBackTouch()) return;
    if (isTouchDisabled) {
        log::info("Returned Down");
        return;
    }
    const Vec2 point = GetMouseWorldPosition();
    if (IsTouchWithinBounds(point)) HandleValidTouch(point);
}

void ballonPrefabController::HandleValidTouch(Vec2 /*point*/) {
    // `exchange` returns the old value: the first tap gets false and goes on, later ones get true
    // and leave.
    if (std::exchange(popped_, true)) return;
    seq.kill();
    // The fade may have begun, which would leave the burst half transparent.
    object().alpha = 1;
    object().get<SpriteRenderer>()->sprite = sprBlastBallon[rndmIndxNo];
    // A balloon behind the burst can be tapped at once.
    object().get<Collider>()->setEnabled(false);
    tween::scale(object(), 0, 0.2f).delay(0.2f).onComplete(action(&ballonPrefabController::DestoyAllPrefab));

    SoundHelperCS::instance->playSound(sndBlast);
    SoundHelperCS::instance->playAppreciationSounds();
    AppriciationPopup();
}

void Piano2BallonScript::onDisable() {
    // Stopped first, so that no balloon is released after the clearing.
    StopGeneratingObjects();
    for (const Ref<ballonPrefabController>& balloon : std::exchange(spawnedBalloons, {})) {
        if (balloon) balloon->DestoyAllPrefab();
    }
}

Routine Piano2BallonScript::GenerateRandomObjects() {
    co_await seconds(initialDelay);
    for (;;) {
        spawnedBalloons.push_back(instantiate(prefbShape, {-3.81f, -2.44f}).get<ballonPrefabController>());
        co_await seconds(repeatRate);
    }
}

}  // namespace chimewood
