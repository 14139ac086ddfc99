#pragma once

#include <string>
#include <vector>

#include "engine/log.h"

namespace chimewood::test {

/// Collects the log for as long as it lives, in a test that has no `Player` to do so.
class LogCapture {
public:
    LogCapture() {
        log::setSink([this](log::Level /*level*/, const std::string& line) { lines_.push_back(line); });
    }
    LogCapture(const LogCapture&) = delete;
    ~LogCapture() { log::setSink({}); }

    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

}  // namespace chimewood::test
