/*
 * Runs a game of putting pieces of several sizes into the slots of a shelf. The shelf shows its
 * pictures and hides them again, then a cart brings pieces with the picture of one row. A piece
 * that touches a slot it fits is taken off the scene and the slot shows its picture; CountFunc
 * counts these, and a full count calls the next cart or ends the game. objCount, the number of
 * finished rows, ties the steps together.
 */
#include "minigames/big_to_small/big_to_small.h"

namespace chimewood {

void SortObjCS::scalePicture(float to) {
    tween::scale(sr->object(), to, 0.5f);
    SoundHelperCS::instance->playSound(scaleAudio);
}

void SortObjCS::setSprite(Sprite sp2) {
    // Raises the picture by half its height, so that it stands on the object's origin. The size
    // has to be read before the sprite is moved away.
    sr->object().localPosition = {0, sp2->size.y / 2};
    sr->sprite = std::move(sp2);
}

void SortObjCS::setCollider() {
    // Takes its size from the sprite on show, so setSprite has to come first.
    bC2d->size = sr->sprite->size;
    bC2d->offset = {0, bC2d->size.y / 2};
}

void SortObjCS::AppriciationPopup() {
    if (GoogleAds::instance->isInterstitialAdReady()) askForPraise();
}

void SortObjCS::onPointerDown() {
    if (DataManager::instance->checkBackTouch() || ObjType == kSlot || isTweening || isTouched) return;
    isTouched = true;
    currentPosition = object().position();
    HintHelperCS::instance->hideHandHint();
    SoundHelperCS::instance->playToolPickSounds();
}

void SortObjCS::onPointerDrag() {
    if (DataManager::instance->checkBackTouch() || !isTouched) return;
    log::info("Obj move True");
    object().setPosition(pointer::position());
}

// The touch gate is not asked: a piece let go over a button or under a popup would stay where it is, held by nobody.
void SortObjCS::onPointerUp() {
    // fill() clears isTouched, so letting go of a piece that has just matched does not fly it
    // back.
    if (!std::exchange(isTouched, false)) return;
    isTweening = true;
    log::info("Mouse Up");
    SoundHelperCS::instance->playToolBackToPlaceSounds();
    tween::move(object(), currentPosition, 0.5f).onEnd(action([this] { isTweening = false; }));
}

void SortObjCS::onContactStay(Collider& other) {
    const Ref<SortObjCS> slot = other.object().get<SortObjCS>();
    if (ObjType != kSlot && slot && fits(slot)) fill(slot);
}

bool SortObjCS::fits(const SortObjCS& slot) const {
    // The objects' own scales are compared, with room for rounding. Showing and hiding scale the
    // picture beneath, so a hidden slot can still match.
    return distance(object().scale, slot.object().scale) < 1e-5f && sr->sprite == slot.sr->sprite;
}

void SortObjCS::fill(SortObjCS& slot) {
    log::info("Object Match");
    isTouched = false;
    SoundHelperCS::instance->playSound(scaleAudio);
    // A piece that was flying back would return, to be counted again.
    tween::killAll(object());
    // Parks the piece far away until the next cart. Pieces of different sizes get different
    // places: scale 0.5 goes to (25, 25), scale 1 to (50, 50).
    object().setPosition(uniform(50 * object().scale.x));

    Object& place = slot.object();
    slot.sr->object().scale = {1, 1};
    log::info("Current Scale : ({:.2f}, {:.2f})", place.scale.x, place.scale.y);
    // Both targets are worked out now, before the slot grows: a scale of 0.5 goes to 0.6 and back
    // to 0.5.
    tween::sequence(place)
        .append(tween::scale(place, place.scale * 1.2f, 0.25f))
        .append(tween::scale(place, place.scale, 0.25f));
    ParticleHelperCS::instance->showEventParticle(place.position());
    SoundHelperCS::instance->playParticleSounds();
    BigToSmallGameManager::instance->CountFunc();
    AppriciationPopup();
}

void BigToSmallGameManager::onStart() {
    genrateImages();
    DataManager::instance->disableTouch();
}

void BigToSmallGameManager::genrateImages() {
    const int group = random::integer(0, kGroups);
    for (int i = 0; i < kRows; ++i) {
        // The sprites lie in blocks of kRows, one block for each group.
        newSpriteList.push_back(Objsprites[group * kRows + i]);
        listIndex.push_back(i);
    }
    MathHelperCS::Shuffle(newSpriteList);
    MathHelperCS::Shuffle(listIndex);
    run(ShowItemsAnim());
}

Routine BigToSmallGameManager::sweepShelf(void (SortObjCS::*scale)()) {
    for (int i = 0; i < kRows; ++i) {
        for (SortObjCS& slot : row(i)) {
            (slot.*scale)();
            slot.setSprite(newSpriteList[i]);
            co_await seconds(0.2f);
        }
    }
}

Routine BigToSmallGameManager::ShowItemsAnim() {
    co_await sweepShelf(&SortObjCS::actionScaleToOne);
    co_await seconds(1);
    co_await HideItemsAnim();
}

Routine BigToSmallGameManager::HideItemsAnim() {
    co_await sweepShelf(&SortObjCS::actionScaleToZero);
    co_await nextFrame();
    if (objCount < kRows) {
        CartIN();
    } else {
        ParticleHelperCS::instance->showFullScreenParticle();
        SoundHelperCS::instance->playParticleSounds();
    }
}

void BigToSmallGameManager::CartIN() {
    for (int i = 0; i < DragObjs.count(); ++i) {
        SortObjCS& piece = DragObjs[i];
        piece.actionScaleToOne();
        piece.object().localPosition = CartObjPos[i];
        // listIndex is the order in which rows are asked for. If it starts with 2, 0, the first
        // cart brings the picture of row 2 and the second that of row 0.
        piece.setSprite(newSpriteList[listIndex[objCount]]);
        piece.setCollider();
        // Snatched from the cart and matched, it would still be flown out afterwards.
        piece.isTweening = true;
    }
    cartAnimator->play("CartMoveIn");
    MathHelperCS::Shuffle(DragObjPos);
    // DragObjAnim lets touches in after one more second, at 1.6 + 1 = 2.6, which is when
    // showCurrentHint releases the pieces.
    callAfter("DragObjAnim", 1.6f, &BigToSmallGameManager::DragObjAnim);
    callAfter("showCurrentHint", 2.6f, &BigToSmallGameManager::showCurrentHint);
}

void BigToSmallGameManager::DragObjAnim() {
    for (int i = 0; i < DragObjs.count(); ++i) {
        AnimHelperCS::moveAnim(DragObjs[i]->object(), DragObjPos[i], static_cast<float>(i + 1) * 0.25f);
    }
    DataManager::instance->enableTouch(1);
}

void BigToSmallGameManager::showCurrentHint() {
    for (SortObjCS& piece : DragObjs) piece.isTweening = false;
    const Object& slot = row(listIndex[objCount])[0]->object();
    HintHelperCS::instance->showOneWayHandHint(DragObjs[0]->object().position(), slot.position());
}

void BigToSmallGameManager::CountFunc() {
    if (++Count < DragObjs.count()) return;
    Count = 0;
    ++objCount;
    awardCoins(10);
    SoundHelperCS::instance->playSound(random::pick(CharAudio));
    // objCount has already moved on, so CartIN will find the next row. After the last one
    // listIndex has no entry left: the shelf is cleared instead, and HideItemsAnim celebrates
    // rather than calling a cart.
    if (objCount == kRows) {
        run(HideItemsAnim());
        callAfter("changeScene", 4, &BigToSmallGameManager::changeScene);
    } else {
        callAfter("CartOut", 1, &BigToSmallGameManager::CartOut);
        callAfter("CartIN", 3, &BigToSmallGameManager::CartIN);
    }
}

}  // namespace chimewood
