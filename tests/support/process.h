#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace chimewood::test {

/// Another program. If it is still running when this object goes, it is ended.
class Process {
public:
    /// Its standard output and error go to `log`. Begin the command with "env" to change its environment.
    Process(const std::vector<std::string>& command, const std::filesystem::path& log);
    Process(const Process&) = delete;
    ~Process() { stop(); }

    int id() const { return id_; }
    bool isRunning();
    /// What the system has counted of it so far.
    struct Use {
        double processorSeconds = 0;
        /// Pages that it touched for the first time, or again after they went back to the system.
        long pagesFaultedIn = 0;
    };
    Use use() const;
    /// These give its exit code, or 128 plus the signal that ended it.
    int wait();
    int stop();

private:
    void reap(int flags);

    int id_ = 0;
    std::optional<int> exitCode_;
};

/// Polls in real time until the condition holds or the time is up, and answers whether it holds.
bool eventually(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(90));

}  // namespace chimewood::test
