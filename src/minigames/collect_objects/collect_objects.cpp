/*
 * Drops things at random and turns taps on them into full bars. The manager's routine spawns a
 * thing with a kind, the thing falls by itself, and a tap hands its kind back to the manager,
 * which raises that bar. Filling a bar adds to a shared count, and the count decides when the game
 * is won. A thing that is missed simply disappears below.
 */
#include "minigames/collect_objects/collect_objects.h"

namespace chimewood {
namespace {

// Must equal the number of kinds in the scene, or the win would come too early or not at all.
constexpr int kBars = 6;
constexpr float kFullBar = 100;
constexpr float kBarStep = 10;
/// Things appear this far above the centre, and are gone as far below it.
constexpr float kFallEnds = 6;
constexpr float kFallSides = 6.5f;

}  // namespace

Routine CollectObjectManager::spawnObjects() {
    for (;;) {
        const int kind = random::index(DropList);
        // The same index picks the sprite and is kept by the thing, so that a tap fills the bar
        // that belongs to its picture.
        instantiate(DropPrefab).get<DropObjCS>()->setSprite(DropList[kind], kind);
        co_await seconds(random::real(0.5f, 1));
    }
}

void CollectObjectManager::checkProgress(int index) {
    Slider& bar = Sliders[index];
    if (bar.value() < kFullBar) {
        bar.setValue(bar.value() + kBarStep);
        awardCoins(2);
        // The exact comparison works because steps of 10 are whole numbers, which a float holds
        // exactly. The bar's test above makes this true once per bar, so further taps neither pay
        // coins nor count it again.
        if (bar.value() == kFullBar) completeBar(index);
    }
    if (count == kBars) win();
}

void CollectObjectManager::completeBar(int index) {
    SoundHelperCS::instance->playAppreciationSounds();
    ParticleHelperCS::instance->showEventParticle(Sliders[index]->object().position());
    SoundHelperCS::instance->playParticleSounds();
    AnimHelperCS::scaleAnim(SliderMark[index], uniform(0.01f), 0.5f);
    ++count;
}

void CollectObjectManager::win() {
    // Takes the count from 6 to 7. Things still falling can be tapped after the win, and
    // `checkProgress` would otherwise find 6 again and end the game twice.
    ++count;
    SoundHelperCS::instance->playParticleSounds();
    ParticleHelperCS::instance->showFullScreenParticle();
    finishGame();
    stopRoutines();
}

void DropObjCS::setSprite(Sprite sp2, int index) {
    sR->sprite = std::move(sp2);
    objIndex = index;
}

void DropObjCS::onStart() {
    object().setPosition({random::real(-kFallSides, kFallSides), kFallEnds});
    // The fall covers 12 units, so at speeds from 1 to 3 a thing stays for about 4 to 12 seconds.
    speed = random::real(min, max);
}

void DropObjCS::onUpdate() {
    if (object().localPosition.y < -kFallEnds) destroy(object());
    object().localPosition.y -= speed * time::delta();
}

void DropObjCS::onPointerDown() {
    if (DataManager::instance->checkBackTouch()) return;
    CollectObjectManager::Instance->checkProgress(objIndex);
    AppriciationPopup();
    SoundHelperCS::instance->playSound(CollectObjectManager::Instance->pop);
    ParticleHelperCS::instance->showCustomParticle(splash, object().position());
    destroy(object());
}

}  // namespace chimewood
