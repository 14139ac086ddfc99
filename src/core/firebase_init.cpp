/*
 * Starts analytics, then passes events and screen views on to it. onStart asks for the dependency
 * check, and only a good answer in onChecked sets app and firebaseinitSuccess, which the sending
 * methods test before they touch app. In the editor the check is not run, so both stay unset.
 */
#include "core/firebase_init.h"

#include "core/while_alive.h"
#include "engine/log.h"
#include "platform/services.h"

namespace chimewood {
namespace {

bool inEditor() {
    return platform::services().device->isEditor();
}

}  // namespace

void FirebaseInit::onFirstCopy() {
    if (inEditor()) loadNativeMoreApp = 1;
}

void FirebaseInit::onLaterCopy() {
    // This runs on the copy about to be destroyed, so it goes through instance, which holds app
    // and the flag.
    instance->firebaseLogClassName();
}

void FirebaseInit::onStart() {
    if (inEditor()) return;
    platform::services().analytics->checkDependencies(
        whileAlive(*this, [this](const auto& dependencies) { onChecked(dependencies); }));
}

void FirebaseInit::onChecked(const platform::Analytics::Dependencies& dependencies) {
    if (!dependencies.available) {
        log::error("Could not resolve all Firebase dependencies: {0}", dependencies.status);
        return;
    }
    app = platform::services().analytics;
    app->setCollectionEnabled(true);
    firebaseinitSuccess = true;
    // Makes up for screen views dropped during the check; the flag must be set first, or this one
    // would be dropped too.
    firebaseLogClassName();
}

void FirebaseInit::logEvent(const std::string& eventStr, const std::string& eventPara, const std::string& eventValue) {
    if (!firebaseinitSuccess || inEditor()) return;
    log::info("LogEvent  : {} : {} : {}", eventStr, eventPara, eventValue);
    app->logEvent(eventStr, eventPara, eventValue);
}

void FirebaseInit::firebaseLogClassName() {
    if (!firebaseinitSuccess) return;
    strSceneName = scenes::activeName();
    if (inEditor()) return;
    log::info("LogEvent scene name is {}", strSceneName);
    app->logScreenView(strSceneName, strSceneName);
}

}  // namespace chimewood
