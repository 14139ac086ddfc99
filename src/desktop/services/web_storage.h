#pragma once

#include "desktop/services/mailbox.h"
#include "platform/storage.h"

namespace chimewood::desktop {

/// Storage that is served over the web: the file PATH of "bucket://NAME/" is at ENDPOINT/NAME/PATH.
class WebStorage final : public platform::Storage {
public:
    WebStorage(std::string endpoint, Mailbox& mailbox) : endpoint_(std::move(endpoint)), mailbox_(mailbox) {}

    void findDownloadAddress(const platform::StorageReference& file,
                             std::function<void(const platform::DownloadAddress&)> done) override;

private:
    platform::DownloadAddress addressOf(const platform::StorageReference& file) const;

    std::string endpoint_;
    Mailbox& mailbox_;
};

}  // namespace chimewood::desktop
