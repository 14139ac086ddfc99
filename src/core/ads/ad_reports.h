#pragma once

#include <string>
#include <string_view>

#include "platform/ads.h"

/// The ads service's analytics vocabulary. The names are irregular, and reports elsewhere rely on each as it is.
namespace chimewood::ad_reports {

struct Event {
    std::string_view name;
    std::string_view parameter;
};

/// The events of one format. Those that it never sends are empty.
struct Format {
    std::string_view subject;  ///< What the log calls an ad of this format.
    /// What the log calls one that has closed, where that is not `subject`.
    std::string_view closedSubject;
    /// Whether one that opens sets `GoogleAds::isInterRewardAdOpen`, which holds back the app-open ad.
    bool marksInterRewardAdOpen = false;
    Event request, loaded, loadFailed, paid, impression, clicked, opened, closed, failedToOpen, shown, refused;
};

extern const Format kBanner;
extern const Format kRectangle;
extern const Format kInterstitial;
extern const Format kRewarded;
extern const Format kAppOpen;
extern const Format kNative;
extern const Format kNativeOfLanguageScreen;

inline constexpr Event kInterstitialWait{"Admob_InterAdWaitTimer", "InterstitialAdWaitTimer"};
inline constexpr Event kRewardEarned{"Admob_RewardAdEarned", "RewardAdEarned"};

void send(const Event& event, const std::string& value = "Success");

/// Writes the log line and sends the event for something that an ad has told.
void report(const Format& format, const platform::AdEvent& event);

}  // namespace chimewood::ad_reports
