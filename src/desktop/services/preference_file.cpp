/*
 * Keeps whole-number preferences in memory, loads them once from a JSON file and rewrites that
 * file when a value changes. A file that cannot be used is renamed, and the map starts empty.
 */
#include "desktop/services/preference_file.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "desktop/services/files.h"
#include "engine/log.h"

namespace chimewood::desktop {
namespace {

bool isInt(const nlohmann::json& value) {
    // Unsigned values need their own test: 18446744073709551615 read as a signed number would
    // become -1 and pass.
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

std::optional<std::map<std::string, int>> parse(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Text that does not parse gives a discarded value, which is no object either. One value that
    // is not an int rejects the whole file, so the conversion below cannot fail or cut a number
    // short.
    if (!json.is_object() || !std::all_of(json.begin(), json.end(), isInt)) return std::nullopt;
    return json.get<std::map<std::string, int>>();
}

}  // namespace

PreferenceFile::PreferenceFile(std::filesystem::path path) : path_(std::move(path)) {
    std::error_code error;
    // No file is the normal first start and not damage, so nothing is logged.
    if (!std::filesystem::exists(path_, error)) return;

    std::ostringstream text;
    text << std::ifstream(path_).rdbuf();
    if (auto values = parse(text.str())) {
        values_ = std::move(*values);
        return;
    }
    // Moved away so that the next save does not overwrite what might still be recovered.
    std::filesystem::rename(path_, path_.string() + ".damaged", error);
    log::error("{} is damaged and {}; starting from the defaults", path_.string(),
               error ? "cannot be set aside" : "has been set aside");
}

int PreferenceFile::getInt(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? 0 : found->second;
}

void PreferenceFile::setInt(const std::string& key, int value) {
    // An unchanged value costs no write, unless the last save failed; then setting it again is
    // another try.
    if (saved_ && values_.contains(key) && values_[key] == value) return;
    values_[key] = value;
    saved_ = saveOrLog(path_, nlohmann::json(values_).dump(2) + '\n');
}

}  // namespace chimewood::desktop
