/*
 * Holds channels and scheduled notifications in memory and writes all of them to a JSON file
 * whenever the schedule changes. Nothing here reads that file back, so the first save of a run
 * replaces what an earlier run left.
 */
#include "desktop/services/notification_file.h"

#include <nlohmann/json.hpp>

#include "desktop/services/files.h"

namespace chimewood::desktop {

void NotificationFile::requestPermission(const std::string& /*permission*/,
                                         std::function<void(platform::PermissionAnswer)> done) {
    // The permission counts from now on, while `done` hears of it only at a later delivery.
    granted_ = true;
    mailbox_.post([done = std::move(done)] { done(platform::PermissionAnswer::Granted); });
}

void NotificationFile::registerChannel(const platform::NotificationChannel& channel) {
    // A channel with a known id replaces the old one. It reaches the file with the next `schedule`
    // or `cancelAll`.
    channels_[channel.id] = channel;
}

void NotificationFile::schedule(const platform::Notification& notification, const std::string& channelId) {
    scheduled_.emplace_back(channelId, notification);
    save();
}

void NotificationFile::cancelAll() {
    // The channels stay, so they need not be registered again.
    scheduled_.clear();
    save();
}

void NotificationFile::save() const {
    // Both keys are created up front, so an empty schedule is written as an empty array and not
    // left out.
    nlohmann::json file{{"channels", nlohmann::json::object()}, {"scheduled", nlohmann::json::array()}};
    for (const auto& [id, channel] : channels_) {
        file["channels"][id] = {
            {"name", channel.name}, {"importance", channel.importance}, {"description", channel.description}};
    }
    for (const auto& [channelId, notification] : scheduled_) {
        nlohmann::json entry{{"channel", channelId},
                             {"title", notification.title},
                             {"text", notification.text},
                             {"time", std::chrono::system_clock::to_time_t(notification.fireTime)}};
        // Without an interval the key is absent, which tells a single notification from a repeated
        // one.
        if (notification.repeatInterval) entry["repeat"] = notification.repeatInterval->count();
        file["scheduled"].push_back(std::move(entry));
    }
    saveOrLog(path_, file.dump(2) + '\n');
}

}  // namespace chimewood::desktop
