/*
 * Appends analytics events as JSON lines to a local file. Both log calls build a parameter list
 * and hand it to `record`, which drops the event unless collection is enabled, writes the line and
 * then tells the observer. `append` sets a full file aside before it writes, so no line is split
 * between two files.
 */
#include "desktop/services/analytics_file.h"

#include <ctime>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace chimewood::desktop {

void AnalyticsFile::checkDependencies(std::function<void(const Dependencies&)> done) {
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    mailbox_.post([done = std::move(done), error] { done({!error, error.message()}); });
}

void AnalyticsFile::logEvent(const std::string& event, const std::string& parameter, const std::string& value) {
    record(event, {{parameter, value}});
}

void AnalyticsFile::logScreenView(const std::string& screenName, const std::string& screenClass) {
    record("screen_view", {{"screen_name", screenName}, {"screen_class", screenClass}});
}

void AnalyticsFile::record(const std::string& event, const Parameters& parameters) {
    if (!enabled_) return;
    nlohmann::json line{{"time", std::time(nullptr)}, {"event", event}};
    for (const auto& [name, value] : parameters) line["parameters"][name] = value;
    append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
    // The observer hears of the first parameter only, so a screen view shows its name and not its
    // class. The list must not be empty; both callers pass at least one pair.
    if (observer_) observer_({event, parameters.front().first, parameters.front().second});
}

void AnalyticsFile::append(const std::string& line) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    // A missing file sets `error` and skips the renaming. With a limit of 262,144 bytes, a file of
    // 262,100 and a line of 100 are over it, so the file is renamed first.
    if (!error && size + line.size() > kMaxBytes) {
        std::filesystem::rename(path_, path_.string() + ".old", error);
        if (error) return;
    }
    const bool written = (std::ofstream(path_, std::ios::app) << line << std::flush).good();
    // `std::exchange` sets the flag as it reads it, so a disk that stays full logs one error and
    // not one for each event.
    if (!written && !std::exchange(failureLogged_, true)) log::error("Cannot write to {}", path_.string());
}

}  // namespace chimewood::desktop
