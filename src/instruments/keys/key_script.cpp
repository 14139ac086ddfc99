/*
 * Answers taps on an instrument's keys. Each frame it looks for a new press, takes the key number
 * from the name of the object under it and runs the steps of the rules in their listed order. A
 * button key keeps its pressed picture until a delayed call restores it, and that call also opens
 * the touch gate if the rules lock it.
 */
#include "instruments/keys/key_script.h"

#include <charconv>

namespace chimewood {

std::optional<KeyHit> pressedKey() {
    if (!pointer::wasPressed() || DataManager::instance->checkBackTouch()) return std::nullopt;
    const Ref<Collider> collider = colliderAt(pointer::position());
    if (!collider) return std::nullopt;

    const std::string& name = collider->object().name;
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole name must be a number above zero: "12" gives index 11, while "12a", "0" and an
    // empty name give none.
    const bool isKey = error == std::errc() && end == name.data() + name.size() && number > 0;
    return KeyHit{collider->object(), isKey ? std::optional(number - 1) : std::nullopt};
}

void KeyScript::onUpdate() {
    const std::optional<KeyHit> hit = pressedKey();
    if (!hit) return;
    pressKey = hit->object;
    const int key = hit->index.value_or(-1);
    // An object that is no key arrives as -1. Both lists are checked because the steps index each
    // of them.
    if (!notes().hasIndex(key) || !pictures().renderers.hasIndex(key)) return;
    for (const Step step : rules_.steps) take(step, key);
}

void KeyScript::take(Step step, int key) {
    const bool isButton = key < rules_.buttonKeys;
    switch (step) {
        case Step::Press: isButton ? showAnimSprt(key) : moveKey(key); break;
        case Step::Lock:
            // Only showAnimSprt schedules the call that opens the gate again, so a key that moves
            // must not close it.
            holdsGate_ = isButton;
            if (isButton) DataManager::instance->disableTouch();
            break;
        case Step::Sound: playNote(key); break;
        case Step::Particle:
            ParticleHelperCS::instance->showCustomParticle(random::pick(prtclNotes), burstPoint(key));
            break;
        case Step::Praise: AppriciationPopup(); break;
        case Step::Extra: playExtra(key); break;
    }
}

void KeyScript::playNote(int key) {
    SoundHelperCS::instance->playSound(notes()[key]);
}

void KeyScript::showAnimSprt(int sprNo) {
    pictures().renderers[sprNo]->sprite = pictures().pressed[sprNo];
    callAfter("showOrignalSprt", rules_.pressedSeconds, &KeyScript::showOrignalSprt);
}

void KeyScript::showOrignalSprt() {
    const Pictures keys = pictures();
    for (int key = 0; key < std::min(keys.renderers.count(), rules_.buttonKeys); ++key) {
        keys.renderers[key]->sprite = keys.normal[key];
    }
    holdsGate_ = false;
    if (std::ranges::count(rules_.steps, Step::Lock) > 0) DataManager::instance->enableTouch();
}

void KeyScript::onDestroy() {
    // The script can go while a key still shows as pressed, and without this the gate would stay
    // closed.
    if (holdsGate_ && DataManager::instance) DataManager::instance->enableTouch();
}

}  // namespace chimewood
