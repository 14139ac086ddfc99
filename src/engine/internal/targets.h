#pragma once

#include <vector>

#include "engine/object.h"

namespace chimewood {

/// The colliders or the hit areas that have woken, for finding what lies under a point.
template <class T>
class Targets {
public:
    void add(T& target) { all_.emplace_back(target); }
    void dropDestroyed() {
        std::erase_if(all_, [](const Ref<T>& target) { return !target; });
    }
    const std::vector<Ref<T>>& all() const { return all_; }

    Ref<T> topmostAt(Vec2 world, bool withOverlay) const {
        T* top = nullptr;
        for (const Ref<T>& entry : all_) {
            T* target = entry.get();
            if (!target || !target->isLive() || (target->object().isOverlay() && !withOverlay)) continue;
            if (target->contains(world) && (!top || !top->object().isInFrontOf(target->object()))) top = target;
        }
        return top;
    }

private:
    std::vector<Ref<T>> all_;
};

}  // namespace chimewood
