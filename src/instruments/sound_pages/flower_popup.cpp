/*
 * Opens, empties and closes the flower. Opening fills the canvas from `whichColor`, so that number
 * has to be set first; each petal then takes its own clicks and counts them in the shared
 * `cntTapPetals`. The click that brings the count to `totalPetals` schedules the closing, which
 * sets the count back to zero.
 */
#include "instruments/sound_pages/flower_popup.h"

#include "instruments/motions.h"

namespace chimewood {

void ColorControllerScript::onStart() {
    hand->object().setActive(false);
    hand2->object().setActive(false);
}

void ColorControllerScript::showFlowerCanvas() {
    // Filtered in a list of its own, so that `petalimages` keeps its length and order.
    List<Ref<SpriteRenderer>> petals = petalimages;
    std::erase_if(petals, [](const Ref<SpriteRenderer>& petal) { return !petal; });

    isPetalPopup = true;
    if (petalsCanvas) {
        petalsCanvas->setActive(true);
        ShowPressHint();
    }
    // A colour number outside a list leaves the old text or tint as it was. The two lists are
    // tested separately, so one may be shorter than the other.
    if (colorNameText && strColorName.hasIndex(whichColor)) colorNameText->text = strColorName[whichColor];
    if (colorList.hasIndex(whichColor)) {
        for (const Ref<SpriteRenderer>& petal : petals) {
            petal->color = colorList[whichColor];
            petal->object().get<ColorPetalController>()->regrow();
        }
    }
    // Read after the regrowing, so that the hint points at the petal's place on the flower and not
    // at some point of its last fall.
    if (!petals.empty()) HintHelperCS::instance->showPressHandHint(petals.front()->object().localPosition);
}

void ColorControllerScript::hideFlowerCanvas() {
    SoundHelperCS::instance->playTapSounds();
    isPetalPopup = false;
    // Without this the next opening would start at 5, its first click would make 6, and the test
    // for equality in `pick` would not be met again.
    cntTapPetals = 0;
    if (petalsCanvas) petalsCanvas->setActive(false);
}

void ColorControllerScript::playLeafSnd() const {
    SoundHelperCS::instance->playSound(audioLeaf);
}

void ColorControllerScript::ShowPressHint() {
    Object& shown = hand->object();
    shown.setActive(true);
    // The former pulse has to end first, or two endless tweens would work on the same hand.
    pulse_.kill();
    pulse_ = pinch(shown, uniform(0.9f), 0.5f).loops(kForever);
}

void ColorControllerScript::hidePressHint() {
    pulse_.kill();
    hand->object().setActive(false);
}

void ColorPetalController::onWake() {
    if (!rectTransform) rectTransform = object();
    spawnPosition = rectTransform->localPosition;
}

void ColorPetalController::pick() {
    if (DataManager::instance->isExitPopOpen) return;
    ColorControllerScript& flower = *ColorControllerScript::Instance;
    HintHelperCS::instance->hideHandHint();
    flower.hidePressHint();
    log::info("Image clicked!");
    flower.playLeafSnd();

    tween::moveLocal(*rectTransform, moveDownPosition, animationDuration)
        .onComplete(action(&ColorPetalController::endFall, false));
    // Equality schedules the closing once: of five petals the fifth click does it, and a sixth
    // before the closing does not. At a duration of 1 the closing comes after 1.2 seconds, when
    // the last petal has landed.
    if (++flower.cntTapPetals == flower.totalPetals) {
        callAfter("hideFlowerPopup", animationDuration + 0.2f, [] { hideFlowerPopup(); });
    }
}

void ColorPetalController::regrow() {
    endFall(true);
}

void ColorPetalController::endFall(bool shown) {
    // A fall still in progress would otherwise move the petal away again after it has been put
    // back.
    tween::killAll(*rectTransform);
    rectTransform->localPosition = spawnPosition;
    object().setActive(shown);
}

}  // namespace chimewood
