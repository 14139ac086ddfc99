/*
 * Builds every ad from an Order: the mode, the mailbox and the design of its card. HouseAds fills
 * in the order and either returns a banner at once or answers a load through the mailbox. From
 * then on an ad reacts to calls by posting actions to the mailbox, so listeners hear of events
 * from there and not from inside the call that caused them. Banners and native ads keep one card
 * that is switched on and off, while full-screen ads compete for a single shared place and pause
 * time while they hold it.
 */
#include "desktop/ads/house_ads.h"

#include "desktop/ads/ad_card.h"

namespace chimewood::desktop {
namespace {

using namespace platform;
using Kind = AdEvent::Kind;

const AdError kNoFill{3, "No ad to show"};
const AdError kScreenTaken{1, "Another ad covers the screen"};
constexpr float kSmartBannerHeight = 0.9f;

/// A density-independent pixel is a pixel of the design canvas.
Vec2 toUnits(AdSize size) {
    return Vec2{static_cast<float>(size.width), static_cast<float>(size.height)} / kPixelsPerUnit;
}

/// What a house ad is made from.
struct Order {
    AdMode mode;
    // Held by reference even in copies of the order, so the mailbox must outlive the ads and the
    // loads still waiting.
    Mailbox& mailbox;
    AdCard::Design design;
};

/// What the formats share. Being an entity lets an ad own the actions of its card and its pending answers.
template <class Format>
class HouseAd : public Format, public Entity {
public:
    explicit HouseAd(Order order) : order_(std::move(order)) {
        order_.design.onClick = Action(*this, [this] { post({Kind::Clicked}); });
    }
    // The card lives on the engine's overlay, so it would stay there after the ad if it were not
    // destroyed here.
    ~HouseAd() override {
        if (card_) destroy(card_->object());
    }

    std::string responseInfo() const override { return "house ad"; }

protected:
    template <class Callback>
    void later(Callback callback) {
        order_.mailbox.post(Action(*this, std::move(callback)));
    }
    void post(const AdEvent& event) {
        // The event is captured by copy, since callers pass temporaries that are gone when the
        // action runs.
        later([this, event] { this->emit(event); });
    }
    void postImpression() {
        post({Kind::Impression});
        post({.kind = Kind::Paid, .currency = "USD"});
    }

    Order order_;
    Ref<AdCard> card_;
};

/// An ad whose card is on the screen while it is both ready and wanted.
template <class Format>
class HouseStaticAd : public HouseAd<Format> {
public:
    using HouseAd<Format>::HouseAd;

    void show() override { setWanted(true); }
    void hide() override { setWanted(false); }

protected:
    // A hide() that came before the card existed has only been noted in wanted_, so it is applied
    // again here, and the new card starts out inactive.
    void becomeReady() {
        this->card_ = AdCard::show(this->order_.design);
        setWanted(wanted_);
    }

private:
    void setWanted(bool wanted) {
        wanted_ = wanted;
        if (!this->card_) return;
        this->card_->object().setActive(wanted);
        // An ad that is hidden again within the frame has not been seen.
        this->later([this] {
            // wanted_ is tested first, so a hidden ad does not use up its one impression. After
            // hide() and show() in a row, the first action posts it and the second finds seen_
            // already set.
            if (wanted_ && !std::exchange(seen_, true)) this->postImpression();
        });
    }

    bool wanted_ = true;
    bool seen_ = false;
};

class HouseBanner final : public HouseStaticAd<BannerView> {
public:
    using HouseStaticAd::HouseStaticAd;

    void load(const AdRequest& /*request*/) override {
        if (order_.mode == AdMode::None) return post({Kind::FailedToLoad, kNoFill});
        later([this] {
            becomeReady();
            // Raised after the card is made, so that a listener can already ask for the size.
            emit({Kind::Loaded});
        });
    }

    AdSize sizeInPixels() const override {
        // Zero by zero until there is a card. A box 3 units wide at 120 screen pixels per unit
        // gives 360.
        const Vec2 pixels = (card_ ? card_->box().size() : Vec2{}) * camera::pixelsPerUnit();
        return {static_cast<int>(std::lround(pixels.x)), static_cast<int>(std::lround(pixels.y))};
    }
};

class HouseNative final : public HouseStaticAd<NativeOverlayAd> {
public:
    using HouseStaticAd::HouseStaticAd;

    void render(const std::string& /*templateId*/, AdSize pixels, AdPosition position) override {
        // The screen's size includes any bars around the view, which the card keeps out of.
        const Vec2 asked = toUnits(pixels) * kPixelsPerUnit;
        // The share of the screen asked for becomes the same share of the view: 540 of 1080 pixels
        // across gives half the view's width.
        order_.design.size = camera::view().size() * Vec2{asked.x / screen::size().x, asked.y / screen::size().y};
        order_.design.position = position;
        becomeReady();
    }
};

class HouseFullScreen final : public HouseAd<FullScreenAd> {
public:
    using HouseAd::HouseAd;
    // Without this, onScreen would point to a dead ad and time would stay paused.
    ~HouseFullScreen() override { leaveScreen(); }

    bool canShow() const override { return !shown_; }

    void show(std::function<void(const AdReward&)> onReward) override {
        // Set before the card opens, so canShow() turns false at once, and stays false even if
        // opening fails.
        shown_ = true;
        if (order_.design.format == AdFormat::Rewarded) onReward_ = std::move(onReward);
        later([this] { open(); });
    }

private:
    void open() {
        if (onScreen) return emit({Kind::FailedToOpen, kScreenTaken});
        post({Kind::Opened});
        postImpression();
        // This path never takes the screen or pauses time, so leaveScreen() inside close() does
        // nothing.
        if (order_.mode == AdMode::Instant) {
            earn();
            return close();
        }

        // Measured on opening, since the view may have changed after the load.
        order_.design.size = camera::view().size();
        order_.design.onClose = Action(*this, [this] { close(); });
        card_ = AdCard::show(order_.design);
        card_->callAfter("earn", AdCard::kSecondsToEarn, [this] { earn(); });
        onScreen = this;
        time::pause();
    }

    void earn() {
        // Only a rewarded ad has kept a callback. It is taken out before it is called, so
        // onReward_ is already empty while it runs.
        if (onReward_) later([this] { std::exchange(onReward_, {})({"reward", 1}); });
    }

    void close() {
        // The screen is given up before Closed is posted, so time runs again by the time listeners
        // hear of it.
        leaveScreen();
        post({Kind::Closed});
    }

    void leaveScreen() {
        // Only the ad that holds the screen may resume time, which matches each pause with one
        // resume however often this is called.
        if (onScreen != this) return;
        onScreen = nullptr;
        if (card_) destroy(card_->object());
        time::resume();
    }

    static inline const HouseFullScreen* onScreen = nullptr;
    bool shown_ = false;
    std::function<void(const AdReward&)> onReward_;
};

template <class Made, class Format>
void answerLoad(const Order& order, AdLoadHandler<Format> done) {
    // The order is copied, so a later setMode() does not change an answer that is on its way. The
    // ad itself is made only when the answer is delivered.
    order.mailbox.post([order, done = std::move(done)] {
        done(order.mode == AdMode::None ? AdLoad<Format>{.error = kNoFill}
                                        : AdLoad<Format>{std::make_unique<Made>(order)});
    });
}

}  // namespace

void HouseAds::initialize(std::function<void(const std::vector<AdAdapter>&)> done) {
    mailbox_.post([done = std::move(done)] { done({{"House", true}}); });
}

int HouseAds::safeWidth() const {
    // The reverse of toUnits(), so a banner of this width spans the whole view.
    return static_cast<int>(std::lround(camera::view().size().x * kPixelsPerUnit));
}

std::unique_ptr<BannerView> HouseAds::createBannerView(const std::string& /*unitId*/, AdSize size,
                                                       AdPosition position) {
    // A smart banner takes its width from the view as it is now. The subject is counted here,
    // whether or not the load succeeds.
    const AdCard::Design design{
        .format = size == kMediumRectangle ? AdFormat::Rectangle : AdFormat::Banner,
        .subject = made_++,
        .position = position,
        .size = size == kSmartBanner ? Vec2{camera::view().size().x, kSmartBannerHeight} : toUnits(size),
    };
    return std::make_unique<HouseBanner>(Order{mode_, mailbox_, design});
}

void HouseAds::loadNativeOverlay(const std::string& /*unitId*/, const AdRequest& /*request*/,
                                 const NativeAdOptions& /*options*/, AdLoadHandler<NativeOverlayAd> done) {
    answerLoad<HouseNative>({mode_, mailbox_, {AdFormat::NativeOverlay, made_++}}, std::move(done));
}

void HouseAds::loadFullScreen(AdFormat format, const std::string& /*unitId*/, const AdRequest& /*request*/,
                              AdLoadHandler<FullScreenAd> done) {
    // The design has no size yet, because open() sets it.
    answerLoad<HouseFullScreen>({mode_, mailbox_, {format, made_++}}, std::move(done));
}

}  // namespace chimewood::desktop
