/*
 * Checks and builds addresses from their characters alone, without resolving or contacting
 * anything. The functions keep no state and can be called in any order.
 */
#include "desktop/services/addresses.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace chimewood::desktop {
namespace {

// Takes an unsigned char because std::isalnum is undefined for negative values.
bool isAlphanumericOr(unsigned char c, std::string_view others) {
    return std::isalnum(c) != 0 || others.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

bool hasScheme(std::string_view url, std::initializer_list<std::string_view> schemes) {
    constexpr std::string_view kSeparator = "://";
    const std::size_t end = url.find(kSeparator);
    if (end == std::string_view::npos || end + kSeparator.size() == url.size()) return false;
    if (std::ranges::any_of(url, [](unsigned char c) { return c == ' ' || std::iscntrl(c) != 0; })) return false;

    std::string scheme(url.substr(0, end));
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::ranges::find(schemes, scheme) != schemes.end();
}

bool isBareHost(std::string_view text) {
    const std::size_t colon = text.find(':');
    const std::string_view host = text.substr(0, colon);
    const std::string_view port = colon == std::string_view::npos ? "80" : text.substr(colon + 1);
    return !host.empty() && std::ranges::all_of(host, [](char c) { return isAlphanumericOr(c, ".-"); }) &&
           !port.empty() && std::ranges::all_of(port, [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Expects an unescaped path, as "%" itself becomes "%25"; "a b" becomes "a%20b".
std::string joinUrl(std::string_view base, std::string_view path) {
    std::string url(base);
    if (!url.ends_with('/')) url += '/';
    for (const unsigned char c : path) {
        url += isAlphanumericOr(c, "/-._~") ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return url;
}

}  // namespace chimewood::desktop
