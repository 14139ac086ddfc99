#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace chimewood::test {

/// A real HTTP server on this machine. A path that it has been told nothing about is answered with 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// The server's address without a scheme, and the whole address of a path such as "/a/b".
    std::string host() const;
    std::string url(const std::string& path) const { return "http://" + host() + path; }

    void serve(const std::string& path, std::string body, int status = 200);
    void redirect(const std::string& path, std::string location);

    /// Promises the whole body, sends the first half and hangs up.
    void serveCutShort(const std::string& path, std::string body);

    /// Sends the first half of the body, and the rest only after `release()`.
    void serveHeld(const std::string& path, std::string body);
    void release();

    /// The paths that have been asked for, in order.
    std::vector<std::string> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Calls `step` over and over, in real time, until `done` holds. False if it still does not after a generous while.
[[nodiscard]] bool pollUntil(const std::function<void()>& step, const std::function<bool()>& done);

}  // namespace chimewood::test
