#pragma once

#include <utility>
#include <vector>

#include "engine/colliders.h"

namespace chimewood {

/// Finds contacts in fixed steps. Nothing is pushed: the game moves its own objects.
class Physics {
public:
    void advanceTo(double time);

private:
    using Contact = std::pair<Ref<Collider>, Ref<Collider>>;

    void step();
    static void report(const Ref<Collider>& to, const Ref<Collider>& other, bool isNew);

    double steppedTo_ = 0;
    std::vector<Contact> contacts_;
};

}  // namespace chimewood
