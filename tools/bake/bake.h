#pragma once

#include "bake/support.h"

namespace chimewood::bake {

struct Folders {
    Path content;  ///< Holds lib/, the picture sets and the credits.
    Path recipes;  ///< Searched for recipes.
    Path cache;
    Path output;  ///< Receives packs/ and CREDITS.txt.
};

struct Outcome {
    std::size_t entries = 0;
    std::size_t baked = 0;  ///< Entries that the cache did not hold.
    std::size_t packsWritten = 0;
};

/// Brings the output up to date with the recipes. If any entry fails, no pack is touched, and the Error names the file
/// and the entry of each failure.
Outcome bakeContent(const Folders& folders);

}  // namespace chimewood::bake
