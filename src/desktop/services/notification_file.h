#pragma once

#include <filesystem>
#include <map>

#include "desktop/services/mailbox.h"
#include "platform/notifications.h"

namespace chimewood::desktop {

/// Keeps the schedule of notifications in a JSON file. A desktop does not deliver them, so there is nothing to ask
/// the user: a request for the permission is granted.
class NotificationFile final : public platform::Notifications {
public:
    NotificationFile(std::filesystem::path path, Mailbox& mailbox) : path_(std::move(path)), mailbox_(mailbox) {}

    bool hasPermission(const std::string& /*permission*/) const override { return granted_; }
    void requestPermission(const std::string& permission,
                           std::function<void(platform::PermissionAnswer)> done) override;

    void registerChannel(const platform::NotificationChannel& channel) override;
    void schedule(const platform::Notification& notification, const std::string& channelId) override;
    void cancelAll() override;

    bool openedTheApp() const override { return false; }

private:
    void save() const;

    std::filesystem::path path_;
    Mailbox& mailbox_;
    bool granted_ = false;
    std::map<std::string, platform::NotificationChannel> channels_;
    std::vector<std::pair<std::string, platform::Notification>> scheduled_;
};

}  // namespace chimewood::desktop
