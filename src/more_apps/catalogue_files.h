#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "more_apps/catalogue_loader.h"

/// Readers for the publisher's two files. Both come from outside: whatever is wrong with one is thrown as a
/// `std::exception`.
namespace chimewood::more_apps {

/// A missing or null key leaves its field at zero or empty, and unknown keys are ignored.
FirebaseJsonLoad::AllAppList readCatalogue(std::string_view text);

/// Hands `onListed` each package that `account` lists for `package` to promote, in file order. An account of the wrong
/// shape throws before the first; an entry that names no package throws when its turn comes.
void readAccountFile(std::string_view text, const std::string& account, const std::string& package,
                     const std::function<void(const std::string&)>& onListed);

/// From "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> readHtmlColor(std::string_view text);

}  // namespace chimewood::more_apps
