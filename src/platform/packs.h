#pragma once

#include <memory>
#include <string>

#include "platform/service.h"

namespace chimewood::platform {

/// How the request for a content pack stands.
struct PackRequest {
    enum class Status { Pending, Available, Failed };

    Status status = Status::Pending;
    float progress = 0;  ///< From 0 to 1.
    std::string error;   ///< A short code that says why it failed.

    bool done() const { return status != Status::Pending; }
};

/// The delivery of content packs.
class Packs : public Service {
public:
    /// Makes the pack's assets usable, downloading it if need be. A pack that is on the device is available at once.
    /// Dropping the request abandons the download.
    [[nodiscard]] virtual std::shared_ptr<const PackRequest> request(const std::string& name) = 0;
};

}  // namespace chimewood::platform
