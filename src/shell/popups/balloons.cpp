#include "shell/popups/balloons.h"

#include <algorithm>

#include "core/core.h"
#include "shell/popups/celebration.h"

namespace chimewood {
namespace {

constexpr float kBalloonScale = 0.7f;
/// How far below the screen a balloon begins, and how far above it one ends.
constexpr float kOffScreen = 3;

}  // namespace

void BalloonPopManager::onStart() {
    instance = this;
    if (random::oneIn(5)) SoundHelperCS::instance->playSound(Vocal);
    run(spawnBalloons());
}

Routine BalloonPopManager::spawnBalloons() {
    for (int i = 0; i < totalBalloons; ++i) {
        instantiate(spawnObject);
        co_await seconds(0.5f);
    }
}

void BalloonPopManager::countBalloon() {
    if (++cntDestoyedBallon == totalBalloons) OnAllBalloonsDestroyed();
}

void BalloonPopManager::OnAllBalloonsDestroyed() {
    DataManager::instance->TouchedEnabled = true;
    excellentScript::instance->destroyExcellentObj();
    log::info("OnAllBalloonsDestroyed");
}

void BalloonPopCS::onStart() {
    object().scale = uniform(kBalloonScale);
    bSr->color = random::pick(balloonColor);
    variationSpeed = random::real(0, 0.3f);
    CurrentSpeed = constantSpeed + variationSpeed;

    maxY = camera::size();
    minY = -maxY;
    // In a window narrower than 2:1, balloons would otherwise rise beside the screen, where nobody can pop them.
    maxX = std::min(2 * maxY, camera::view().max.x);
    minX = -maxX;
    const float halfWidth = bSr->localBounds().size().x / 2 * kBalloonScale;
    object().setPosition({random::real(minX + halfWidth, maxX - halfWidth), minY - kOffScreen});
}

void BalloonPopCS::onUpdate() {
    object().localPosition.y += CurrentSpeed * time::delta();
    if (object().position().y > maxY + kOffScreen) vanish();
}

void BalloonPopCS::onPointerDown() {
    if (DataManager::instance->isExitPopOpen) return;
    SoundHelperCS::instance->playSound(ballonPopSnd);
    instantiate(random::pick(ConfettiComp), object().position() + Vec2{0, 0.25f});
    vanish();
}

void BalloonPopCS::vanish() {
    // A destroyed balloon gets no further callback, so it cannot be counted both as popped and as flown away.
    destroy(object());
    BalloonPopManager::instance->countBalloon();
}

}  // namespace chimewood
