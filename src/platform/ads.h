#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/service.h"

namespace chimewood::platform {

enum class AdFormat { Banner, Rectangle, NativeOverlay, Interstitial, Rewarded, AppOpen };
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };
enum class AdCorner { TopLeft, TopRight, BottomLeft, BottomRight };
enum class AdTag { Unspecified = -1, False = 0, True = 1 };
enum class AdRating { G, PG, T, MA };

/// What holds for every request.
struct AdConfiguration {
    AdTag childDirected = AdTag::Unspecified;
    AdTag underAgeOfConsent = AdTag::Unspecified;
    AdRating maxContentRating = AdRating::G;
    std::vector<std::string> testDeviceIds;
};

struct AdRequest {
    std::vector<std::string> keywords;
};

struct AdSize {
    int width = 0;
    int height = 0;

    bool operator==(const AdSize&) const = default;
};

/// Sizes of banner views, in density-independent pixels. A smart banner is as large as the provider sees fit.
inline constexpr AdSize kMediumRectangle{300, 250};
inline constexpr AdSize kSmartBanner{-1, -1};

struct AdError {
    int code = 0;
    std::string text;
};

struct AdReward {
    std::string type;
    int amount = 0;
};

struct AdEvent {
    /// `Loaded` and `FailedToLoad` come from banner views only: the other formats exist once they have loaded.
    enum class Kind { Loaded, FailedToLoad, Paid, Impression, Clicked, Opened, Closed, FailedToOpen };

    Kind kind;
    AdError error;            ///< Of `FailedToLoad` and `FailedToOpen`.
    std::int64_t micros = 0;  ///< Of `Paid`: millionths of a unit of `currency`.
    std::string currency;
};

/// One ad. Destroying it takes it off the screen and ends its events.
class Ad : public Service {
public:
    /// The listener may destroy the ad.
    void setListener(std::function<void(const AdEvent&)> listener) { listener_ = std::move(listener); }

    /// Who served the ad, for the log.
    virtual std::string responseInfo() const = 0;

protected:
    void emit(const AdEvent& event) const {
        if (const auto listener = listener_) listener(event);
    }

private:
    std::function<void(const AdEvent&)> listener_;
};

/// An ad that stays beside the game.
class StaticAd : public Ad {
public:
    virtual void show() = 0;
    virtual void hide() = 0;
};

/// A banner or a rectangle. Unless it has been hidden, it appears by itself when its ad has loaded.
class BannerView : public StaticAd {
public:
    virtual void load(const AdRequest& request) = 0;
    virtual AdSize sizeInPixels() const = 0;
};

struct NativeAdOptions {
    enum class MediaAspect { Any, Landscape, Portrait, Square };

    MediaAspect mediaAspect = MediaAspect::Any;
    AdCorner adChoicesCorner = AdCorner::TopRight;
};

class NativeOverlayAd : public StaticAd {
public:
    /// Lays the ad out in one of the provider's templates, with that template's text styles, and shows it.
    virtual void render(const std::string& templateId, AdSize pixels, AdPosition position) = 0;
};

/// An interstitial, rewarded or app-open ad. It can be shown once.
class FullScreenAd : public Ad {
public:
    virtual bool canShow() const = 0;

    /// A rewarded ad calls `onReward` when the viewer has earned it, before it closes.
    virtual void show(std::function<void(const AdReward&)> onReward) = 0;
};

/// The end of a load: an ad or an error. A misbehaving provider may give neither.
template <typename T>
struct AdLoad {
    std::unique_ptr<T> ad;
    std::optional<AdError> error;
};

template <typename T>
using AdLoadHandler = std::function<void(AdLoad<T>)>;

/// One of the networks behind the provider.
struct AdAdapter {
    std::string name;
    bool ready = false;
};

/// The provider of ads. It outlives the ads that it hands out.
class Ads : public Service {
public:
    virtual void initialize(std::function<void(const std::vector<AdAdapter>&)> done) = 0;
    virtual void configure(const AdConfiguration& configuration) = 0;

    /// The width that a banner may take, in density-independent pixels.
    virtual int safeWidth() const = 0;

    virtual std::unique_ptr<BannerView> createBannerView(const std::string& unitId, AdSize size,
                                                         AdPosition position) = 0;
    virtual void loadNativeOverlay(const std::string& unitId, const AdRequest& request, const NativeAdOptions& options,
                                   AdLoadHandler<NativeOverlayAd> done) = 0;
    virtual void loadFullScreen(AdFormat format, const std::string& unitId, const AdRequest& request,
                                AdLoadHandler<FullScreenAd> done) = 0;
};

}  // namespace chimewood::platform
