/*
 * Hands out a request at once and fills it in later, when the downloader's outcome or a refusal
 * comes through the mailbox.
 */
#include "desktop/services/web_client.h"

#include "desktop/services/addresses.h"
#include "engine/log.h"

namespace chimewood::desktop {

using platform::WebRequest;

std::shared_ptr<const WebRequest> WebClient::get(const std::string& url) {
    auto request = std::make_shared<WebRequest>();
    // The answer holds the request weakly, so one that the caller has dropped is not kept alive
    // and its outcome is discarded.
    const auto answer = [&mailbox = mailbox_, held = std::weak_ptr(request)](WebRequest outcome) {
        mailbox.post([held, outcome = std::move(outcome)]() mutable {
            if (const auto request = held.lock()) *request = std::move(outcome);
        });
    };

    const std::string address = isBareHost(url) ? "http://" + url : url;
    if (hasScheme(address, {"http", "https"})) {
        downloader_.start({.url = address,
                           .maxBytes = limits_.maxBytes,
                           .timeLimit = limits_.time,
                           .wantedBy = request,
                           .onDone = answer});
    } else {
        log::error("Refused to fetch {:?}: not a web address", url);
        // A refusal takes the same way as a download's outcome, so callers need no second path for
        // it.
        answer({WebRequest::Result::ConnectionError, "Not a web address"});
    }
    return request;
}

}  // namespace chimewood::desktop
