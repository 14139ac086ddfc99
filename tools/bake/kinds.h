#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "bake/entry.h"

namespace chimewood::bake {

/// A sort of entry. To add one, give it a row in kinds.cpp and a Lua function that calls `declare`.
struct Kind {
    std::string_view name;
    /// Raise this whenever the same job would bake differently, so that cached results are passed over.
    int version;
    /// Called from many threads at once. `scratch` is the folder that `prepare` was given.
    std::vector<Asset> (*bake)(const Entry& entry, const Path& scratch);
    /// Optional: work that is cheaper done once for all the entries about to be baked.
    void (*prepare)(std::span<const Entry* const> entries, const Path& scratch) = nullptr;
};

std::span<const Kind> kinds();
const Kind& kindOf(const Entry& entry);

}  // namespace chimewood::bake
