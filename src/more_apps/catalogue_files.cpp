/*
 * Parses the two JSON files of the app catalogue, and colours written as HTML text. The readers
 * reach the values through small helpers that check types and throw on a misfit. readCatalogue
 * forgives missing keys, while readAccountFile needs the account to be there and checks its whole
 * shape before it reports anything, because a package that has gone to the callback cannot be
 * taken back.
 */
#include "more_apps/catalogue_files.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace chimewood::more_apps {
namespace {

// Parsing and freeing a value take no stack, but copying and printing one do. Values are only ever referred to here,
// so a file may be nested to any depth.
using Json = nlohmann::json;

constexpr char kListedPackageKey[] = "bundle_name";

const Json& expect(const Json& value, Json::value_t type) {
    if (value.type() != type) {
        // An empty value of the wanted type is built just to get that type's name for the message.
        throw std::runtime_error(fmt::format("Expected {}, found {}", Json(type).type_name(), value.type_name()));
    }
    return value;
}

const Json& asObject(const Json& value) {
    return expect(value, Json::value_t::object);
}

const Json& asArray(const Json& value) {
    return expect(value, Json::value_t::array);
}

/// Null when the object has nothing under the key.
const Json* member(const Json& object, const std::string& key) {
    const auto found = asObject(object).find(key);
    // A null counts as missing. The pointer leads into the parsed document, so it is good only
    // while the root lives.
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

const Json& requiredMember(const Json& object, const std::string& key) {
    const Json* value = member(object, key);
    if (!value) throw std::runtime_error(fmt::format("The key \"{}\" is missing", key));
    return *value;
}

std::string textAt(const Json& object, const std::string& key) {
    const Json* value = member(object, key);
    return value ? value->get<std::string>() : "";
}

int integerAt(const Json& object, const std::string& key) {
    const Json* value = member(object, key);
    if (!value) return 0;
    // The size is compared as a double, which holds every int exactly, because a plain conversion
    // to int would silently change a larger number. 2147483647 passes, while 2147483648 and 3.0
    // throw.
    if (!value->is_number_integer() || std::abs(value->get<double>()) > std::numeric_limits<int>::max()) {
        throw std::runtime_error(fmt::format("\"{}\" is not an integer in range", key));
    }
    return value->get<int>();
}

FirebaseJsonLoad::AllAppsTavorin readRecord(const Json& record) {
    FirebaseJsonLoad::AllAppsTavorin app;
    app.App_ID = integerAt(record, "App_ID");
    app.AppName = textAt(record, "AppName");
    app.AppBundleID = textAt(record, "AppBundleID");
    app.Icon = textAt(record, "Icon");
    app.Link = textAt(record, "Link");
    app.Account = textAt(record, "Account");
    app.ColorCode = textAt(record, "ColorCode");
    app.Age = integerAt(record, "Age");
    app.UTM_Link = textAt(record, "UTM_Link");
    app.UTM_Link_IconAds = textAt(record, "UTM_Link_IconAds");
    app.Icon_Link_Playstore = textAt(record, "Icon_Link_Playstore");
    app.IsCoppa = textAt(record, "IsCoppa");
    return app;
}

void checkAccountShape(const Json& account) {
    for (const Json& promoters : asArray(account)) {
        for (const Json& entries : asObject(promoters)) {
            for (const Json& entry : asArray(entries)) {
                // A missing or null name passes here, and throws only when readAccountFile comes
                // to that entry.
                if (const Json* name = member(entry, kListedPackageKey)) expect(*name, Json::value_t::string);
            }
        }
    }
}

}  // namespace

FirebaseJsonLoad::AllAppList readCatalogue(std::string_view text) {
    const Json root = Json::parse(text);
    FirebaseJsonLoad::AllAppList catalogue;
    if (const Json* records = member(root, "AllAppsTavorin")) {
        // One bad record throws out of the whole reading, so no half-filled catalogue is returned.
        for (const Json& record : asArray(*records)) catalogue.records.push_back(readRecord(record));
    }
    return catalogue;
}

void readAccountFile(std::string_view text, const std::string& account, const std::string& package,
                     const std::function<void(const std::string&)>& onListed) {
    const Json root = Json::parse(text);
    const Json& own = requiredMember(root, account);
    checkAccountShape(own);
    for (const Json& promoters : own) {
        const Json* entries = member(promoters, package);
        if (!entries) continue;
        // The entries need no type check here, as checkAccountShape has already found them to be
        // an array.
        for (const Json& entry : *entries) onListed(requiredMember(entry, kListedPackageKey).get<std::string>());
    }
}

std::optional<Color> readHtmlColor(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;

    std::uint32_t digits = 0;
    const char* const end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12G456" ends early and
    // gives no colour. Eight digits fill the 32 bits exactly and cannot overflow.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    // For "#FF800080" the shift leaves FF8000 as the colour, and the low byte, 128, gives an alpha
    // of about 0.5.
    return hasAlpha ? Color::hex(digits >> 8).withAlpha((digits & 255) / 255.0f) : Color::hex(digits);
}

}  // namespace chimewood::more_apps
