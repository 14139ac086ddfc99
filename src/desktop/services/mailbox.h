#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/fault.h"

namespace chimewood::desktop {

/// Carries the services' answers from any thread to the start of the next frame.
class Mailbox {
public:
    void post(std::function<void()> answer) {
        const std::scoped_lock lock(mutex_);
        answers_.push_back(std::move(answer));
    }

    /// Runs what has been posted so far. What that posts in turn waits for the next delivery.
    void deliver() {
        std::unique_lock lock(mutex_);
        const auto answers = std::exchange(answers_, {});
        lock.unlock();
        for (const auto& answer : answers) guarded(answer);
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> answers_;
};

}  // namespace chimewood::desktop
