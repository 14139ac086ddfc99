#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace chimewood::desktop {

/// Whether `url` is one of `schemes`, in any case, then "://" and more, with no blank or control character in it.
bool hasScheme(std::string_view url, std::initializer_list<std::string_view> schemes);

/// Whether `text` is nothing but a host name, with or without a port.
bool isBareHost(std::string_view text);

/// The address of `path` below `base`, with whatever is special in the path escaped.
std::string joinUrl(std::string_view base, std::string_view path);

}  // namespace chimewood::desktop
