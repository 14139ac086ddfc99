/*
 * Starts another program as a child process and follows it until it ends. The constructor spawns
 * it and use() reads its counters from /proc, while isRunning(), wait() and stop() learn of its
 * end through reap(), which keeps the result in exitCode_. stop() also leans on the polling loop
 * in eventually().
 */
#include "support/process.h"

#include <csignal>
#include <fstream>
#include <iterator>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace chimewood::test {

Process::Process(const std::vector<std::string>& command, const std::filesystem::path& log) {
    // The extra element stays null, which ends the argument list for posix_spawnp.
    std::vector<char*> words(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) words[i] = const_cast<char*>(command[i].c_str());

    posix_spawn_file_actions_t redirection;
    posix_spawn_file_actions_init(&redirection);
    posix_spawn_file_actions_addopen(&redirection, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&redirection, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&id_, words[0], &redirection, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&redirection);
    if (error != 0) throw std::system_error(error, std::generic_category(), command.front());
}

Process::Use Process::use() const {
    std::ifstream stat("/proc/" + std::to_string(id_) + "/stat");
    const std::vector<std::string> fields{std::istream_iterator<std::string>(stat), {}};
    const auto ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    // Counted from 0, words 13 and 14 are user and system time in clock ticks: 150 + 50 ticks at
    // 100 a second make 2 seconds.
    return {.processorSeconds = (std::stod(fields.at(13)) + std::stod(fields.at(14))) / ticks,
            .pagesFaultedIn = std::stol(fields.at(9))};
}

// A child can be collected only once and its id may be reused afterwards, so a stored exit code
// prevents another waitpid. With WNOHANG, a child that still runs leaves exitCode_ empty.
void Process::reap(int flags) {
    int status = 0;
    if (!exitCode_ && waitpid(id_, &status, flags) == id_) {
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
}

bool Process::isRunning() {
    reap(WNOHANG);
    return !exitCode_;
}

int Process::wait() {
    reap(0);
    return exitCode_.value_or(-1);
}

// SIGKILL follows only if SIGTERM has not ended the child within the default limit of
// eventually(). The last wait() blocks until the child is collected.
int Process::stop() {
    if (isRunning()) kill(id_, SIGTERM);
    if (!eventually([this] { return !isRunning(); })) kill(id_, SIGKILL);
    return wait();
}

bool eventually(const std::function<bool()>& condition, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace chimewood::test
