#pragma once

#include <filesystem>

#include "desktop/services/mailbox.h"
#include "platform/analytics.h"

namespace chimewood::desktop {

/// Analytics that never leave the machine: one line of JSON for each event. A full file is renamed to end in ".old",
/// in place of the one before it, so the record takes at most twice `kMaxBytes`.
class AnalyticsFile final : public platform::Analytics {
public:
    static constexpr std::uintmax_t kMaxBytes = 256 << 10;

    struct Event {
        std::string name;
        std::string parameter;
        std::string value;
    };

    AnalyticsFile(std::filesystem::path path, Mailbox& mailbox) : path_(std::move(path)), mailbox_(mailbox) {}

    /// Hears of every event that is recorded.
    void setObserver(std::function<void(const Event&)> observer) { observer_ = std::move(observer); }

    void checkDependencies(std::function<void(const Dependencies&)> done) override;
    void setCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    void logEvent(const std::string& event, const std::string& parameter, const std::string& value) override;
    void logScreenView(const std::string& screenName, const std::string& screenClass) override;

private:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    void record(const std::string& event, const Parameters& parameters);
    void append(const std::string& line);

    std::filesystem::path path_;
    Mailbox& mailbox_;
    std::function<void(const Event&)> observer_;
    bool enabled_ = false;
    bool failureLogged_ = false;
};

}  // namespace chimewood::desktop
