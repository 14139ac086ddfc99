/*
 * Turns recipes into packs and does only the work that has changed. Each entry gets a key, and the
 * keys of a pack's entries make its fingerprint; a pack whose file already carries that
 * fingerprint is left alone. For the others, assets come from the cache or are baked, and packs
 * are written only once every asset is there. Items are passed around by pointer into one vector,
 * which must keep its size throughout.
 */
#include "bake/bake.h"

#include <algorithm>
#include <map>

#include "bake/cache.h"
#include "bake/kinds.h"
#include "bake/pack.h"
#include "bake/recipes.h"

namespace chimewood::bake {
namespace {

/// An entry on its way into a pack.
struct Item {
    const Entry* entry;
    std::string key;
    // Stays empty until the cache or a bake fills it, and is never filled for an entry whose pack
    // is up to date.
    std::optional<std::vector<Asset>> assets;
};

struct StalePack {
    Path file;
    std::string fingerprint;
    std::vector<Item*> items;
};

void checkNames(const std::vector<Entry>& entries) {
    std::map<std::pair<std::string_view, std::string_view>, const Entry*> seen;
    for (const Entry& entry : entries) {
        if (std::ranges::count(kPacks, entry.pack) == 0) {
            throw Error("{}: unknown pack \"{}\"", entry.where(), entry.pack);
        }
        // Names have to be unique within a kind, across all packs; two kinds may use the same
        // name.
        const auto [first, isNew] = seen.try_emplace({entry.kind, entry.name}, &entry);
        if (!isNew) throw Error("{}: the name is already used in {}", entry.where(), first->second->recipe);
    }
}

std::vector<StalePack> findStalePacks(std::vector<Item>& items, const Path& output) {
    std::vector<StalePack> stale;
    for (const std::string_view name : kPacks) {
        StalePack pack{packFile(output, name)};
        std::string keys;
        for (Item& item : items) {
            if (item.entry->pack != name) continue;
            pack.items.push_back(&item);
            keys += item.key;
        }
        // The keys are joined in the order of the entries, so adding, removing, changing or
        // reordering entries makes the pack stale.
        pack.fingerprint = digest(keys);
        if (pack.fingerprint != packFingerprint(pack.file)) stale.push_back(std::move(pack));
    }
    return stale;
}

void bakeItems(const std::vector<Item*>& items, const Cache& cache) {
    const TemporaryFolder scratch;
    // Preparation runs kind by kind and finishes before any baking starts, since both use the same
    // scratch folder. A kind with a prepare step is called even when its list of entries is empty.
    for (const Kind& kind : kinds()) {
        if (!kind.prepare) continue;
        std::vector<const Entry*> entries;
        for (const Item* item : items) {
            if (item->entry->kind == kind.name) entries.push_back(item->entry);
        }
        kind.prepare(entries, scratch.path());
    }
    forEachInParallel(items.size(), [&](std::size_t i) {
        Item& item = *items[i];
        try {
            item.assets = kindOf(*item.entry).bake(*item.entry, scratch.path());
        } catch (const std::exception& failure) {
            throw Error("{}: {}", item.entry->where(), failure.what());
        }
        // Storing each result at once means that the work is not lost if another entry fails and
        // no pack gets written.
        cache.store(item.key, *item.assets);
    });
}

}  // namespace

Outcome bakeContent(const Folders& folders) {
    const std::vector<Entry> entries = readRecipes(folders.recipes, folders.content);
    checkNames(entries);
    std::vector<Item> items(entries.size());
    // Each call writes only its own slot of a vector that already has its full size, so the
    // threads need no lock.
    forEachInParallel(items.size(), [&](std::size_t i) { items[i] = {&entries[i], Cache::keyOf(entries[i])}; });
    const std::vector<StalePack> stale = findStalePacks(items, folders.output);

    const Cache cache(folders.cache);
    std::vector<Item*> missing;
    for (const StalePack& pack : stale) missing.insert(missing.end(), pack.items.begin(), pack.items.end());
    forEachInParallel(missing.size(), [&](std::size_t i) { missing[i]->assets = cache.load(missing[i]->key); });
    // What remains is what the cache could not supply, and its number is later returned as the
    // baked count.
    std::erase_if(missing, [](const Item* item) { return item->assets.has_value(); });
    bakeItems(missing, cache);

    for (const StalePack& pack : stale) {
        std::vector<Asset> assets;
        // By now each item of a stale pack has been loaded or baked, so the optional can be read
        // without a check.
        for (Item* item : pack.items) std::ranges::move(*item->assets, std::back_inserter(assets));
        writePack(pack.file, assets, pack.fingerprint);
    }
    std::filesystem::copy(folders.content / "CREDITS.txt", folders.output,
                          std::filesystem::copy_options::update_existing);
    return {entries.size(), missing.size(), stale.size()};
}

}  // namespace chimewood::bake
