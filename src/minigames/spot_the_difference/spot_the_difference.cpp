/*
 * Runs a find-the-differences game, from a tap on a marker to the change of picture. A tap goes
 * from differenceClickHandler to spotDifferenceScript, which reveals the marker on both sides and
 * has cmpStatusScript turn one dot into a tick. When the last dot is ticked, cmpStatusScript moves
 * the picture number on in DataManager, where allDifferenceController reads it at its start. Hints
 * go through hintControllerScript, which must be handed each new picture because the old instance
 * is destroyed.
 */
#include "minigames/spot_the_difference/spot_the_difference.h"

namespace chimewood {

void spotDifferenceScript::onStart() {
    if (!statusScript) statusScript = scenes::all().getBelow<cmpStatusScript>();
    for (SpriteRenderer& marker : LeftSprites) marker.setEnabled(false);
    for (SpriteRenderer& marker : RightSprites) marker.setEnabled(false);
    // The indices start in rising order and erasing keeps that order, so the first entry, which
    // ShowHint uses, is the lowest one not yet found.
    for (int i = 0; i < LeftSprites.count(); ++i) unmarkedDifferences.push_back(i);
}

void spotDifferenceScript::HandleSpriteClick(SpriteRenderer& clickedSprite) {
    if (DataManager::instance->isBallonPopup) return;
    HintHelperCS::instance->hideHandHint();
    // The tapped marker may belong to either side, and its index finds the partner. With five
    // markers on the left and four on the right, left marker 4 has no partner and a tap on it is
    // dropped.
    const int i = (RightSprites.contains(clickedSprite) ? RightSprites : LeftSprites).indexOf(clickedSprite);
    if (!LeftSprites.hasIndex(i) || !RightSprites.hasIndex(i)) return;

    reveal(LeftSprites[i]);
    reveal(RightSprites[i]);
    SoundHelperCS::instance->playSound(found);
    statusScript->MarkDifference();
    std::erase(unmarkedDifferences, i);
}

void spotDifferenceScript::reveal(SpriteRenderer& marker) {
    marker.setEnabled(true);
    // With its collider off, a found marker takes no more taps, so one difference cannot fill two
    // ticks.
    marker.object().get<Collider>()->setEnabled(false);
    kit::popIn(marker.object());
    ParticleHelperCS::instance->showEventParticle(marker.object().position());
}

void spotDifferenceScript::ShowHint() {
    log::info("Show hint {}", unmarkedDifferences.count());
    if (unmarkedDifferences.empty()) return;
    // The local position serves as the place to point at because the picture stands at the origin
    // and the marker is its direct child.
    HintHelperCS::instance->showPressHandHint(LeftSprites[unmarkedDifferences[0]]->object().localPosition);
}

void differenceClickHandler::onStart() {
    spotDifferenceScript = object().getAbove<chimewood::spotDifferenceScript>();
}

void differenceClickHandler::onPointerDown() {
    SoundHelperCS::instance->playTapSounds();
    // A press on a popup must not find what lies behind it.
    if (!pointer::isOverUi()) spotDifferenceScript->HandleSpriteClick(object().get<SpriteRenderer>());
}

void hintControllerScript::showHint() {
    if (DataManager::instance->isBallonPopup) return;
    SoundHelperCS::instance->playTapSounds();
    if (currentSpotDifferenceScript) {
        currentSpotDifferenceScript->ShowHint();
    } else {
        log::warning("No valid SpotDifferenceScript reference found.");
    }
}

void hintControllerScript::UpdateSpotDifferenceScript(Ref<spotDifferenceScript> newSpotDifferenceScript) {
    enableHintBtn();
    currentSpotDifferenceScript = newSpotDifferenceScript;
}

void allDifferenceController::onStart() {
    whichDifference = DataManager::instance->whichDifferenceLvls;
    SoundHelperCS::instance->playSound(audioTitle);
    totalLevels = listDifferences.count();
    hintControllerScript = scenes::all().getBelow<chimewood::hintControllerScript>();
    showNextDifference();
}

void allDifferenceController::showNextDifference() {
    if (currentInstance) {
        destroy(currentInstance);
        log::info("Destroyed previous instance");
    }
    currentInstance = instantiate(listDifferences[whichDifference]);
    if (hintControllerScript) {
        hintControllerScript->UpdateSpotDifferenceScript(currentInstance->get<spotDifferenceScript>());
    } else {
        log::warning("HintControllerScript not found.");
    }
}

void cmpStatusScript::onStart() {
    if (!statusScript) statusScript = scenes::all().getBelow<allDifferenceController>();
    for (SpriteRenderer& mark : TickSprites) mark.sprite = sprtDot;
}

void cmpStatusScript::MarkDifference() {
    if (differenceCount >= TickSprites.count()) return;
    SpriteRenderer& mark = TickSprites[differenceCount++];
    mark.sprite = sprtTick;
    kit::popIn(mark.object());
    // With five dots, finds one to four end here with praise, and the fifth goes on to finish the
    // picture.
    if (differenceCount < TickSprites.count()) {
        askForPraise();
        return;
    }

    // The finished picture is recorded under its own number, which showNextDifference changes only
    // 1.5 seconds later.
    DataManager::instance->completedDifference(DataManager::instance->whichDifferenceLvls);
    differenceCount = 0;
    ParticleHelperCS::instance->showFullScreenParticle();
    SoundHelperCS::instance->playAppreciationSounds();
    log::info("All Found");
    callAfter("showNextDifference", 1.5f, &cmpStatusScript::showNextDifference);
}

void cmpStatusScript::showNextDifference() {
    allDifferenceController& game = statusScript;
    if (game.whichDifference >= game.totalLevels) return;
    // Both copies move on together, since allDifferenceController::onStart takes its number from
    // DataManager.
    DataManager::instance->whichDifferenceLvls = ++game.whichDifference;
    if (game.hintControllerScript) game.hintControllerScript->disableHintBtn();
    celebrateAndReplay();
}

}  // namespace chimewood
