/*
 * Stands in for the platform's ads, analytics, device and notifications with objects that a test
 * works by hand. Calls from the code under test are noted in plain fields, and callbacks are
 * parked there until the test invokes them. An ad object and ScriptedAds share one AdScript for
 * the format, so a test can watch and prompt an ad without holding it. For native and full-screen
 * ads the order is load, then answer, then send; a banner exists as soon as it is created and
 * needs no answer.
 */
#pragma once

#include <map>
#include <vector>

#include "platform/services.h"

/// Services that do nothing by themselves: they note what they are asked, and the test gives the answers.
namespace chimewood::test {

/// What a scripted ad is like whatever its format. The test reads its fields and sends its events.
struct AdScript {
    platform::AdSize size;
    std::vector<std::string> keywords;
    bool visible = false;
    std::function<void(const platform::AdReward&)> reward;
    /// Empty once the ad has been destroyed.
    std::function<void(const platform::AdEvent&)> send;
};

// Ties a live ad to its script for as long as the ad lives. The script belongs to ScriptedAds and
// must outlast the ad, which writes to it once more on destruction.
template <class Format>
class ScriptedAd : public Format {
public:
    explicit ScriptedAd(AdScript& script) : script_(script) {
        script_.send = [this](const platform::AdEvent& event) { this->emit(event); };
    }
    // Resets the whole script, not just the sender that captured this ad. Size, keywords and
    // visibility fall back to their defaults too, so a test has to read them while the ad is
    // alive.
    ~ScriptedAd() override { script_ = {}; }
    std::string responseInfo() const override { return "scripted"; }

protected:
    AdScript& script_;
};

template <class Format>
struct ScriptedStaticAd : ScriptedAd<Format> {
    using ScriptedAd<Format>::ScriptedAd;
    void show() override { this->script_.visible = true; }
    void hide() override { this->script_.visible = false; }
};

struct ScriptedBanner : ScriptedStaticAd<platform::BannerView> {
    using ScriptedStaticAd::ScriptedStaticAd;
    // Goes on show at once, without waiting for an outcome. Whatever the listener is to hear about
    // the load has to come from the test through send.
    void load(const platform::AdRequest& request) override {
        script_.keywords = request.keywords;
        show();
    }
    platform::AdSize sizeInPixels() const override { return script_.size; }
};

struct ScriptedNative : ScriptedStaticAd<platform::NativeOverlayAd> {
    using ScriptedStaticAd::ScriptedStaticAd;
    void render(const std::string&, platform::AdSize pixels, platform::AdPosition) override {
        script_.size = pixels;
        show();
    }
};

struct ScriptedFullScreen : ScriptedAd<platform::FullScreenAd> {
    using ScriptedAd::ScriptedAd;
    // Nothing here turns visible off again except the destruction of the ad, so an ad that has
    // been shown refuses a second showing and a new one must be loaded.
    bool canShow() const override { return !script_.visible; }
    void show(std::function<void(const platform::AdReward&)> onReward) override {
        script_.visible = true;
        // Kept for the test to call, which decides whether and when the user has earned the
        // reward.
        script_.reward = std::move(onReward);
    }
};

struct ScriptedAds : platform::Ads {
    using Format = platform::AdFormat;
    using Failure = std::optional<platform::AdError>;

    std::function<void(const std::vector<platform::AdAdapter>&)> finishInitializing;
    // A map leaves its entries in place when others are added. The ads depend on that, since they
    // hold references to their entries.
    std::map<Format, AdScript> ads;
    /// The unit of every load, in order.
    std::vector<std::string> requests;
    // The handler to call for a load under way, by format. answer empties the slot before it calls
    // the handler, so a handler that starts another load of that format can park its own here
    // without losing it. Answering with nothing pending throws, as calling an empty std::function
    // does.
    std::map<Format, std::function<void(Failure)>> pending;
    std::optional<platform::AdConfiguration> configuration;

    /// Ends the load of that format which is under way.
    void answer(Format format, Failure failure = {}) { std::exchange(pending[format], {})(std::move(failure)); }
    // Calls a copy, because a listener may destroy the ad in response, which clears the stored
    // function while it is still running.
    void send(Format format, const platform::AdEvent& event) { std::function(ads[format].send).operator()(event); }

    void initialize(decltype(finishInitializing) done) override { finishInitializing = std::move(done); }
    void configure(const platform::AdConfiguration& applied) override { configuration = applied; }
    int safeWidth() const override { return 411; }

    std::unique_ptr<platform::BannerView> createBannerView(const std::string& unit, platform::AdSize size,
                                                           platform::AdPosition) override {
        requests.push_back(unit);
        // A banner view comes in two formats told apart by size alone: the medium rectangle gets
        // its own script, and any other size shares the one for Banner.
        AdScript& script = ads[size == platform::kMediumRectangle ? Format::Rectangle : Format::Banner];
        script.size = size;
        return std::make_unique<ScriptedBanner>(script);
    }
    void loadNativeOverlay(const std::string& unit, const platform::AdRequest& request,
                           const platform::NativeAdOptions&,
                           platform::AdLoadHandler<platform::NativeOverlayAd> done) override {
        expect<ScriptedNative>(Format::NativeOverlay, unit, request, std::move(done));
    }
    void loadFullScreen(Format format, const std::string& unit, const platform::AdRequest& request,
                        platform::AdLoadHandler<platform::FullScreenAd> done) override {
        expect<ScriptedFullScreen>(format, unit, request, std::move(done));
    }

private:
    // The common path of both loads. The request is noted now, so a test can read its keywords
    // before it answers, but the ad is built inside the answer. On failure the handler gets a null
    // ad together with the error; otherwise it gets an ad and no error.
    template <class Made, class Handler>
    void expect(Format format, const std::string& unit, const platform::AdRequest& request, Handler done) {
        requests.push_back(unit);
        ads[format].keywords = request.keywords;
        pending[format] = [this, format, done](const Failure& failure) {
            done({failure ? nullptr : std::make_unique<Made>(ads[format]), failure});
        };
    }
};

struct ScriptedAnalytics : platform::Analytics {
    std::function<void(const Dependencies&)> finishCheck;
    /// Each as "event parameter=value", or as "view scene".
    std::vector<std::string> events;

    // Hands over the events and starts afresh, so a test compares just what has happened since the
    // last take.
    std::vector<std::string> take() { return std::exchange(events, {}); }

    void checkDependencies(decltype(finishCheck) done) override { finishCheck = std::move(done); }
    void setCollectionEnabled(bool) override {}
    void logEvent(const std::string& event, const std::string& parameter, const std::string& value) override {
        events.push_back(event + ' ' + parameter + '=' + value);
    }
    void logScreenView(const std::string& name, const std::string&) override { events.push_back("view " + name); }
};

struct ScriptedDevice : platform::Device {
    bool editor = false;
    // The answer for any system constant, whatever names are asked for.
    int level = 33;
    float dpi = 160;
    // Starts at the clock's epoch and stands still until the test moves it.
    std::chrono::system_clock::time_point clock;
    std::function<void(platform::AppState)> changeState;

    bool isEditor() const override { return editor; }
    int systemConstant(std::string_view, std::string_view) const override { return level; }
    std::chrono::system_clock::time_point now() const override { return clock; }
    float screenDpi() const override { return dpi; }
    platform::Reachability reachability() const override { return platform::Reachability::LocalAreaNetwork; }
    bool backKeyDown() const override { return false; }
    void setAppStateListener(decltype(changeState) listener) override { changeState = std::move(listener); }
    void openLink(const std::string&) override {}
    bool saveFile(const std::string&, std::string_view) override { return true; }
};

struct ScriptedNotifications : platform::Notifications {
    // Requesting permission or calling the answer does not change this. A test that grants
    // permission sets it as well if later checks are to see it.
    bool permitted = false;
    bool opened = false;
    std::function<void(platform::PermissionAnswer)> answer;
    std::vector<platform::Notification> scheduled;

    bool hasPermission(const std::string&) const override { return permitted; }
    void requestPermission(const std::string&, decltype(answer) done) override { answer = std::move(done); }
    void registerChannel(const platform::NotificationChannel&) override {}
    void schedule(const platform::Notification& one, const std::string&) override { scheduled.push_back(one); }
    // Empties the list, so that scheduled holds what is still due and not all that was ever asked
    // for.
    void cancelAll() override { scheduled.clear(); }
    bool openedTheApp() const override { return opened; }
};

}  // namespace chimewood::test
