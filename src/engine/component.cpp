/*
 * Keeps a component's callbacks in step with its object's activity, and passes named calls and
 * routines to the scheduler with the component as their owner. `refresh` compares the wanted state
 * with stored flags, so repeating it without a change calls no callback again.
 */
#include "engine/component.h"

#include "engine/fault.h"
#include "engine/internal/core.h"

namespace chimewood {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

void Component::refresh() {
    // The flag is set before `onWake` runs, so a `refresh` from inside it cannot wake the
    // component twice.
    if (object_->isActiveInScene() && !std::exchange(awake_, true)) guarded([this] { onWake(); });

    // Asked again, because waking may have deactivated or destroyed the object.
    const bool active = object_->isActiveInScene();
    if (!active) stopRoutines();
    const bool live = active && enabled_;
    // The new state is stored before the callback, so `isLive` already answers with it inside
    // `onEnable` and `onDisable`.
    if (live == std::exchange(live_, live)) return;
    if (live && !started_) core().world.queueStart(*this);
    guarded([this, live] { live ? onEnable() : onDisable(); });
}

void Component::schedule(std::string_view name, float delay, float interval, Action action) {
    core().scheduler.schedule(*this, name, delay, interval, std::move(action));
}

void Component::cancelCall(std::string_view name) {
    core().scheduler.cancel(*this, name);
}

void Component::cancelCalls() {
    core().scheduler.cancel(*this, std::nullopt);
}

bool Component::isCallPending(std::string_view name) const {
    return core().scheduler.isPending(*this, name);
}

RoutineHandle Component::run(Routine routine) {
    if (!object_->isActiveInScene()) return {};
    return core().scheduler.start(*this, std::move(routine));
}

void Component::stopRoutines() {
    core().scheduler.stopRoutines(*this);
}

}  // namespace chimewood
