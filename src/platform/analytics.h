#pragma once

#include <functional>
#include <string>

#include "platform/service.h"

namespace chimewood::platform {

/// The record of how the app is used.
class Analytics : public Service {
public:
    /// Whether everything that the service depends on is there.
    struct Dependencies {
        bool available = false;
        std::string status;
    };

    virtual void checkDependencies(std::function<void(const Dependencies&)> done) = 0;

    /// Nothing is recorded until collection has been switched on.
    virtual void setCollectionEnabled(bool enabled) = 0;

    virtual void logEvent(const std::string& event, const std::string& parameter, const std::string& value) = 0;
    virtual void logScreenView(const std::string& screenName, const std::string& screenClass) = 0;
};

}  // namespace chimewood::platform
