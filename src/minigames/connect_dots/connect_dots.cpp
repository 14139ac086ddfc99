/*
 * Runs the dot pictures, one for each load of the scene. The first class picks the next picture
 * and keeps its number in the data manager, which carries it across loads. Within a picture, just
 * one dot has its turn: dragged onto the dot that follows, it leaves a line behind and passes the
 * turn on. After the last link the picture is revealed, and a short delay later the scene loads
 * again or the game finishes.
 */
#include "minigames/connect_dots/connect_dots.h"

namespace chimewood {

void dotImageManagetScript::onStart() {
    whichObj = DataManager::instance->whichConnectObj;
    instanPrefab();
}

void dotImageManagetScript::instanPrefab() {
    // Steps through 1 to `kPictures` and back to 1, so entry 0 of the lists is not used. With four
    // pictures, 3 leads to 4 and 4 leads to 1.
    whichObj = whichObj % kPictures + 1;
    DataManager::instance->whichConnectObj = whichObj;
    destroy(cloned);
    BG->get<SpriteRenderer>()->sprite = sprite(sprtBG[whichObj]);
    cloned = instantiate(allImages[whichObj]);
}

void connectDotScript::onStart() {
    for (int i = 0; i < totalDots; ++i) {
        Object& marker = instantiate(dotPrefab, dotPositions[i]->position());
        // Dots count from 0, but the child reads numbers from 1.
        marker.child(0).get<Text>()->text = std::to_string(i + 1);
        dotStatic.emplace_back(marker);
    }
    sprtObj->color = kBlack.withAlpha(0.5f);
}

void connectDotScript::ConnectNextDot() {
    connectedDots.push_back(currentDotIndex);
    ++currentDotIndex;
    ++whichStartNo;
    // There is one link fewer than there are dots: counting from 0, five dots are done when the
    // index reaches 4. The last dot is a target and is not dragged itself.
    if (currentDotIndex >= totalDots - 1) reveal();
}

void connectDotScript::reveal() {
    sprtObj->color = kWhite;
    for (int i = 0; i < totalDots; ++i) {
        destroy(dotStatic[i]);
        destroy(dotGameObj[i]);
    }
    log::info("All dots connected!");
    isDoneLvl = true;
    ParticleHelperCS::instance->showFullScreenParticle();
    awardCoins(30);
    SoundHelperCS::instance->playAppreciationSounds();
    callAfter("redirToSelf", 1.5f, &connectDotScript::redirToSelf);
}

void connectDotScript::redirToSelf() {
    // The stored number is that of the picture just finished, because it moves on only when the
    // scene starts again.
    if (DataManager::instance->whichConnectObj == dotImageManagetScript::kPictures) {
        finishGame();
    } else if (countTurn(3)) {
        celebrateAndReplay();
    } else {
        scenes::load("ConnectDots");
    }
}

void DotController::onStart() {
    sR = object().get<SpriteRenderer>();
    l->width = 0.1f;
    l->color = {1, 0, 1, 1};
    startPsoition = object().position();
}

bool DotController::hasTurn() const {
    const connectDotScript& picture = *connectDotScript::Instance;
    // The turn moves on with each link, so a dot that has been joined, or one further along,
    // ignores drags and contacts.
    return dotIndex == picture.whichStartNo && picture.whichStartNo < picture.totalDots;
}

void DotController::onPointerDown() {
    if (!DataManager::instance->checkBackTouch() && isLocked()) log::info("Returned Down");
}

void DotController::onPointerDrag() {
    if (DataManager::instance->checkBackTouch() || isLocked() || !hasTurn()) return;
    mousePosition = pointer::position();
    object().setPosition(mousePosition);
    object().scale = uniform(0.4f);
    sR->setEnabled(false);
    // The dot itself is hidden, and the child sees a line from its home to the pointer, redrawn
    // with every move.
    l->points = {mousePosition, startPsoition};
}

void DotController::onPointerUp() {
    // Even over a button or under a popup: the dot is unseen by now, and left there it would never be found again.
    if (!isTouchDisabled) ResetDot();
}

void DotController::onContactEnter(Collider& other) {
    if (DataManager::instance->checkBackTouch() || !hasTurn()) return;
    const Ref<DotController> touched = other.object().get<DotController>();
    // Only the direct successor counts: dot 2 links to dot 3, while touching dot 1, dot 4 or
    // something that is no dot sends it home.
    if (touched && touched->dotIndex == dotIndex + 1) {
        linkTo(other.object());
    } else {
        ResetDot();
    }
}

void DotController::goHome() {
    object().scale = uniform(1);
    object().setPosition(startPsoition);
}

void DotController::ResetDot() {
    goHome();
    l->points.clear();
    log::info("Reset");
}

void DotController::linkTo(const Object& next) {
    // The line ends at the second child of the next dot, not at the point of contact, so it looks
    // the same from whichever side the dot was touched.
    collideObjPosition = next.child(1).position();
    goHome();
    l->points = {collideObjPosition, startPsoition};
    ParticleHelperCS::instance->showEventParticle(collideObjPosition);
    SoundHelperCS::instance->playParticleSounds();
    // Set while the finger may still be down. Otherwise `onPointerUp` would call `ResetDot` and
    // wipe the finished line.
    isTouchDisabled = true;
    log::info("Done {}", dotIndex);
    isConnected = true;
    connectDotScript::Instance->ConnectNextDot();
    AppriciationPopup();
}

}  // namespace chimewood
