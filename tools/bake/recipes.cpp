/*
 * Finds the recipe scripts, runs each in a Lua state of its own and gathers the entries they
 * declare. Scripts reach C++ through the global table `host`, whose functions append to the Host
 * of that run or look things up for it. Job tables are converted to JSON on the way in. Recipes
 * run in parallel and share only the picture sets, which are loaded beforehand and then just read.
 */
#include "bake/recipes.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <lua.hpp>

#include "bake/picture_sets.h"

namespace chimewood::bake {
namespace {

using PictureSets = std::map<std::string, PictureSet>;

/// What the functions of the Lua table `host` work on.
struct Host {
    // Shared by all the recipes' threads, hence const; the other members belong to one run.
    const PictureSets& sets;
    std::string recipe;
    std::vector<Entry> entries;
};

// Passing the length keeps zero bytes inside the text. Lua converts a number in place here, so
// this must not be used on a table key during lua_next unless it is known to be a string.
std::string stringAt(lua_State* lua, int index) {
    std::size_t length = 0;
    const char* text = luaL_checklstring(lua, index, &length);
    return {text, length};
}

void push(lua_State* lua, std::string_view text) {
    lua_pushlstring(lua, text.data(), text.size());
}

// Converts the value on top of the stack and removes it. It and tableToJson call each other, and
// tableToJson leaves its table in place for this function to pop.
Json popJson(lua_State* lua, int depth = 0);

/// The table on top of the stack: an array if it has a first element or is empty, else an object.
Json tableToJson(lua_State* lua, int depth) {
    constexpr int kDeepest = 64;
    // A table that contains itself would recurse forever, so anything nested deeper than 64 levels
    // is taken for one. Each level also needs stack room for a key, a value and some scratch.
    if (depth > kDeepest || !lua_checkstack(lua, 3)) throw Error("a table contains itself");
    const auto length = static_cast<lua_Integer>(lua_rawlen(lua, -1));
    Json list = Json::array();
    for (lua_Integer i = 1; i <= length; ++i) {
        lua_rawgeti(lua, -1, i);
        list.push_back(popJson(lua, depth + 1));
    }
    Json fields = Json::object();
    // lua_next needs the previous key on top of the stack, so each pass removes the value and
    // leaves the key.
    for (lua_pushnil(lua); lua_next(lua, -2) != 0;) {
        if (lua_type(lua, -2) == LUA_TSTRING && length == 0) {
            const std::string key = stringAt(lua, -2);
            fields[key] = popJson(lua, depth + 1);
            continue;
        }
        // List items were stored above, so their keys are only checked here. In {1, 2, x = 3} the
        // length is 2, and "x" yields position 0, which is refused.
        const lua_Integer position = lua_isinteger(lua, -2) ? lua_tointeger(lua, -2) : 0;
        if (position < 1 || position > length) throw Error("a table must be a list or have named fields, not both");
        lua_pop(lua, 1);
    }
    return fields.empty() ? std::move(list) : std::move(fields);
}

Json popJson(lua_State* lua, int depth) {
    Json value;
    switch (lua_type(lua, -1)) {
        case LUA_TBOOLEAN: value = lua_toboolean(lua, -1) != 0; break;
        case LUA_TSTRING: value = stringAt(lua, -1); break;
        case LUA_TTABLE: value = tableToJson(lua, depth); break;
        case LUA_TNUMBER:
            // JSON has no way to write infinity or NaN.
            if (!std::isfinite(lua_tonumber(lua, -1))) throw Error("a number is not finite");
            value = lua_isinteger(lua, -1) ? Json(lua_tointeger(lua, -1)) : Json(lua_tonumber(lua, -1));
            break;
        default: throw Error("a {} cannot be stored", luaL_typename(lua, -1));
    }
    lua_pop(lua, 1);
    return value;
}

/// host.declare(pack, kind, name, job)
int declare(lua_State* lua, Host& host) {
    // popJson reads the top of the stack, so the job has to be the last argument.
    host.entries.push_back({host.recipe, stringAt(lua, 1), stringAt(lua, 2), stringAt(lua, 3), popJson(lua)});
    return 0;
}

/// host.setPicture(set, name) gives body, width and height, or nothing.
int setPicture(lua_State* lua, Host& host) {
    const auto set = host.sets.find(stringAt(lua, 1));
    if (set == host.sets.end()) throw Error("unknown picture set \"{}\"", stringAt(lua, 1));
    const auto picture = set->second.find(stringAt(lua, 2));
    // No results reads as nil in Lua, so a recipe can test for a missing picture, whereas an
    // unknown set is an error.
    if (!picture) return 0;
    push(lua, picture->body);
    lua_pushnumber(lua, picture->width);
    lua_pushnumber(lua, picture->height);
    return 3;
}

/// host.digest(text)
int digestText(lua_State* lua, Host& /*host*/) {
    push(lua, digest(stringAt(lua, 1)));
    return 1;
}

/// Adds a function to the table on top of the stack. What it throws becomes a Lua error.
template <int (*function)(lua_State*, Host&)>
void addFunction(lua_State* lua, Host& host, const char* name) {
    // C++ exceptions must not pass through Lua's C code, so they are caught here. The lambda
    // captures nothing, as a C function pointer requires, and gets the Host from the closure's
    // upvalue instead.
    const lua_CFunction call = [](lua_State* state) {
        try {
            return function(state, *static_cast<Host*>(lua_touserdata(state, lua_upvalueindex(1))));
        } catch (const std::exception& failure) {
            push(state, failure.what());
        }
        // Called after the handler has ended, because lua_error jumps away and never returns; the
        // exception is destroyed first, its message already copied into Lua.
        return lua_error(state);
    };
    lua_pushlightuserdata(lua, &host);
    lua_pushcclosure(lua, call, 1);
    lua_setfield(lua, -2, name);
}

std::vector<Entry> runRecipe(const Path& recipe, const Path& library, const PictureSets& sets) {
    // Declared before the state, so it outlives the closures that hold its bare address.
    Host host{sets, recipe.string()};
    const Owned<lua_State, lua_close> state(luaL_newstate());
    lua_State* lua = state.get();
    luaL_openlibs(lua);

    lua_newtable(lua);
    addFunction<declare>(lua, host, "declare");
    addFunction<setPicture>(lua, host, "setPicture");
    addFunction<digestText>(lua, host, "digest");
    push(lua, recipe.parent_path().string());
    lua_setfield(lua, -2, "folder");
    push(lua, library.string());
    lua_setfield(lua, -2, "library");
    lua_setglobal(lua, "host");

    // The prelude runs first in the same state, so the globals it defines are there for the
    // recipe.
    for (const Path& script : {library / "prelude.lua", recipe}) {
        // luaL_dofile is true on failure and leaves the error on the stack; luaL_tolstring can
        // describe it even if it is not a string.
        if (luaL_dofile(lua, script.c_str())) throw Error("{}: {}", host.recipe, luaL_tolstring(lua, -1, nullptr));
    }
    return std::move(host.entries);
}

std::vector<Path> findRecipes(const Path& folder) {
    std::vector<Path> recipes;
    for (std::filesystem::recursive_directory_iterator file(folder), end; file != end; ++file) {
        const std::string name = file->path().filename();
        // Installed packages are not searched: this stops the iterator from entering the folder it
        // has just reached.
        if (name == "node_modules") file.disable_recursion_pending();
        if (name == "recipe.lua" || name.ends_with(".recipe.lua")) recipes.push_back(file->path());
    }
    // Directory order is unspecified, so sorting gives the same order of entries on every run.
    std::ranges::sort(recipes);
    return recipes;
}

}  // namespace

std::vector<Entry> readRecipes(const Path& recipes, const Path& content) {
    const Path installed = content / "node_modules/@iconify-json";
    PictureSets sets;
    // Built in place, since a PictureSet cannot be copied.
    sets.try_emplace("noto", installed / "noto/icons.json", 128);
    sets.try_emplace("fluent", installed / "fluent-emoji-flat/icons.json", 32);

    const std::vector<Path> files = findRecipes(recipes);
    std::vector<std::vector<Entry>> declared(files.size());
    // Each recipe fills its own slot, so the joined list follows the order of files, whichever
    // finishes first.
    forEachInParallel(files.size(), [&](std::size_t i) { declared[i] = runRecipe(files[i], content / "lib", sets); });

    std::vector<Entry> entries;
    for (auto& some : declared) std::ranges::move(some, std::back_inserter(entries));
    return entries;
}

}  // namespace chimewood::bake
