/*
 * Handles taps on the sound board. A tab hides the panels, shows its own, plays its note and swaps
 * its picture for a moment. A key panel looks for a pressed key on each update, and a hit inside
 * the window plays the clip and squeezes the key. Drifting panels also start an endless motion for
 * each key.
 */
#include "instruments/sound_board/sound_board.h"

#include "instruments/motions.h"

namespace chimewood {
namespace {

/// The flag stays set, so that each panel gets its hint when it is first shown.
void hintAt(const Object& target) {
    if (DataManager::instance->isHintShow) HintHelperCS::instance->showPressHandHint(target.position());
}

}  // namespace

void Piano2MainBtnController::onStart() {
    hintAt(object());
}

void Piano2MainBtnController::onPointerDown() {
    if (DataManager::instance->checkBackTouch()) return;
    // Done before the switch, so that it cannot take away the hint of a panel that starts because
    // of it.
    HintHelperCS::instance->hideHandHint();
    if (hasPanel()) {
        for (const Ref<Object>& panel : gmObjTypes) panel->setActive(false);
        // Pressing the tab of the panel on show turns that panel off and on again.
        gmObjTypes[btnIndexNo]->setActive(true);
    }
    SoundHelperCS::instance->playSound(audioClips[btnIndexNo]);
    showAnimSprt();
    AppriciationPopup();
}

void Piano2MainBtnController::showAnimSprt() {
    show(onBtn);
    callAfter("showOrignalSprt", 0.2f, &Piano2MainBtnController::showOrignalSprt);
}

void Piano2MainBtnController::showOrignalSprt() {
    show(offBtn);
    DataManager::instance->enableTouch();
}

void Piano2MainBtnController::show(const List<Sprite>& pictures) const {
    object().get<SpriteRenderer>()->sprite = pictures[hasPanel() ? 0 : 1];
}

void KeyPanel::onStart() {
    hintAt(keys()[0]->object());
}

void KeyPanel::onUpdate() {
    const std::optional<KeyHit> hit = pressedKey();
    if (hit && IsTouchWithinBounds(pointer::position())) HandleValidTouch(*hit);
}

void KeyPanel::HandleValidTouch(const KeyHit& hit) {
    pressKey = hit.object;
    // `pressKey` is set even when the hit has no number or no clip.
    if (!hit.index || !instrumentClips.hasIndex(*hit.index)) return;
    HintHelperCS::instance->hideHandHint();
    SoundHelperCS::instance->playSound(instrumentClips[*hit.index]);

    TapMotion& motion = *pressKey->get<TapMotion>();
    DefaultScale = motion.restScale();
    motion.squeeze();
    AppriciationPopup();
}

void DriftingPanel::onStart() {
    KeyPanel::onStart();
    for (int key = 0; key < spRendrBtn.count(); ++key) {
        const auto [offset, seconds] = drawDrift();
        const Vec2 reach = random::oneIn(2) ? -offset : offset;
        // A drift of 1.2 seconds each way repeats every 2.4.
        nudge(spRendrBtn[key]->object(), sprtBtnPos[key]->position(), reach, seconds).loops(kForever);
    }
}

}  // namespace chimewood
