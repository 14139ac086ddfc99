#pragma once

#include <filesystem>
#include <set>

#include "desktop/services/downloader.h"
#include "desktop/services/mailbox.h"
#include "platform/packs.h"

namespace chimewood::desktop {

/// Content packs as zip files, each named after its pack.
class PackStore final : public platform::Packs {
public:
    struct Options {
        std::filesystem::path installedDir;  ///< The packs that came with the app.
        std::filesystem::path downloadDir;
        std::string url;  ///< The folder on the web that has the others. Empty when there is none.

        /// Makes the assets in a pack usable, or throws. It is called once for each, on the main thread.
        std::function<void(const std::filesystem::path&)> mount;
    };

    PackStore(Options options, Downloader& downloader, Mailbox& mailbox)
        : options_(std::move(options)), downloader_(downloader), mailbox_(mailbox) {}

    std::shared_ptr<const platform::PackRequest> request(const std::string& name) override;

private:
    void download(const std::string& fileName, const std::weak_ptr<platform::PackRequest>& request);
    platform::PackRequest mount(const std::filesystem::path& file);

    Options options_;
    Downloader& downloader_;
    Mailbox& mailbox_;
    std::set<std::filesystem::path> mounted_;
};

}  // namespace chimewood::desktop
