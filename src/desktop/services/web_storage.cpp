/*
 * Works out where a bucket's file is served and passes the address, or the reason there is none,
 * to the callback through the mailbox.
 */
#include "desktop/services/web_storage.h"

#include "desktop/services/addresses.h"

namespace chimewood::desktop {

void WebStorage::findDownloadAddress(const platform::StorageReference& file,
                                     std::function<void(const platform::DownloadAddress&)> done) {
    // The address is worked out before posting, so the posted call needs neither `file` nor this
    // object.
    mailbox_.post([done = std::move(done), address = addressOf(file)] { done(address); });
}

platform::DownloadAddress WebStorage::addressOf(const platform::StorageReference& file) const {
    if (endpoint_.empty()) return {.error = "No storage service is configured"};
    if (!hasScheme(file.bucket, {"bucket"})) return {.error = "Not a bucket address: " + file.bucket};
    if (file.path.empty()) return {.error = "No file is named"};

    const std::string name = file.bucket.substr(std::string_view("bucket://").size());
    return {.url = joinUrl(joinUrl(endpoint_, name), file.path)};
}

}  // namespace chimewood::desktop
