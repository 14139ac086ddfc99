#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace chimewood {

/// A started routine, with the ones that it is waiting on.
struct detail::RoutineTask {
    RoutineTask(Component& component, Routine started);

    /// Notes what the innermost routine waits for.
    void suspend(Routine::Handle innermost, Wait& wait);
    /// Runs to the next wait or to the end.
    void resume();

    Ref<Component> owner;
    bool overlay;
    Routine routine;
    Routine::Handle waiting;
    bool ended = false;

    long suspendedInFrame = 0;
    double due = 0;
    bool untilEndOfFrame = false;
    std::function<bool()> condition;
};

/// Delayed calls, repeating calls and routines.
class Scheduler {
public:
    void schedule(Component& owner, std::string_view name, float delay, float interval, Action action);
    /// Without a name, all of the owner's.
    void cancel(const Component& owner, std::optional<std::string_view> name);
    bool isPending(const Component& owner, std::string_view name) const;
    void runDueCalls();

    RoutineHandle start(Component& owner, Routine routine);
    void stopRoutines(const Component& owner);
    void resumeDueRoutines();
    void resumeEndOfFrameRoutines();

private:
    struct Call {
        Ref<Component> owner;
        std::string name;
        double due;
        float interval;
        Action action;
    };

    void resumeWhere(const std::function<bool(detail::RoutineTask&)>& isDue);

    std::vector<Call> calls_;
    std::vector<std::shared_ptr<detail::RoutineTask>> tasks_;
};

}  // namespace chimewood
