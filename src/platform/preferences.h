#pragma once

#include <string>

#include "platform/service.h"

namespace chimewood::platform {

/// The few integers that outlast a run.
class Preferences : public Service {
public:
    /// The value stored under `key`, or 0 when there is none.
    virtual int getInt(const std::string& key) const = 0;

    /// Stores the value at once. If it cannot be saved, it still holds for this run.
    virtual void setInt(const std::string& key, int value) = 0;
};

}  // namespace chimewood::platform
