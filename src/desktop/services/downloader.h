#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/web.h"

namespace chimewood::desktop {

struct Download {
    std::string url;
    std::size_t maxBytes = 0;
    std::chrono::milliseconds timeLimit{};

    /// The download is dropped, without a word, once this has expired.
    std::weak_ptr<const void> wantedBy;

    /// Both run on the downloader's thread. Progress goes from 0 to 1 and may be left empty.
    std::function<void(float)> onProgress;
    std::function<void(platform::WebRequest)> onDone;
};

/// Runs all the app's http and https transfers side by side on one thread. Destroying it drops them at once.
class Downloader {
public:
    Downloader();
    ~Downloader();

    void start(Download download);

    /// While offline, every new download fails as it would with the cable pulled.
    void setOffline(bool offline) { offline_ = offline; }

private:
    class Transfer;

    void run();

    void* multi_;
    std::atomic<bool> offline_ = false;
    std::atomic<bool> stopping_ = false;
    std::mutex mutex_;
    std::list<Download> waiting_;
    std::thread thread_;  ///< Started by the first download: most runs have none.
};

}  // namespace chimewood::desktop
