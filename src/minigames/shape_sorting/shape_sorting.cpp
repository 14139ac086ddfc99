/*
 * Drops random things on a timer and follows them until they are matched, thrown or off the
 * bottom. The sequence `seq` is both a thing's path and its end: picking the thing up stops it,
 * and a throw or a match starts a new one that destroys the thing when done. Touching a box of the
 * same shape scores at once, without waiting for the release. The thing then jumps in and the box
 * shows its look in the next slot; a full box drives off, is emptied and returns.
 */
#include "minigames/shape_sorting/shape_sorting.h"

namespace chimewood {
namespace {

/// The first look of each shape.
constexpr std::array kFirstLooks{0, 5, 12, 18, 24, 30};
/// The match at which each box arrives.
constexpr std::array kArrivals{0, 2, 5, 10};

int shapeOf(int look) {
    // Counts the starts that are not above the look, which gives shapes from 1: looks 0 to 4 give
    // 1, look 5 gives 2 and look 30 gives 6. The starts must stay in ascending order.
    return static_cast<int>(std::ranges::upper_bound(kFirstLooks, look) - kFirstLooks.begin());
}

}  // namespace

void ShapeSortScript::onStart() {
    clearSegments(prgsFillImgs);
    totalProgsVal = prgsFillImgs.count();
    callEvery("genRndmObj", 2, 1.8f, &ShapeSortScript::genRndmObj);

    finishedList = drawLots(maxNum, uniqueNumbers);
    for (int i = 0; i < boxes.count(); ++i) {
        labelBox(i, finishedList[i]);
        log::info("Finish tag no {}", finishedList[i]);
    }
    remaningImgList.assign(finishedList.begin() + 3, finishedList.end());
    for (const int shape : remaningImgList) log::info("remaningImgList tag no {}", shape);
}

void ShapeSortScript::labelBox(int boxNo, int shape) {
    boxes[boxNo]->child(BoxControllerScript::kIconChild).get<SpriteRenderer>()->sprite = sprtBoxShape[shape];
    // `shape` counts from 0 for the list of signs, while the box keeps the number from 1 that
    // `shapeOf` gives to things.
    boxes[boxNo]->get<BoxControllerScript>()->shapeNo = shape + 1;
}

void ShapeSortScript::changeBoxShapeNTag(int boxNo) {
    if (cntChangeBox > 1) return;
    labelBox(boxNo, remaningImgList.takeAt(cntChangeBox));
    ++cntChangeBox;
}

void ShapeSortScript::genRndmObj() {
    const int look = random::index(animationClips);
    shapeNo = shapeOf(look);
    Object& made = instantiate(prefbShape, {kFallX, 6.27f});
    made.get<Animator>()->play(animationClips[look]);
    ShapePrefabController& thing = *made.get<ShapePrefabController>();
    thing.indexNo = look;
    thing.shapeNo = shapeNo;
}

void ShapeSortScript::incrScore() {
    // The count goes up inside this log call, so removing the line would stop the scoring.
    log::info("cntSortObj {}", ++cntSortObj);
    fillNextSegment(prgsFillImgs);
    if (cntSortObj == totalProgsVal) {
        cancelCall("genRndmObj");
        finishGame();
    }
    // Box 0 is in place from the start. Match 2 brings box 1, match 5 box 2 and match 10 box 3.
    for (int i = 1; i < boxes.count(); ++i) {
        if (cntSortObj == kArrivals.at(i)) tween::move(boxes[i], kBoxPlaces.at(i), 1);
    }
}

void BoxControllerScript::showBoxObj() {
    // A full box is already on its way out.
    if (boxFillNo == totalBoxObj) return;
    Object& slot = object().child(boxFillNo);
    slot.setActive(true);
    slot.get<SpriteRenderer>()->sprite = sprtShapesObj[currentObjNo];
    kit::popIn(slot, 0.3f);
    if (++boxFillNo == totalBoxObj) leave();
}

void BoxControllerScript::leave() {
    log::info("Box Exit");
    // A box can fill again while still returning. Its position is then a point on the way, so the
    // home noted earlier is kept.
    if (!trip_.isActive()) boxPos = object().position();
    PosOutsideX = boxPos.x >= 4 ? 20.26f : -16.89f;
    trip_.kill();
    trip_ = tween::sequence(object())
                .append(tween::move(object(), {PosOutsideX, boxPos.y}, 1))
                .call(action(&BoxControllerScript::empty))
                .append(tween::move(object(), boxPos, 1));
}

void BoxControllerScript::empty() {
    boxFillNo = 0;
    for (int slot = 0; slot < kSlots; ++slot) object().child(slot).setActive(false);
}

void ShapePrefabController::onStart() {
    leaveFor({ShapeSortScript::kFallX, -8.79f}, 6.5f);
    SoundHelperCS::instance->playSound(footStepSFX);
}

Tween ShapePrefabController::lastJourney() {
    seq.kill();
    seq = tween::sequence(object()).onComplete(action([this] { destroy(object()); }));
    return seq;
}

void ShapePrefabController::leaveFor(Vec2 place, float duration) {
    lastJourney().append(tween::move(object(), place, duration)).join(tween::scale(object(), 1, duration));
}

void ShapePrefabController::onPointerDown() {
    if (DataManager::instance->checkBackTouch()) return;
    if (isTouchDisabled) return log::info("Returned Down");
    // Stops the journey and with it the destruction at its end, so a held thing stays.
    seq.kill();
    log::info("mouse Down");
}

void ShapePrefabController::onPointerDrag() {
    if (DataManager::instance->checkBackTouch() || isTouchDisabled) return;
    mousePosOffset = pointer::position();
    object().setPosition(mousePosOffset);
    log::info("mouse drag");
}

void ShapePrefabController::onPointerUp() {
    if (DataManager::instance->checkBackTouch()) return;
    if (!isTouchDisabled) log::info("mouse up");
    // A matched thing is already jumping into its box, so letting go must not count as a throw.
    if (isCollided) return;
    SoundHelperCS::instance->playSound(wrongSFX);
    isTouchDisabled = true;
    const Vec2 at = object().position();
    // Past x = 1 it leaves to the right, otherwise to the left; let go on the fall line at 0.17,
    // it goes left.
    leaveFor({at.x > 1 ? 10.26f : -10.61f, at.y}, 2);
}

void ShapePrefabController::onContactEnter(Collider& other) {
    const Ref<BoxControllerScript> box = other.object().get<BoxControllerScript>();
    if (DataManager::instance->checkBackTouch() || !box || box->shapeNo != shapeNo || isTouchDisabled) return;
    // Set before the scoring, so that another contact during the jump does not count again.
    isTouchDisabled = isCollided = true;
    ShapeSortScript::Instance->incrScore();
    SoundHelperCS& sound = *SoundHelperCS::instance;
    sound.playSound(rightSFX);
    jumpInto(box);
    ParticleHelperCS::instance->showEventParticle(box->object().position());
    awardCoins(5);
    sound.playParticleSounds();
    sound.playAppreciationSounds();
    AppriciationPopup();
}

void ShapePrefabController::jumpInto(BoxControllerScript& box) {
    // Noted before the jump, because `showBoxObj` reads it on landing. The thing shrinks to
    // nothing at that moment and is then destroyed, while the slot's picture takes its place.
    box.currentObjNo = indexNo;
    lastJourney()
        .append(tween::jump(object(), box.object().position(), 1, 1, 0.3f))
        .append(tween::scale(object(), 0, 0))
        .call(box.action(&BoxControllerScript::showBoxObj));
}

}  // namespace chimewood
