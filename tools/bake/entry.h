#pragma once

#include <string>

#include "bake/support.h"

namespace chimewood::bake {

/// One declaration of a recipe, with its templates already expanded.
struct Entry {
    std::string recipe;  ///< The file that declares it.
    std::string pack;
    std::string kind;
    std::string name;
    Json job;  ///< Everything that the result depends on, so that its hash can name the result in the cache.

    /// How an error about this entry begins.
    std::string where() const { return fmt::format("{}: {} \"{}\"", recipe, kind, name); }
};

/// One file of a pack, stored as <section>/<name>.<extension>.
struct Asset {
    std::string section;  ///< "pictures", "sounds" or "data".
    std::string name;
    std::string extension;
    std::string bytes;
    Json facts = Json::object();  ///< What the index says of it, beside its file.
};

}  // namespace chimewood::bake
