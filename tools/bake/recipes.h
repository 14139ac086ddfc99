#pragma once

#include <vector>

#include "bake/entry.h"

namespace chimewood::bake {

/// Runs every recipe.lua and *.recipe.lua below `recipes`, each in a Lua state of its own, and gives their entries in
/// a stable order. `content` holds lib/, which defines the recipes' language, and the picture sets.
std::vector<Entry> readRecipes(const Path& recipes, const Path& content);

}  // namespace chimewood::bake
