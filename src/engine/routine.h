#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace chimewood {

namespace detail {
struct RoutineTask;
}

/// A timed routine: a coroutine that `Component::run` starts, or that another routine awaits.
///
///     Routine Game::blink() {
///         co_await seconds(0.5f);
///         co_await closeEyes();
///     }
///
/// Take parameters by value: the routine outlives the call that made it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct BackToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle done) const noexcept { return done.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        BackToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const {
        handle_.promise().task = caller.promise().task;
        handle_.promise().caller = caller;
        return handle_;
    }
    void await_resume() const {
        if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    friend struct detail::RoutineTask;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Something for a routine to `co_await`.
class [[nodiscard]] Wait {
public:
    bool await_ready() const { return condition_ && condition_(); }
    void await_suspend(Routine::Handle routine);
    void await_resume() const {}

private:
    friend Wait seconds(float);
    friend Wait endOfFrame();
    friend Wait until(std::function<bool()>);
    friend struct detail::RoutineTask;
    Wait() {}

    float seconds_ = 0;
    bool endOfFrame_ = false;
    std::function<bool()> condition_;
};

/// Resumes in the first later frame by which that much time has passed.
Wait seconds(float duration);
inline Wait nextFrame() {
    return seconds(0);
}
/// Resumes after this frame has been drawn.
Wait endOfFrame();
/// Goes straight on if the condition holds. Capture by reference: GCC 12 destroys captured values twice here.
Wait until(std::function<bool()> condition);

/// A started routine. Stopping one that has ended, or an empty handle, does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> task) : task_(std::move(task)) {}

    bool isRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void stop() const;

private:
    std::weak_ptr<detail::RoutineTask> task_;
};

}  // namespace chimewood
