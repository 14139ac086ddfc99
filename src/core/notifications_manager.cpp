/*
 * Schedules one single and one repeating reminder for the player. Outside the editor, onStart
 * keeps the manager across scenes and checks the permission two seconds later; the paths that have
 * it end in createNotifications. That raises initCount, the shared count by which later copies
 * know to destroy themselves. Alongside, a routine reports whether the app was opened from a
 * reminder.
 */
#include "core/notifications_manager.h"

#include "core/firebase_init.h"
#include "core/while_alive.h"
#include "engine/engine.h"
#include "platform/services.h"

namespace chimewood {
namespace {

constexpr char kPermission[] = "android.permission.POST_NOTIFICATIONS";
// From API level 33, Android 13, notifications need a permission granted at run time.
constexpr int kLastLevelWithoutPermission = 32;
constexpr char kChannelId[] = "game_notifications_channel";

void scheduleReminder(float delay, bool repeats) {
    // One index serves both lists, which keeps headline and description together. The text is
    // picked when scheduling, so a repeating reminder shows the same one each time.
    const int text = random::index(NotificationsManager::HeadlineList);
    const std::chrono::seconds interval(std::lround(delay));
    platform::services().notifications->schedule({.title = std::string(NotificationsManager::HeadlineList.at(text)),
                                                  .text = std::string(NotificationsManager::DescriptionList.at(text)),
                                                  .fireTime = platform::services().device->now() + interval,
                                                  .repeatInterval = repeats ? std::optional(interval) : std::nullopt},
                                                 kChannelId);
}

Routine reportLaunchFromReminder() {
    // logEvent drops events until this flag is set, so the report has to wait; if the analytics
    // check fails, it keeps waiting.
    co_await until([] { return FirebaseInit::instance->firebaseinitSuccess; });
    if (platform::services().notifications->openedTheApp()) {
        FirebaseInit::instance->logEvent("notification_tapped", "notification_tapped", "Success");
    }
}

}  // namespace

void NotificationsManager::onStart() {
    // After a refusal initCount is still 0, so a copy that starts later checks the permission
    // again.
    if (initCount != 0) {
        log::info("Notification class Destroyed");
        destroy(object());
        return;
    }

    // In seconds: 38400 is 10 hours 40 minutes and 172800 is 48 hours.
    singleDelay = isTestMode ? 30 : 38400;
    repeatDelay = isTestMode ? 60 : 172800;
    scenes::retain(object());
    if (platform::services().device->isEditor()) {
        ++initCount;
        return;
    }
    callAfter("CheckAndroidNotificationPermission", 2, &NotificationsManager::CheckAndroidNotificationPermission);
    run(reportLaunchFromReminder());
}

void NotificationsManager::CheckAndroidNotificationPermission() {
    const int level = platform::services().device->systemConstant("android.os.Build$VERSION", "SDK_INT");
    log::info("Android SDK Version: {}", level);

    platform::Notifications& notifications = *platform::services().notifications;
    if (level <= kLastLevelWithoutPermission) {
        log::info("No need to request notification permission below Android 13.");
        createNotifications();
    } else if (notifications.hasPermission(kPermission)) {
        log::info("Android 13+: Notification permission already granted.");
        createNotifications();
    } else {
        notifications.requestPermission(kPermission,
                                        whileAlive(*this, [this](auto answer) { onPermissionAnswer(answer); }));
    }
}

void NotificationsManager::onPermissionAnswer(platform::PermissionAnswer answer) {
    using enum platform::PermissionAnswer;
    switch (answer) {
        case Granted:
            log::info("{} PermissionCallbacks_PermissionGranted", kPermission);
            createNotifications();
            break;
        case Denied: log::info("{} PermissionCallbacks_PermissionDenied", kPermission); break;
        case DeniedForGood: log::info("{} PermissionDeniedAndDontAskAgain", kPermission); break;
    }
}

void NotificationsManager::createNotifications() {
    ++initCount;
    platform::Notifications& notifications = *platform::services().notifications;
    // Clears the reminders of earlier launches, which would otherwise pile up. The new times count
    // from now, so a launch within 10 hours 40 minutes puts the single reminder off again.
    notifications.cancelAll();
    // Android 8 and later show a notification only if its channel exists, so this comes before
    // scheduling.
    notifications.registerChannel(
        {.id = kChannelId, .name = "game notifications channel", .description = "game notifications"});
    scheduleReminder(singleDelay, /*repeats=*/false);
    scheduleReminder(repeatDelay, /*repeats=*/true);
    log::info("Android Notification Created!");
}

}  // namespace chimewood
