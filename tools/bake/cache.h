#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/entry.h"

namespace chimewood::bake {

/// Baked entries, by a hash of all they depend on. Any number of threads and processes may share the folder, and it
/// may be deleted at any time.
class Cache {
public:
    explicit Cache(Path folder) : folder_(std::move(folder)) {}

    static std::string keyOf(const Entry& entry);

    /// Nothing if the entry is absent or damaged.
    std::optional<std::vector<Asset>> load(const std::string& key) const;
    void store(const std::string& key, const std::vector<Asset>& assets) const;

private:
    Path folder_;
};

}  // namespace chimewood::bake
