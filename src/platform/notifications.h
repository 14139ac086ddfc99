#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "platform/service.h"

namespace chimewood::platform {

struct NotificationChannel {
    enum class Importance { Low, Default, High };

    std::string id;
    std::string name;
    Importance importance = Importance::Default;
    std::string description;
};

struct Notification {
    std::string title;
    std::string text;
    std::chrono::system_clock::time_point fireTime;
    std::optional<std::chrono::seconds> repeatInterval;
};

enum class PermissionAnswer { Granted, Denied, DeniedForGood };

/// Local notifications, and the user's permission to post them.
class Notifications : public Service {
public:
    virtual bool hasPermission(const std::string& permission) const = 0;
    virtual void requestPermission(const std::string& permission, std::function<void(PermissionAnswer)> done) = 0;

    virtual void registerChannel(const NotificationChannel& channel) = 0;
    virtual void schedule(const Notification& notification, const std::string& channelId) = 0;
    virtual void cancelAll() = 0;

    /// Whether this run was started by a tap on one of the app's notifications.
    virtual bool openedTheApp() const = 0;
};

}  // namespace chimewood::platform
