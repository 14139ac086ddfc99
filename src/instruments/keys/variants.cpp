/*
 * Holds what single instruments do differently from the shared key handling: the sounds around a
 * note, the part that moves and the pictures shown. Several record where their parts rest as they
 * start, and hand that position to each nudge instead of the current one, which may be in
 * mid-motion when taps come fast.
 */
#include "instruments/keys/variants.h"

namespace chimewood {
namespace {

constexpr int kFirstRhyme = 7;
constexpr int kRhymes = 4;
constexpr int kHarpStrings = 6;

List<Vec2> positionsOf(const List<Ref<SpriteRenderer>>& parts) {
    List<Vec2> positions;
    for (const Ref<SpriteRenderer>& part : parts) positions.push_back(part->object().position());
    return positions;
}

}  // namespace

void Piano3Script::playNote(int key) {
    // Keys from index 7 on stop the sound before starting their own; the lower keys leave it
    // alone.
    if (key >= kFirstRhyme) SoundHelperCS::instance->stopSound();
    PianoKeys::playNote(key);
}

void Piano3Script::idleRhymesEffect() {
    Object& key = spRendrPianoBtn[random::integer(kFirstRhyme, kFirstRhyme + kRhymes)]->object();
    pinch(key, {0.8f, 1}, 0.2f).loops(2);
}

void Xylophone3Script::playExtra(int /*key*/) {
    Object& mallet = spStick->object();
    // Two sequences on one mallet would both set its position. The killed one leaves it where it
    // stands, and the new stroke reads its start from there.
    seq.kill();
    seq = tween::sequence(mallet)
              .append(tween::move(mallet, pressKey->position(), 0.1f))
              .append(tween::move(mallet, kMalletRest, 0.1f));
}

KeyScript::Pictures drumScript::pictures() {
    return {spRendrDrums, ofDrum(sprDrum1, sprDrum2, sprDrum3), ofDrum(sprAnimDrum1, sprAnimDrum2, sprAnimDrum3)};
}

void drumScript::onStart() {
    object().get<SpriteRenderer>()->sprite = sprBG[whichDrum];
    arrangements[whichDrum](object());
    showOrignalSprt();
}

void PipeFlute::onStart() {
    pipePose = positionsOf(spRendrFlutePipe);
}

void PipeFlute::playExtra(int key) {
    posFlutePipe = pipePose[key];
    nudge(spRendrFlutePipe[key]->object(), posFlutePipe, {0, -0.42f}, 0.2f);
}

void Flute2Script::playNote(int key) {
    SoundHelperCS::instance->playTapSounds();
    FluteKeys::playNote(key);
}

void Flute2Script::playExtra(int key) {
    spRendrTitle->sprite = sprTitle[key];
    spRendrTitle->setEnabled(true);
}

void Flute2Script::showOrignalSprt() {
    // The title goes in the same call that restores the key pictures.
    spRendrTitle->setEnabled(false);
    FluteKeys::showOrignalSprt();
}

void PluckedStrings::onStart() {
    rests_ = positionsOf(spRendrGuitarBtn);
}

void PluckedStrings::moveKey(int key) {
    posGuitarPipe = rests_[key];
    // pressKey is already the tapped key here, since onUpdate sets it before any step runs.
    nudge(pressKey, posGuitarPipe, pull_, 0.1f);
}

void Harp3Script::onStart() {
    rests_ = positionsOf(spRendrHarpStrings);
}

void Harp3Script::playExtra(int key) {
    // Keys from index 6 on have no string to nudge and return before rests_ is indexed.
    if (key >= kHarpStrings) return;
    posString = rests_[key];
    nudge(spRendrHarpStrings[key]->object(), posString, {-0.07f, 0}, 0.1f);
}

}  // namespace chimewood
