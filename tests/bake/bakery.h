#pragma once

#include <gmock/gmock.h>

#include "bake/bake.h"
#include "bake/pack.h"

namespace chimewood::bake {

/// Bakes a test's own recipes, with the real library, into a folder and a cache of its own.
class Bakery : public testing::Test {
protected:
    void write(const Path& file, std::string_view text) const { writeFile(folders.recipes / file, text); }

    Outcome bake(std::string_view recipe) const {
        write("game/recipe.lua", recipe);
        return bakeContent(folders);
    }

    Asset asset(const std::string& section, std::string_view name) const {
        for (Asset& found : readAssets(folders.output, section, name)) {
            if (found.name == name) return found;
        }
        throw Error("{} was not baked", name);
    }

    TemporaryFolder root;
    Folders folders{CHIMEWOOD_CONTENT, root.path() / "recipes", root.path() / "cache", root.path() / "output"};
};

}  // namespace chimewood::bake
