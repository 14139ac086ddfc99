#pragma once

#include <functional>
#include <string>
#include <utility>

#include <fmt/core.h>

namespace chimewood::log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, const std::string&)>;

/// Sends all further lines to `sink`. Without one, warnings and errors go to standard error.
void setSink(Sink sink);

/// May be called from any thread.
void write(Level level, const std::string& line);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace chimewood::log
