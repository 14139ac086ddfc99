/*
 * Runs downloads on one background thread with curl's multi interface. `start` puts a download in
 * a locked waiting list and wakes the thread; `run` turns it into a `Transfer`, drives all
 * transfers together and reports each result through `onDone`. Curl's handles are used on that
 * thread alone, apart from setting up, waking and cleaning up the multi handle. Callbacks run
 * there too, so they must hand their results over to other threads themselves.
 */
#include "desktop/services/downloader.h"

#include <algorithm>
#include <utility>

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/settings.h"

namespace chimewood::desktop {
namespace {

using Result = platform::WebRequest::Result;

constexpr long kConnectSeconds = 10;
// Together with the limit of one byte per second set below, this ends a transfer that has all but
// stood still for 30 seconds, long before a generous total time limit would.
constexpr long kStallSeconds = 30;
constexpr long kMaxRedirects = 5;
constexpr int kBusyWaitMs = 100;  // How soon an abandoned transfer is noticed.
// It can be long because `start` and the destructor both wake the thread.
constexpr int kIdleWaitMs = 60'000;

}  // namespace

/// One download while it is on the network.
class Downloader::Transfer {
public:
    // Curl keeps `this` as the target of the write callback, so a transfer must never move.
    // `std::list` builds it in place and leaves it there when others are erased. The strings
    // passed here may be temporaries, since curl copies them.
    Transfer(CURLM* multi, Download download) : multi_(multi), download_(std::move(download)) {
        set(CURLOPT_URL, download_.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_USERAGENT, fmt::format("Chimewood/{}", platform::settings::kAppVersion).c_str());
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(download_.timeLimit.count()));
        set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Dropping a transfer must not wait for its name lookup.
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi_, easy_);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // Curl wants the easy handle taken out of the multi handle before it is cleaned up.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }

    bool owns(const CURL* easy) const { return easy == easy_; }
    // Whoever asked holds the other end of `wantedBy`; letting go of it is the way to cancel.
    bool abandoned() const { return download_.wantedBy.expired(); }

    void finish(CURLcode code) { download_.onDone(outcome(code)); }

private:
    template <typename Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy_, option, value);
    }

    static std::size_t receive(char* bytes, std::size_t /*size*/, std::size_t count, void* transfer) {
        // Any return value other than `count` makes curl end the transfer with
        // `CURLE_WRITE_ERROR`, which `outcome` reports as an answer that is too large.
        return static_cast<Transfer*>(transfer)->append({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
    }

    bool append(std::string_view bytes) {
        // Tested before the bytes are added, so the body never grows past the limit, even when the
        // server announces no length.
        if (body_.size() + bytes.size() > download_.maxBytes) return false;
        body_ += bytes;
        curl_off_t total = 0;
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // The length is -1 when the server does not give one, and then there is no progress. The
        // body of an error page does not count either. With 25 of 100 bytes here, the callback
        // gets 0.25.
        if (download_.onProgress && total > 0 && succeeding()) {
            download_.onProgress(static_cast<float>(body_.size()) / static_cast<float>(total));
        }
        return true;
    }

    long status() const {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    // Integer division keeps the first digit: 206 gives 2 and passes, 404 gives 4 and does not.
    bool succeeding() const { return status() / 100 == 2; }

    platform::WebRequest outcome(CURLcode code) {
        if (code == CURLE_WRITE_ERROR) return {Result::ConnectionError, "The answer is too large"};
        if (code != CURLE_OK) return {Result::ConnectionError, curl_easy_strerror(code)};
        // Curl counts a 404 as a completed transfer, so the status has to be tested separately.
        if (!succeeding()) return {Result::ProtocolError, fmt::format("HTTP {}", status())};
        return {.result = Result::Success, .body = std::move(body_)};
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    Download download_;
    std::string body_;
};

Downloader::Downloader() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

Downloader::~Downloader() {
    // The order matters: the flag first, so that the woken thread sees it; then the join, which
    // also destroys the transfers that `run` holds; and only then the multi handle they were
    // attached to.
    stopping_ = true;
    curl_multi_wakeup(multi_);
    if (thread_.joinable()) thread_.join();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void Downloader::start(Download download) {
    {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(download));
    }
    // The lock covers only the waiting list and not `thread_`, so calls to `start` must not
    // overlap.
    if (!thread_.joinable()) thread_ = std::thread(&Downloader::run, this);
    curl_multi_wakeup(multi_);
}

void Downloader::run() {
    std::list<Transfer> transfers;
    while (!stopping_) {
        std::unique_lock lock(mutex_);
        // Taking the whole list keeps the lock short, and callbacks later run without it, so they
        // may call for the lock themselves.
        std::list<Download> fresh = std::exchange(waiting_, {});
        lock.unlock();
        for (Download& download : fresh) {
            // Tested when the thread picks the download up, not when it was asked for.
            if (offline_) {
                download.onDone({Result::ConnectionError, "The network is off"});
            } else {
                transfers.emplace_back(multi_, std::move(download));
            }
        }
        transfers.remove_if([](const Transfer& transfer) { return transfer.abandoned(); });

        int count = 0;
        curl_multi_perform(multi_, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
            const auto ended = std::ranges::find_if(transfers, [&](auto& t) { return t.owns(message->easy_handle); });
            // The message belongs to curl and is not valid once its handle is removed, so the
            // result is used before the erase.
            ended->finish(message->data.result);
            transfers.erase(ended);
        }
        // Nothing wakes the thread when a `wantedBy` expires, so with transfers under way it looks
        // again at least every 100 ms.
        curl_multi_poll(multi_, nullptr, 0, transfers.empty() ? kIdleWaitMs : kBusyWaitMs, nullptr);
    }
}

}  // namespace chimewood::desktop
