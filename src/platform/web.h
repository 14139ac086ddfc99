#pragma once

#include <memory>
#include <string>

#include "platform/service.h"

namespace chimewood::platform {

/// How a web request stands.
struct WebRequest {
    enum class Result {
        InProgress,
        Success,
        ConnectionError,  ///< No whole answer came: also a refused address, and the limits on time and size.
        ProtocolError,    ///< The server answered with an error status.
    };

    Result result = Result::InProgress;
    std::string error;  ///< What went wrong, in words.
    std::string body;   ///< The bytes of a successful answer.

    bool done() const { return result != Result::InProgress; }
    bool failed() const { return done() && result != Result::Success; }
};

/// A web client that is safe to give addresses from outside.
class Web : public Service {
public:
    /// Fetches an http or https address, or the front page of a bare host name. Anything else is logged and fails.
    /// Dropping the request abandons it.
    [[nodiscard]] virtual std::shared_ptr<const WebRequest> get(const std::string& url) = 0;
};

}  // namespace chimewood::platform
