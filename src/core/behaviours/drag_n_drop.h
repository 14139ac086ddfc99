#pragma once

#include "engine/engine.h"

namespace chimewood {

/// Lets the child tap or drag an object that has a collider. When let go it always returns to where it was picked up:
/// what a drop means is up to the listeners, which still see the object where it was dropped.
class DragNDrop : public Component {
public:
    enum class DragObjStatus { idle, picked, dragging, collided, dropped };

    bool enableTouch = true;
    /// Picked up, and not yet back home.
    bool isTouched = false;
    bool tapOnly = false;
    /// What is drawn further forward while the object is held.
    List<Ref<SpriteRenderer>> sr;
    DragObjStatus objStatus = DragObjStatus::idle;
    /// Home: where it was picked up.
    Vec2 currentPosition;
    /// From the pointer to the object during a drag.
    Vec2 dragOffsetPosition;
    Clip pickSound;
    Clip dropSound;
    int sortingOrderIdle = 0;
    int sortingOrderPicked = 10;
    /// The scene's own listeners, which `clearAllEvents` leaves alone.
    Event TapEvent;
    Event DragEvent;
    Event DropEvent;
    /// Whether `BackToPosition(t)` glides home or jumps there.
    bool DropBackToPositionAction = true;
    float backToPositionTime = 0.5f;
    /// Whether `BackToPosition(t)` tells of the drop at the end of the glide instead of at its start.
    bool TriggerDropEventOnDropBackToPositionActionEnd = false;

    /// Drops the object and sends it to a place, or home, in `t` seconds.
    void BackToPosition(Vec2 pos, float t);
    void BackToPosition(float t);

    void disabeDragNDrop();
    void enableDragNDrop();

    void addTapEvent(Action action) { addedTap_.add(std::move(action)); }
    void addDragEvent(Action action) { addedDrag_.add(std::move(action)); }
    void addDropEvent(Action action) { addedDrop_.add(std::move(action)); }
    void clearAllEvents();

    void setDragOffsetPosition(Vec2 v) { dragOffsetPosition = v; }
    void setSortingOrder(int order);

private:
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

    void reportDrop();
    void comeToRest();

    Event addedTap_;
    Event addedDrag_;
    Event addedDrop_;
};

}  // namespace chimewood
