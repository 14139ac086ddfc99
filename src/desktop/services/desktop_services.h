#pragma once

#include "desktop/ads/house_ads.h"
#include "desktop/services/analytics_file.h"
#include "desktop/services/desktop_device.h"
#include "desktop/services/notification_file.h"
#include "desktop/services/pack_store.h"
#include "desktop/services/preference_file.h"
#include "desktop/services/sample_catalogue.h"
#include "desktop/services/web_client.h"
#include "desktop/services/web_storage.h"
#include "platform/services.h"

namespace chimewood::desktop {

/// Who is asked for the catalogue of other apps.
struct Publisher {
    /// Unless there is a bucket or a server to ask, the sample catalogue answers.
    bool isConfigured = *platform::settings::kStorageBucket != '\0' || *platform::settings::kServerUrl != '\0';
    std::string storageEndpoint = platform::settings::kStorageEndpoint;
};

/// The desktop form of every service. They are `platform::services()` for as long as this object lives.
class DesktopServices {
public:
    struct Options {
        std::filesystem::path dataDir;
        std::filesystem::path installedPacksDir;
        std::string packsUrl = platform::settings::kPacksUrl;
        Publisher publisher;
        AdMode ads = AdMode::House;

        /// See `PackStore::Options::mount`.
        std::function<void(const std::filesystem::path&)> mountPack;
    };

    explicit DesktopServices(const Options& options);
    ~DesktopServices();

    /// Delivers the services' answers. The app calls it at the start of each frame.
    void poll();

    /// Makes the network reachable or not, whatever the machine says. Without it, no transfer starts.
    void forceNetwork(bool reachable);

    DesktopDevice& device() { return device_; }
    HouseAds& ads() { return ads_; }
    AnalyticsFile& analytics() { return analytics_; }

private:
    Mailbox mailbox_;
    Downloader downloader_;  // After the mailbox, which its thread posts to until it has stopped.
    PreferenceFile preferences_;
    DesktopDevice device_;
    AnalyticsFile analytics_;
    NotificationFile notifications_;
    PackStore packs_;
    WebClient web_;
    WebStorage storage_;
    SampleCatalogue samples_;
    HouseAds ads_;
};

}  // namespace chimewood::desktop
