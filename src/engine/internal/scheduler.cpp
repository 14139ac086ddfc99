/*
 * Runs named calls and coroutine routines when their time comes, on the game's clock or the
 * overlay's according to their owner. A routine that waits leaves its due time and condition in
 * its `RoutineTask`, and the resume passes look there to decide whether it goes on. Cancelling and
 * stopping only mark entries; they are erased after a pass, so the loops stay valid when callbacks
 * cancel, stop or start others.
 */
#include "engine/internal/scheduler.h"

#include <algorithm>

#include "engine/fault.h"
#include "engine/internal/core.h"

namespace chimewood {

using detail::RoutineTask;

RoutineTask::RoutineTask(Component& component, Routine started)
    : owner(component), overlay(component.object().isOverlay()), routine(std::move(started)), waiting(routine.handle_) {
    // The promise keeps this address, so the task must stay where it was built.
    waiting.promise().task = this;
}

void RoutineTask::suspend(Routine::Handle innermost, Wait& wait) {
    // With routines nested in one another, the innermost is the one to resume, while `routine`
    // remains the outermost.
    waiting = innermost;
    suspendedInFrame = core().clock.frame;
    due = core().clock.now(overlay) + wait.seconds_;
    untilEndOfFrame = wait.endOfFrame_;
    condition = std::move(wait.condition_);
}

void RoutineTask::resume() {
    waiting.resume();
    if (!routine.handle_.done()) return;
    // Set before the guarded call, so the task is finished even if that call throws.
    ended = true;
    guarded([this] { routine.await_resume(); });
}

void Wait::await_suspend(Routine::Handle routine) {
    routine.promise().task->suspend(routine, *this);
}

Wait seconds(float duration) {
    Wait wait;
    wait.seconds_ = duration;
    return wait;
}

Wait endOfFrame() {
    Wait wait;
    wait.endOfFrame_ = true;
    return wait;
}

Wait until(std::function<bool()> condition) {
    Wait wait;
    wait.condition_ = std::move(condition);
    return wait;
}

bool RoutineHandle::isRunning() const {
    const auto task = task_.lock();
    return task && !task->ended;
}

void RoutineHandle::stop() const {
    if (const auto task = task_.lock()) task->ended = true;
}

void Scheduler::schedule(Component& owner, std::string_view name, float delay, float interval, Action action) {
    // A negative delay counts as zero.
    const double due = core().clock.now(owner.object().isOverlay()) + std::max(delay, 0.0f);
    calls_.push_back({owner, std::string(name), due, interval, std::move(action)});
}

void Scheduler::cancel(const Component& owner, std::optional<std::string_view> name) {
    for (Call& call : calls_) {
        // Only the owner is cleared, because this may be called from an action inside
        // `runDueCalls`.
        if (call.owner.get() == &owner && (!name || call.name == *name)) call.owner = nullptr;
    }
}

bool Scheduler::isPending(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(calls_,
                               [&](const Call& call) { return call.owner.get() == &owner && call.name == name; });
}

void Scheduler::runDueCalls() {
    // Calls that are scheduled meanwhile wait for the next frame.
    for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
        Call& call = calls_[i];
        if (!call.owner || !core().clock.hasReached(call.due, call.owner->object().isOverlay())) continue;
        // Copied, and the entry updated, before the action runs: it may schedule more calls and so
        // move the entries, which is why `call` is not touched afterwards.
        const Action action = call.action;
        if (call.interval > 0) {
            // Counted from the due time, not from now, so lateness does not add up: due at 1.0
            // with interval 0.5 and run at 1.02, it is next due at 1.5.
            call.due += call.interval;
        } else {
            call.owner = nullptr;
        }
        guarded(action);
    }
    std::erase_if(calls_, [](const Call& call) { return !call.owner; });
}

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
    const auto task = std::make_shared<RoutineTask>(owner, std::move(routine));
    // Listed before its first run, so a `stopRoutines` from inside the routine finds it.
    tasks_.push_back(task);
    task->resume();
    return RoutineHandle(task);
}

void Scheduler::stopRoutines(const Component& owner) {
    for (const auto& task : tasks_) {
        if (task->owner.get() == &owner) task->ended = true;
    }
}

void Scheduler::resumeDueRoutines() {
    const Clock& clock = core().clock;
    resumeWhere([&clock](RoutineTask& task) {
        // A wait lasts at least until the next frame, even if its time or condition is already
        // met.
        if (task.untilEndOfFrame || task.suspendedInFrame == clock.frame) return false;
        return clock.hasReached(task.due, task.overlay) && (!task.condition || task.condition());
    });
}

void Scheduler::resumeEndOfFrameRoutines() {
    // The frame of suspension is not checked here, so a routine can go on at the end of the same
    // frame.
    resumeWhere([](RoutineTask& task) { return task.untilEndOfFrame && core().clock.runs(task.overlay); });
}

void Scheduler::resumeWhere(const std::function<bool(RoutineTask&)>& isDue) {
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        // The reference survives growth of `tasks_`, since the task itself lives behind a shared
        // pointer.
        RoutineTask& task = *tasks_[i];
        if (task.ended) continue;
        const bool sound = guarded([&] {
            if (isDue(task)) task.resume();
        });
        // A condition that throws ends its routine, instead of failing again in every frame.
        if (!sound) task.ended = true;
    }
    std::erase_if(tasks_, [](const auto& task) { return task->ended; });
}

}  // namespace chimewood
