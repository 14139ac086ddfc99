#pragma once

#include "desktop/services/downloader.h"
#include "desktop/services/mailbox.h"
#include "platform/web.h"

namespace chimewood::desktop {

/// What the web client spends on one request before it reports a connection error.
struct WebLimits {
    std::size_t maxBytes = 4 << 20;
    std::chrono::milliseconds time = std::chrono::seconds(20);
};

class WebClient final : public platform::Web {
public:
    WebClient(Downloader& downloader, Mailbox& mailbox, WebLimits limits = {})
        : downloader_(downloader), mailbox_(mailbox), limits_(limits) {}

    std::shared_ptr<const platform::WebRequest> get(const std::string& url) override;

private:
    Downloader& downloader_;
    Mailbox& mailbox_;
    WebLimits limits_;
};

}  // namespace chimewood::desktop
