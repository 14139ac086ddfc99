/*
 * Puts the chosen instrument on screen and swaps it when a variant button is pressed. At the start
 * the controller copies type and variant from `DataManager`, dresses the buttons and instantiates
 * the matching template as `clone`. A press goes through `instrumentNo`, which writes the new
 * variant to both `DataManager` and the controller before it calls `changeInstrumentPrefab`,
 * because that method reads `instruNo`.
 */
#include "instruments/screen/instrument_screen.h"

#include "instruments/keys/variants.h"
#include "instruments/motions.h"
#include "platform/services.h"

namespace chimewood {

void AllInstrumentController::onStart() {
    DataManager& data = DataManager::instance;
    SoundHelperCS::instance->pauseBGM();
    instruType = data.whichInstrumentType;
    instruNo = data.whichSubInstrument;
    log::info("Instrument No {}", instruType);
    changeInstrumentNo();
    changeInstrumentPrefab();

    for (int i = 0; i < 3; ++i) data.unlockInstrument(instruType, i);
    for (int i = 0; i < listSubInstrumentLocks.count(); ++i) {
        const bool unlocked = platform::services().preferences->getInt(DataManager::variantKey(instruType, i)) == 1;
        // The lock stays active and is hidden by its zero scale.
        if (unlocked) listSubInstrumentLocks[i]->scale = {};
    }
}

const List<Sprite>& AllInstrumentController::faces() const {
    const std::array byType{&sprtBtnPiano,     &sprtBtnDrum,      &sprtBtnFlute, &sprtBtnGuitar,
                            &sprtBtnSaxophone, &sprtBtnXylophone, &sprtBtnHarp};
    // Types count from 1 and the array from 0, so the harp, 7, is entry 6. The array must keep the
    // order of the constants, and callers check `hasKnownType` first, since `at` throws for
    // anything else.
    return *byType.at(instruType - kPiano);
}

const Prefab& AllInstrumentController::variant() const {
    switch (instruType) {
        case kPiano: return prefabPiano[instruNo];
        case kFlute: return prefabFlute[instruNo];
        case kGuitar: return prefabGuitar[instruNo];
        case kSaxophone: return prefabSaxophone[instruNo];
        case kXylophone: return prefabXylophone[instruNo];
        case kHarp: return prefabHarp[instruNo];
        // Reached for drums alone, as the caller has already turned unknown types away.
        default: return prefabDrum;
    }
}

void AllInstrumentController::changeInstrumentNo() {
    // An unknown type leaves the faces as they are, yet the buttons are still placed in a row
    // below.
    for (int i = 0; hasKnownType() && i < listInstruBtn.count(); ++i) {
        kit::face(listInstruBtn[i]->get<Button>()).sprite = faces()[i];
    }
    const List<Vec2>& places = instruType == kHarp ? sprtInstruBtnPosVerticle : sprtInstruBtnPosHorizontal;
    for (int i = 0; i < sprtInstruChangeBtn.count(); ++i) sprtInstruChangeBtn[i]->object().setPosition(places[i]);
}

void AllInstrumentController::changeInstrumentPrefab() {
    if (const Ref<BoxCollider> own = object().get<BoxCollider>()) own->setEnabled(false);

    Object& button = listInstruBtn[instruNo];
    seq.kill();
    seq = tween::sequence(button)
              .append(tween::rotate(button, 10, 0.8f).ease(Ease::Linear))
              .append(tween::rotate(button, -10, 0.8f).ease(Ease::Linear))
              .loops(kForever);

    // This comes before the type check, so an unknown type leaves no instrument on show.
    destroy(clone);
    // Only the sound board shows the hand, and no other instrument would take it away.
    HintHelperCS::instance->hideHandHint();
    if (!hasKnownType()) return;
    clone = instantiate(variant());
    // The three drums share one template, so this number is what tells them apart.
    if (instruType == kDrum) clone->get<drumScript>()->whichDrum = instruNo;
}

void InstuMainButtonController::instrumentNo(int btnNo) {
    DataManager& data = DataManager::instance;
    if (data.isMoreAppOpen || data.isExitPopOpen) {
        log::info("btnNo 1 {}", btnNo);
        return;
    }
    SoundHelperCS::instance->stopSound();
    indexNo = btnNo;
    log::info("indexNo {}", indexNo);
    AllInstrumentController::Instance->instruNo = data.whichSubInstrument = indexNo;
    AllInstrumentController::Instance->changeInstrumentPrefab();
    pinch(object(), uniform(0.8f), 0.1f);
    SoundHelperCS::instance->playTapSounds();
}

}  // namespace chimewood
