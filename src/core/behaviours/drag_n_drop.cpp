/*
 * Carries an object through a touch, from pick-up to rest. A press records home, a drag follows
 * the pointer, and a release reports the drop and sends the object back. `isTouched` links these
 * steps: it is set by the press, needed by the drag and the release, and cleared only on arrival
 * or when dragging is switched on or off.
 */
#include "core/behaviours/drag_n_drop.h"

#include "core/data_manager.h"
#include "core/helpers.h"
#include "core/sound_helper.h"

namespace chimewood {

void DragNDrop::onPointerDown() {
    if (DataManager::instance->checkBackTouch() || !enableTouch) return;
    SoundHelperCS::instance->playSound(pickSound);
    if (isTouched) {
        // Caught on its way home, which stays where it was.
        tween::killAll(object());
        return;
    }

    // A tap-only object never gets `isTouched`, so the drag and release handlers ignore it.
    if (!tapOnly) {
        objStatus = DragObjStatus::picked;
        setSortingOrder(sortingOrderPicked);
        isTouched = true;
        currentPosition = object().position();
    }
    TapEvent();
    addedTap_();
}

void DragNDrop::onPointerDrag() {
    if (!TouchHelperCS::instance->isTouched() || !isTouched || !enableTouch) return;
    DragEvent();
    addedDrag_();
    objStatus = DragObjStatus::dragging;
    object().setPosition(pointer::position() + dragOffsetPosition);
}

void DragNDrop::onPointerUp() {
    if (!isTouched || !enableTouch) return;
    objStatus = DragObjStatus::dropped;
    BackToPosition(currentPosition, backToPositionTime);
}

void DragNDrop::BackToPosition(Vec2 pos, float t) {
    SoundHelperCS::instance->playSound(dropSound);
    // Listeners are told before the glide is created, so killing the object's tweens in one of
    // them does not stop this glide.
    reportDrop();
    tween::move(object(), pos, t).onComplete(action(&DragNDrop::comeToRest));
}

void DragNDrop::BackToPosition(float t) {
    if (DropBackToPositionAction && !TriggerDropEventOnDropBackToPositionActionEnd) {
        return BackToPosition(currentPosition, t);
    }
    SoundHelperCS::instance->playSound(dropSound);
    const auto arrive = [this] {
        // Reported before the jump, so that without a glide the listeners still find the object
        // where it was dropped. After a glide it is already home.
        reportDrop();
        object().setPosition(currentPosition);
        comeToRest();
    };
    if (DropBackToPositionAction) {
        tween::move(object(), currentPosition, t).onComplete(action(arrive));
    } else {
        arrive();
    }
}

void DragNDrop::reportDrop() {
    DropEvent();
    addedDrop_();
}

void DragNDrop::comeToRest() {
    isTouched = false;
    setSortingOrder(sortingOrderIdle);
}

void DragNDrop::disabeDragNDrop() {
    tween::killAll(object());
    enableTouch = false;
    // Cleared by hand, so that the next pick-up does not depend on a glide having finished.
    isTouched = false;
    objStatus = DragObjStatus::idle;
}

void DragNDrop::enableDragNDrop() {
    objStatus = DragObjStatus::idle;
    enableTouch = true;
    isTouched = false;
}

void DragNDrop::clearAllEvents() {
    addedTap_.clear();
    addedDrag_.clear();
    addedDrop_.clear();
}

void DragNDrop::setSortingOrder(int order) {
    for (const auto& renderer : sr) {
        if (renderer) renderer->object().order = order;
    }
}

}  // namespace chimewood
