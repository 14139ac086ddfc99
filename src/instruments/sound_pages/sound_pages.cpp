/*
 * Starts the chosen page and answers taps on its things. `SoundingThing` fixes the order of a
 * start and of a tap, and derived classes fill in the idling, the refusal and the answer. Some
 * things play on a source of their own that a timed call stops, the others on the shared one. On
 * the colour page the bells and the notes also depend on whether the flower is open.
 */
#include "instruments/sound_pages/sound_pages.h"

#include "instruments/motions.h"
#include "instruments/sound_pages/flower_popup.h"

namespace chimewood {
namespace {

bool isColourPage() {
    return DataManager::instance->whichSoundLvls == DataManager::kColourPage;
}

}  // namespace

void AllSndsManger::onStart() {
    instance = this;
    if (!DataManager::instance) return;
    const int page = DataManager::instance->whichSoundLvls;
    // Only `sndPrefab` is tested, so `sndtitle` has to be at least as long.
    if (!sndPrefab.hasIndex(page)) return;
    SoundHelperCS::instance->playSound(sndtitle[page]);
    log::info("Instantiated prefab: {}", instantiate(sndPrefab[page]).name);
}

void AllSndsManger::showNotesParticles(Vec2 position) const {
    Object& notes = ParticleHelperCS::instance->showCustomParticle(random::pick(prtclNotes), position);
    // The open flower is what the child looks at: the notes fly out beneath it, among the bells.
    if (isColourPage() && ColorControllerScript::Instance->isPetalPopup) notes.layer = Layer::World;
}

void SoundingThing::onStart() {
    // The flag is cleared as it is read, so the first thing to start shows the hint and those
    // after it find false.
    if (std::exchange(DataManager::instance->isSoundTapHint, false)) {
        HintHelperCS::instance->showPressHandHint(object().position());
    }
    startIdling();
}

void SoundingThing::onPointerDown() {
    // Tested before the hints are hidden, so a tap that is ignored leaves them on the screen.
    if (DataManager::instance->checkBackTouch() || ignoresTaps()) return;
    HintHelperCS::instance->HideAllHints();
    answerTap();
    AppriciationPopup();
}

void SoundingThing::showNotes() const {
    AllSndsManger::instance->showNotesParticles(object().position());
}

void SoundingThing::playTapEffect() const {
    object().get<TapMotion>()->playTapEffect();
}

void SoundingThing::drift(Vec2 reach, float seconds, Loop kind) const {
    const Vec2 leftUp{-reach.x, reach.y};
    // A reach of 0.05 each way gives (-0.05, 0.05) or (0.05, -0.05) at even odds.
    nudge(object(), object().position(), random::oneIn(2) ? leftUp : -leftUp, seconds).loops(kForever, kind);
}

void SelfSoundingThing::onStart() {
    source_ = object().add<AudioSource>(ownSound());
    SoundingThing::onStart();
}

void SelfSoundingThing::playOwnSound() {
    if (source_->clip) source_->play();
    callAfter("StopSound", 2, &SelfSoundingThing::StopSound);
}

bool bellSoundScript::ignoresTaps() const {
    // The page is tested first, because only the colour page builds a flower to ask.
    return isColourPage() && ColorControllerScript::Instance->isPetalPopup;
}

void bellSoundScript::answerTap() {
    playOwnSound();
    // Only hanging bells have an animator. It stays enabled after the first tap, so later taps
    // start the swing by playing the state again.
    if (const Ref<Animator> animator = object().get<Animator>()) {
        animator->setEnabled(true);
        animator->play(animator->initialState);
    }
    if (isTapEffect) playTapEffect();
    if (isColourPage()) {
        // Set before the flower opens, which reads it for the name and the tint.
        ColorControllerScript::Instance->whichColor = whichObj;
        ColorControllerScript::Instance->showFlowerCanvas();
    }
    // Comes after the opening, because `showNotesParticles` looks at `isPetalPopup` to choose the
    // layer of the notes.
    showNotes();
}

void birdsScript::startIdling() {
    duration = random::real(0.4f, 1);
    const Tween cycle = kit::showInTurn(object().getBelow<SpriteRenderer>(), spAnimFrames, delayBetweenSprites);
    // Four frames of 0.16 seconds and a drawn pause of 0.5 would make a round of 1.14 seconds. The
    // pause differs from bird to bird, so they fall out of step.
    cycle.wait(duration).loops(repeatCount);
}

void birdsScript::answerTap() {
    playOwnSound();
    showNotes();
    playTapEffect();
}

void vehicleScript::startIdling() {
    moveDuration = random::real(0.1f, 0.5f);
    drift({random::real(0.01f, 0.05f), random::real(0.01f, 0.05f)}, moveDuration, Loop::Yoyo);
}

void vehicleScript::answerTap() {
    SoundHelperCS::instance->stopSound();
    // A stop left over from a tap one second ago would cut the new sound after one second instead
    // of two. It has to go before `playOwnSound`, which schedules the next stop.
    cancelCall("StopSound");
    showNotes();
    playOwnSound();
    SoundHelperCS::instance->playSound(ObjVocal);
    object().get<TapMotion>()->squeeze();
}

void SoundsLvlCommonScript::startIdling() {
    if (isFloatAnim) drift(uniform(0.05f), moveDuration, Loop::Restart);
}

void SoundsLvlCommonScript::answerTap() {
    SoundHelperCS::instance->playSound(letterSound);
    showNotes();
    playTapEffect();
}

}  // namespace chimewood
