#include "engine/ref.h"

#include <deque>
#include <vector>

namespace chimewood {
namespace {

/// One generation counter for each live entity. A cell is reused but never freed, so a stale `Life` can always ask it.
struct Cells {
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> spare;
};

Cells& cells() {
    // Never destroyed, because static references may be read while the program exits.
    static auto* const instance = new Cells;
    return *instance;
}

}  // namespace

Entity::Entity() {
    Cells& pool = cells();
    if (pool.spare.empty()) pool.spare.push_back(&pool.all.emplace_back(0));
    life_.cell_ = pool.spare.back();
    life_.generation_ = *life_.cell_;
    pool.spare.pop_back();
}

Entity::~Entity() {
    endLife();
}

void Entity::endLife() {
    if (!isAlive()) return;
    ++*life_.cell_;
    cells().spare.push_back(life_.cell_);
}

}  // namespace chimewood
