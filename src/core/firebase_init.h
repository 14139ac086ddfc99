#pragma once

#include <string>

#include "core/first_copy.h"
#include "platform/analytics.h"

namespace chimewood {

/// The bridge to analytics. Each later copy that wakes makes it send the screen view of the active scene.
class FirebaseInit : public FirstCopy<FirebaseInit> {
public:
    /// The scene of the last screen view.
    std::string strSceneName;
    /// The analytics service, once its start-up check has succeeded.
    platform::Analytics* app = nullptr;
    bool firebaseinitSuccess = false;
    /// Whether More opens the app's own panel (1) or the store's page (0).
    int loadNativeMoreApp = 1;

    /// An event from before the service is ready is dropped.
    void logEvent(const std::string& eventStr, const std::string& eventPara, const std::string& eventValue);
    /// Sends the screen view of the active scene.
    void firebaseLogClassName();

private:
    void onFirstCopy() override;
    void onLaterCopy() override;
    void onStart() override;
    void onChecked(const platform::Analytics::Dependencies& dependencies);
};

}  // namespace chimewood
