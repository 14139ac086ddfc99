#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ref.h"

namespace chimewood {

/// A stored callback that does nothing once its owner is destroyed, so it may safely point at that owner.
///
///     Action{game, &Game::choose, 2}        Action{*this, [this] { ++count; }}
class Action {
public:
    /// Does nothing.
    Action() = default;

    template <std::derived_from<Entity> Owner, class Callback, class... Args>
    Action(Owner& owner, Callback callback, Args... args) : owner_(owner.life()) {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            callback_ = [&owner, callback, args...] { (owner.*callback)(args...); };
        } else {
            callback_ = [callback = std::move(callback), args...]() mutable { callback(args...); };
        }
    }

    /// For a callback that points at nothing in any scene.
    static Action unowned(std::function<void()> callback) {
        Action action;
        action.callback_ = std::move(callback);
        return action;
    }

    /// Whether calling it would run anything.
    explicit operator bool() const { return callback_ && (!owner_ || owner_->continues()); }

    void operator()() const {
        // The copy lets a callback replace the very action that holds it.
        const std::function<void()> callback = *this ? callback_ : nullptr;
        if (callback) callback();
    }

private:
    std::optional<Life> owner_;
    std::function<void()> callback_;
};

/// A list of listeners, called in the order in which they were added.
class Event {
public:
    void add(Action listener) { listeners_.push_back(std::move(listener)); }
    void clear() { listeners_.clear(); }

    void operator()() const {
        for (const Action& listener : std::vector(listeners_)) listener();
    }

private:
    std::vector<Action> listeners_;
};

}  // namespace chimewood
