/*
 * Looks for overlapping colliders in steps of fixed length and tells both objects of each contact.
 * `contacts_` holds the pairs of the latest step; comparing with the step before tells a first
 * contact from a lasting one.
 */
#include "engine/internal/physics.h"

#include "engine/internal/core.h"

namespace chimewood {
namespace {

constexpr double kStepSeconds = 0.02;

bool isLive(const Ref<Collider>& collider) {
    return collider && collider->isLive();
}

}  // namespace

void Physics::advanceTo(double time) {
    // Runs as many steps as fit: from 0 to 0.05 it takes two and stops at 0.04, leaving the rest
    // for a later call.
    while (steppedTo_ + kStepSeconds <= time + Clock::kSlack) {
        steppedTo_ += kStepSeconds;
        step();
    }
}

void Physics::step() {
    const std::vector<Contact> earlier = std::exchange(contacts_, {});
    // Each pair is tested just before it is reported, because a callback may move, destroy or add colliders.
    const std::vector<Ref<Collider>>& all = core().colliders.all();
    // Fixed here, so colliders added by a callback wait for the next step.
    const std::size_t count = all.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Held by value, because the list may grow and move its entries during a callback.
        const Ref<Collider> body = all[i];
        if (!isLive(body) || !body->hasBody) continue;
        for (std::size_t j = 0; j < count && isLive(body); ++j) {
            const Ref<Collider> other = all[j];
            // Two bodies meet once, from the lower index: bodies 0 and 2 are tested as 0 with 2,
            // not again as 2 with 0.
            if (!isLive(other) || &other->object() == &body->object() || (other->hasBody && j < i)) continue;
            if (!body->overlaps(*other)) continue;
            const bool isNew = std::ranges::find(earlier, contacts_.emplace_back(body, other)) == earlier.end();
            report(body, other, isNew);
            report(other, body, isNew);
        }
    }
}

void Physics::report(const Ref<Collider>& to, const Ref<Collider>& other, bool isNew) {
    // Asked again for the second report, since the first may have destroyed or disabled either
    // side.
    if (!isLive(to) || !isLive(other)) return;
    to->object().send([&touched = *other, isNew](Component& component) {
        isNew ? component.onContactEnter(touched) : component.onContactStay(touched);
    });
}

}  // namespace chimewood
