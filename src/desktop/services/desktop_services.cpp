/*
 * Builds the desktop services around one shared mailbox and one downloader, then publishes
 * pointers to them in `platform::services()`. Answers gather in the mailbox until `poll` delivers
 * them on the calling thread.
 */
#include "desktop/services/desktop_services.h"

namespace chimewood::desktop {

DesktopServices::DesktopServices(const Options& options)
    : preferences_(options.dataDir / "preferences.json"),
      device_(options.dataDir, mailbox_),
      analytics_(options.dataDir / "analytics.jsonl", mailbox_),
      notifications_(options.dataDir / "notifications.json", mailbox_),
      // Each version keeps its own downloads, since its scenes name the assets of its own packs.
      packs_({.installedDir = options.installedPacksDir,
              .downloadDir = options.dataDir / "packs" / platform::settings::kAppVersion,
              .url = options.packsUrl,
              .mount = options.mountPack},
             downloader_, mailbox_),
      web_(downloader_, mailbox_),
      storage_(options.publisher.storageEndpoint, mailbox_),
      samples_(mailbox_),
      ads_(options.ads, mailbox_) {
    // The table points at members of this object, so it is valid only while the object lives and
    // stays at its address.
    platform::services() = {.ads = &ads_,
                            .analytics = &analytics_,
                            .device = &device_,
                            .notifications = &notifications_,
                            .packs = &packs_,
                            .preferences = &preferences_,
                            .storage = &storage_,
                            .web = &web_};
    // The sample catalogue takes the place of both storage and web, so the two never answer from
    // different sources.
    if (!options.publisher.isConfigured) {
        platform::services().storage = &samples_;
        platform::services().web = &samples_;
    }
}

DesktopServices::~DesktopServices() {
    // This runs before the members are destroyed, so the table never points at a dead service.
    platform::services() = {};
}

void DesktopServices::poll() {
    mailbox_.deliver();
}

void DesktopServices::forceNetwork(bool reachable) {
    // All three must agree: the device reports the state, while the downloader and the samples act
    // on it. Transfers that are already running go on.
    device_.forceNetwork(reachable);
    downloader_.setOffline(!reachable);
    samples_.setOffline(!reachable);
}

}  // namespace chimewood::desktop
