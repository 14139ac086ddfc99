#pragma once

#include <array>
#include <string_view>

#include "engine/component.h"
#include "platform/notifications.h"

namespace chimewood {

/// Replaces the two reminders at each launch, and reports a launch that came from one of them.
class NotificationsManager : public Component {
public:
    /// Seconds until the one-off reminder, and between the repeating ones.
    static inline float singleDelay = 0;
    static inline float repeatDelay = 0;

    /// Each headline goes with the description at the same position.
    static constexpr std::array<std::string_view, 5> HeadlineList{
        "Time to Make Music! 🎵",        "New Songs Unlocked! ⭐",  "Start Your Music Adventure 🎹",
        "Play Drums & Piano Now! 🥁", "Become a Music Star! 🎼",
    };
    static constexpr std::array<std::string_view, 5> DescriptionList{
        "Tap to play fun piano tunes & new sounds!",     "Come learn & play your favorite melodies!",
        "Fun mini-games & instruments waiting for you!", "Make magical sounds & enjoy musical fun!",
        "Learn to play songs & create your own music!",
    };

    /// How often the reminders have been created in this run. Once they have, later copies destroy themselves.
    static inline int initCount = 0;

    /// Reminds within a minute.
    bool isTestMode = false;

    /// Creates the reminders, after asking for the permission where the system wants that.
    void CheckAndroidNotificationPermission();
    void createNotifications();

private:
    void onStart() override;
    void onPermissionAnswer(platform::PermissionAnswer answer);
};

}  // namespace chimewood
