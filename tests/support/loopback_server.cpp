/*
 * Runs a small HTTP server on a thread of its own, so that tests can download from answers they
 * set up themselves. The test's thread registers an answer per path, and the server's threads look
 * it up for each request and note the path. One mutex guards both the routes and the request list,
 * while an atomic flag holds back the second half of a held body until it is released.
 */
#include "support/loopback_server.h"

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace chimewood::test {

using namespace std::chrono_literals;

namespace {

constexpr char kAddress[] = "127.0.0.1";
constexpr char kContentType[] = "application/octet-stream";

/// Sends the first half of `body`, then the rest if `goOn` says so.
void sendInHalves(httplib::Response& response, const std::string& body, const std::function<bool()>& goOn) {
    // The provider runs after the handler has returned, so it keeps copies of the body and of
    // `goOn`. It announces the full size and writes everything in one call: 5 bytes go out as 2
    // and then 3. Returning false breaks off the response.
    response.set_content_provider(body.size(), kContentType, [=](std::size_t, std::size_t, httplib::DataSink& sink) {
        const std::size_t half = body.size() / 2;
        return sink.write(body.data(), half) && goOn() && sink.write(body.data() + half, body.size() - half);
    });
}

}  // namespace

struct LoopbackServer::State {
    using Answer = std::function<void(httplib::Response&)>;

    void route(const std::string& path, Answer answer) {
        const std::scoped_lock lock(mutex);
        routes[path] = std::move(answer);
    }

    // The path is noted before the lookup, so requests that end in 404 are listed too. The 200 is
    // set before the answer runs, which lets the answer replace it. Held bodies wait later, in
    // their content provider, and so not under this lock.
    void handle(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        requests.push_back(request.path);
        response.status = 404;
        if (routes.contains(request.path)) {
            response.status = 200;
            routes[request.path](response);
        }
    }

    std::mutex mutex;
    std::map<std::string, Answer> routes;
    std::vector<std::string> requests;
    std::atomic<bool> released = false;
    httplib::Server server;
    // Members are initialised in order of declaration, so `server` must stay above `port`.
    int port = server.bind_to_any_port(kAddress);
    std::thread thread;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    ::setenv("no_proxy", kAddress, 1);
    state_->server.set_keep_alive_max_count(1);  // An idle connection would hold up the server's stop.
    state_->server.Get(".*", [this](const auto& request, auto& response) { state_->handle(request, response); });
    state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
    while (!state_->server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
    // A held body would otherwise keep its thread waiting, and the server could not finish
    // stopping.
    release();
    state_->server.stop();
    state_->thread.join();
}

std::string LoopbackServer::host() const {
    return std::string(kAddress) + ':' + std::to_string(state_->port);
}

void LoopbackServer::serve(const std::string& path, std::string body, int status) {
    state_->route(path, [body = std::move(body), status](httplib::Response& response) {
        response.status = status;
        response.set_content(body, kContentType);
    });
}

void LoopbackServer::redirect(const std::string& path, std::string location) {
    // `set_redirect` replaces the 200 set by the handler with a redirect status.
    state_->route(path, [location = std::move(location)](auto& response) { response.set_redirect(location); });
}

void LoopbackServer::serveCutShort(const std::string& path, std::string body) {
    state_->route(path,
                  [body = std::move(body)](auto& response) { sendInHalves(response, body, [] { return false; }); });
}

void LoopbackServer::serveHeld(const std::string& path, std::string body) {
    state_->route(path, [this, body = std::move(body)](auto& response) {
        sendInHalves(response, body, [this] {
            // Returns at once if the release has already happened. The flag is never reset, so
            // later held bodies are not held.
            state_->released.wait(false);
            return true;
        });
    });
}

void LoopbackServer::release() {
    state_->released = true;
    state_->released.notify_all();
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->requests;
}

// `done` is asked first, so `step` may not run at all. The 60 seconds are checked between steps,
// and a slow step can overrun them.
bool pollUntil(const std::function<void()>& step, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
        step();
    }
    return true;
}

}  // namespace chimewood::test
