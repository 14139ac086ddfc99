#pragma once

#include <filesystem>
#include <map>

#include "platform/preferences.h"

namespace chimewood::desktop {

/// Preferences as one JSON object in a file that is replaced at each change. A file that cannot be understood is
/// renamed to end in ".damaged", and the app starts from the defaults.
class PreferenceFile final : public platform::Preferences {
public:
    explicit PreferenceFile(std::filesystem::path path);

    int getInt(const std::string& key) const override;
    void setInt(const std::string& key, int value) override;

private:
    std::filesystem::path path_;
    std::map<std::string, int> values_;
    bool saved_ = true;
};

}  // namespace chimewood::desktop
