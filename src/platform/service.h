#pragma once

namespace chimewood::platform {

/// The base of everything that stands for something outside the app: it is used through a reference, never copied.
///
/// Services are called on the main thread only. Their answers, whether a callback or a change to a request that the
/// caller holds, come on the main thread at the start of a later frame, never during the call that asked.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;
};

}  // namespace chimewood::platform
