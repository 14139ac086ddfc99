#pragma once

#include "desktop/services/mailbox.h"
#include "platform/storage.h"
#include "platform/web.h"

namespace chimewood::desktop {

/// Stands in for the web and for storage while no publisher is configured. It answers the probe, the two files and the
/// icons from the samples in the base pack, and sends nothing anywhere.
class SampleCatalogue final : public platform::Web, public platform::Storage {
public:
    explicit SampleCatalogue(Mailbox& mailbox) : mailbox_(mailbox) {}

    std::shared_ptr<const platform::WebRequest> get(const std::string& url) override;
    void findDownloadAddress(const platform::StorageReference& file,
                             std::function<void(const platform::DownloadAddress&)> done) override;

    /// While offline, every request fails as a real one would.
    void setOffline(bool offline) { offline_ = offline; }

private:
    Mailbox& mailbox_;
    bool offline_ = false;
};

}  // namespace chimewood::desktop
