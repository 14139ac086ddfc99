#pragma once

#include "desktop/services/mailbox.h"
#include "platform/ads.h"

namespace chimewood::desktop {

enum class AdMode {
    House,    ///< As shipped.
    Instant,  ///< Full-screen ads close by themselves at once, and their rewards are earned.
    None,     ///< Every load fails.
};

/// Ads for the app's own activities, in every format. They need no network and earn no money.
class HouseAds final : public platform::Ads {
public:
    HouseAds(AdMode mode, Mailbox& mailbox) : mode_(mode), mailbox_(mailbox) {}

    /// Holds for the loads that follow.
    void setMode(AdMode mode) { mode_ = mode; }

    void initialize(std::function<void(const std::vector<platform::AdAdapter>&)> done) override;
    /// The cards suit every audience, so there is nothing to configure.
    void configure(const platform::AdConfiguration& /*configuration*/) override {}
    int safeWidth() const override;

    std::unique_ptr<platform::BannerView> createBannerView(const std::string& unitId, platform::AdSize size,
                                                           platform::AdPosition position) override;
    void loadNativeOverlay(const std::string& unitId, const platform::AdRequest& request,
                           const platform::NativeAdOptions& options,
                           platform::AdLoadHandler<platform::NativeOverlayAd> done) override;
    void loadFullScreen(platform::AdFormat format, const std::string& unitId, const platform::AdRequest& request,
                        platform::AdLoadHandler<platform::FullScreenAd> done) override;

private:
    AdMode mode_;
    Mailbox& mailbox_;
    /// Counts the ads made, so that each shows the next activity.
    int made_ = 0;
};

}  // namespace chimewood::desktop
