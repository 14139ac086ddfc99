// The ads that stay beside the game: the banner, the rectangle and the native overlay.

#include "core/ads/ad_reports.h"
#include "core/ads/google_ads.h"
#include "core/data_manager.h"
#include "core/while_alive.h"
#include "engine/engine.h"

namespace chimewood {
namespace {

using enum GoogleAds::StaticAdType;

// Used for the height of an adaptive banner only; the smart banner brings its own size.
constexpr float kBannerShareOfHeight = 0.11f;
constexpr float kNativeShareOfWidth = 0.4f;
/// The density at which a pixel is a density-independent pixel.
constexpr float kBaseDpi = 160;

// Attaches the listener before it starts the load, so that no event of the load can be missed. The
// listener keeps references to both arguments, so `reports` has to live at least as long as the
// view does.
void loadInto(platform::BannerView& view, const char* keyword, const ad_reports::Format& reports) {
    log::info("Loading banner ad.");
    view.setListener([&view, &reports](const platform::AdEvent& event) {
        if (event.kind == platform::AdEvent::Kind::Loaded) {
            log::info("Banner view loaded an ad with response : {}", view.responseInfo());
            log::info("Ad Height: {0}, width: {1}", view.sizeInPixels().height, view.sizeInPixels().width);
        }
        ad_reports::report(reports, event);
    });
    view.load({{keyword}});
}

}  // namespace

// The order of the tests is the order of priority. With `isExitPopOpen` and `isNativeAdShown` both
// true, the answer is RECT_BANNER; an open more-apps screen overrules both and leaves no ad. The
// normal banner is the fallback when no flag is set.
GoogleAds::StaticAdType GoogleAds::checkStaticAdToShow() const {
    const DataManager& data = DataManager::instance;
    if (data.isMoreAppOpen) return NONE;
    if (data.isExitPopOpen || data.isAppreciationPopOpen || data.isRectAdShown) return RECT_BANNER;
    return data.isNativeAdShown ? NATIVE_AD : NORMAL_BANNER;
}

void GoogleAds::showStaticAd() {
    // The exchange stores the new choice and hands back the one before it, so `lastStaticAd` names
    // the ad that `hideStaticAd` must take away. Going from a banner to a rectangle leaves
    // NORMAL_BANNER in `lastStaticAd` and RECT_BANNER in `CurrentStaticAd`.
    lastStaticAd = std::exchange(CurrentStaticAd, checkStaticAdToShow());
    if (CurrentStaticAd == lastStaticAd) return;

    // Hiding has to come before showing: after NONE it hides all three kinds, which would include
    // an ad that had just been shown.
    hideStaticAd();
    switch (CurrentStaticAd) {
        case NONE: break;
        case NORMAL_BANNER:
            LoadBannerAd();
            log::info("show static banner ad");
            break;
        case RECT_BANNER:
            LoadRectAd();
            log::info("show static Rect banner ad");
            break;
        case NATIVE_AD:
            ShowNativeOverlayAd();
            log::info("show static Native banner ad");
            break;
    }
}

void GoogleAds::hideStaticAd() {
    switch (lastStaticAd) {
        // With no previous ad on record, every kind is hidden, in case one was shown without going
        // through `showStaticAd`.
        case NONE: hideAllStaticAd(); break;
        case NORMAL_BANNER:
            DestroyBannerAd();
            log::info("hide static banner ad");
            break;
        case RECT_BANNER:
            DestroyRectAd();
            log::info("hide static Rect banner ad");
            break;
        case NATIVE_AD:
            HidNativeOverlayAd();
            log::info("hide static Native banner ad");
            break;
    }
}

void GoogleAds::hideAllStaticAd() {
    DestroyBannerAd();
    DestroyRectAd();
    HidNativeOverlayAd();
    log::info("hide All static ads");
}

void GoogleAds::LoadBannerAd() {
    // Already set when `showStaticAd` calls, but a direct call needs it to keep the record in step
    // with the screen.
    CurrentStaticAd = NORMAL_BANNER;
    // A view is created and loaded once. Later calls only show it again, and so report no new
    // request.
    if (_bannerView) return _bannerView->show();
    CreateBannerView();
    loadInto(*_bannerView, "kestro-admob-Banner", ad_reports::kBanner);
    ad_reports::send(ad_reports::kBanner.request);
}

void GoogleAds::CreateBannerView() {
    log::info("Creating banner view");
    const platform::Services& services = platform::services();
    platform::AdSize size = platform::kSmartBanner;
    if (GameAdsIDs::isAdaptiveBanner) {
        // Turns a share of the screen's pixels into density-independent pixels. A screen 1000
        // pixels high at 320 dpi gives 1000 * 0.11 = 110 pixels, then 110 / 320 * 160 = 55. The
        // cast below drops any fraction.
        const float height = screen::size().y * kBannerShareOfHeight / services.device->screenDpi() * kBaseDpi;
        size = {services.ads->safeWidth(), static_cast<int>(height)};
    }
    _bannerView = services.ads->createBannerView(_adBannerUnitId, size, GameAdsIDs::bannerAdPosition);
}

// Only hides the view. It stays in `_bannerView`, which lets the next `LoadBannerAd` show it
// without another load.
void GoogleAds::DestroyBannerAd() {
    if (_bannerView) _bannerView->hide();
}

void GoogleAds::LoadRectAd() {
    CurrentStaticAd = RECT_BANNER;
    // As with the banner, an existing view is reused, since `DestroyRectAd` hides it without
    // releasing it.
    if (_RectView) return _RectView->show();
    CreateRectView();
    loadInto(*_RectView, "kestro-admob-BannerRect", ad_reports::kRectangle);
}

void GoogleAds::CreateRectView() {
    log::info("Creating banner view");
    _RectView = platform::services().ads->createBannerView(_adRectUnitId, platform::kMediumRectangle,
                                                           GameAdsIDs::rectAdPosition);
}

void GoogleAds::DestroyRectAd() {
    if (_RectView) _RectView->hide();
}

void GoogleAds::ShowNativeOverlayAd() {
    CurrentStaticAd = NATIVE_AD;
    if (_nativeOverlayAd) {
        log::info("Showing Native Overlay ad.");
        _nativeOverlayAd->show();
    } else {
        // No overlay has been loaded, so the request is turned into one for the rectangle and the
        // choice is made again. The nested call cannot come back here, because NATIVE_AD is chosen
        // only while `isNativeAdShown` is true. The changed flags stay, so later calls keep
        // choosing the rectangle until a flag is set otherwise.
        DataManager::instance->isNativeAdShown = false;
        DataManager::instance->isRectAdShown = true;
        showStaticAd();
    }
}

void GoogleAds::HidNativeOverlayAd() {
    if (!_nativeOverlayAd) return;
    log::info("Hiding Native Overlay ad.");
    _nativeOverlayAd->hide();
}

void GoogleAds::LoadNativeOverlayAd() {
    // The old overlay goes before the new one is requested. Until the load succeeds,
    // `ShowNativeOverlayAd` therefore falls back to the rectangle.
    if (_nativeOverlayAd) DestroyNativeOverlayAd();
    log::info("Loading native overlay ad.");
    // `nativeReports` tests the same field, which keeps the ad unit and the report format of a
    // request matched.
    const bool first = loadNativeIdNo == 0;
    log::info("{}", first ? "show load native banner ad 1st" : "show load native banner ad common");
    ad_reports::send(nativeReports().request);
    platform::services().ads->loadNativeOverlay(
        first ? _adNativeOverlayAdUnitFirstId : _adNativeOverlayAdUnitId, {},
        {.adChoicesCorner = GameAdsIDs::nativeOverlayAdAncherPosition},
        whileAlive(*this, [this](auto load) { onNativeOverlayLoaded(std::move(load)); }));
}

// An error is reported with its code. A result with neither ad nor error counts as a failure too,
// so `load.ad` is used only in the last branch, where it is known to be set.
void GoogleAds::onNativeOverlayLoaded(platform::AdLoad<platform::NativeOverlayAd> load) {
    if (load.error) {
        log::error("Native Overlay ad failed to load an ad  with error: {}", load.error->text);
        ad_reports::send(nativeReports().loadFailed, std::to_string(load.error->code));
    } else if (!load.ad) {
        log::error("Unexpected error: Native Overlay ad load event  fired with null ad and null error.");
        ad_reports::send(nativeReports().loadFailed, "Failed");
    } else {
        log::info("Native Overlay ad loaded with response : {}", load.ad->responseInfo());
        _nativeOverlayAd = std::move(load.ad);
        ad_reports::send(nativeReports().loaded);
        // The format is looked up at each event, not fixed here, so it follows the value that
        // `loadNativeIdNo` has at that moment.
        _nativeOverlayAd->setListener([this](const auto& event) { ad_reports::report(nativeReports(), event); });
        RenderNativeOverlayAd();
    }
}

void GoogleAds::RenderNativeOverlayAd() {
    log::info("Rendering Native Overlay ad.");
    const Vec2 pixels = screen::size();
    // The size is in whole pixels: on a screen of 2000 by 1000 it is 800 by 1000.
    _nativeOverlayAd->render("medium", {static_cast<int>(pixels.x * kNativeShareOfWidth), static_cast<int>(pixels.y)},
                             GameAdsIDs::nativeOverlayAdPosition);
    // Rendering only prepares the overlay. It stays out of sight until `ShowNativeOverlayAd` asks
    // for it.
    _nativeOverlayAd->hide();
}

void GoogleAds::DestroyNativeOverlayAd() {
    log::info("Destroying native overlay ad.");
    _nativeOverlayAd.reset();
}

const ad_reports::Format& GoogleAds::nativeReports() const {
    return loadNativeIdNo == 0 ? ad_reports::kNativeOfLanguageScreen : ad_reports::kNative;
}

}  // namespace chimewood
