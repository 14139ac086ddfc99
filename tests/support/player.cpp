/*
 * Turns world positions, objects and names into presses on the screen, and fails the test on
 * unexpected faults. Taps by name look for the frontmost reachable object and wait for it to
 * settle, then hand over to the tap on an object, which works out the point to press. Waiting in
 * vain throws, so a test stops there.
 */
#include "support/player.h"

namespace chimewood::test {
namespace {

std::optional<drive::Target> topmostNamed(std::string_view name) {
    std::optional<drive::Target> top;
    scenes::all().visit([&](const Object& object) {
        if (object.name != name || !object.isActiveInScene()) return;
        const auto target = drive::targetIn(object);
        if (target && (!top || target->object->isInFrontOf(*top->object))) top = target;
    });
    return top;
}

}  // namespace

Player::~Player() {
    if (faultCount() == expectedFaults) return;
    std::string faults;
    for (const std::string& line : events().log) {
        // Lines are added until the text reaches 2000 characters, which keeps a fault repeated
        // every frame from flooding the report.
        if (line.starts_with("Fault: ") && faults.size() < 2000) faults += '\n' + line;
    }
    ADD_FAILURE() << faultCount() << " faults in scene " << scenes::activeName() << faults;
}

void Player::slide(Vec2 world, float duration) {
    const Vec2 from = pointer::screenPosition();
    // Even a duration of zero gives one step, which goes the whole way.
    const int steps = std::max(static_cast<int>(duration * kFramesPerSecond), 1);
    for (int i = 1; i <= steps; ++i)
        move(mix(from, camera::toScreen(world), static_cast<float>(i) / static_cast<float>(steps)));
}

void Player::tap(Vec2 world) {
    press(world);
    up();
}

void Player::drag(Vec2 from, Vec2 to, float duration) {
    press(from);
    slide(to, duration);
    up();
}

void Player::tap(const Object& object) {
    const auto target = drive::targetIn(object);
    if (!target) throw std::runtime_error("no press can reach " + object.name + " in " + scenes::activeName());
    // The target is already in screen coordinates, so this calls `down` and not `press`.
    down(target->at);
    up();
}

void Player::tap(std::string_view name) {
    // What has only just appeared is usually still sliding in, and would be gone from under the release.
    std::optional<drive::Target> target;
    const auto isSteady = [&] {
        // Keeps the previous sighting and compares it with the new one. The first check fails for
        // want of a previous one, and a target that moved 10 between checks is not steady yet,
        // while one that moved 3 is.
        const auto before = std::exchange(target, topmostNamed(name));
        return before && target && distance(before->at, target->at) < 4;
    };
    if (!waitUntil(isSteady, 5)) timedOut(name);
    tap(*target->object);
}

bool Player::canTap(std::string_view name) const {
    // Looks once, without waiting, so a target still sliding in may already count.
    return topmostNamed(name).has_value();
}

bool Player::heard(std::string_view clipName) const {
    return std::ranges::any_of(events().sounds, [&](const std::string& name) { return name.starts_with(clipName); });
}

bool Player::logged(std::string_view text) const {
    return std::ranges::any_of(events().log,
                               [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void Player::timedOut(std::string_view what) {
    throw std::runtime_error(fmt::format("waited in vain for {} in {}", what, scenes::activeName()));
}

}  // namespace chimewood::test
