#pragma once

#include <exception>
#include <string>

namespace chimewood {

/// Reports a mistake in the game's code and ends the callback that made it. The app carries on.
[[noreturn]] void fault(const std::string& what);

/// Faults since the program started.
int faultCount();

namespace detail {
void recordFault(const std::exception& error);
}

/// Runs a callback; a fault inside it is logged and counted. Answers whether it ran to its end.
template <class Callback>
bool guarded(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        detail::recordFault(error);
        return false;
    }
}

}  // namespace chimewood
