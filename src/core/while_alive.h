#pragma once

#include <utility>

#include "engine/ref.h"

namespace chimewood {

/// Wraps a callback for an outside service, whose answer may come after `owner` has gone: it then does nothing.
/// This is to callbacks with arguments what `Action` is to those without.
template <class Callback>
auto whileAlive(const Entity& owner, Callback callback) {
    return [life = owner.life(), callback = std::move(callback)](auto&&... arguments) {
        if (life.continues()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace chimewood
