#pragma once

#include <string_view>

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "drive/inspect.h"
#include "engine/engine.h"

namespace chimewood::test {

/// Plays the real app as a child would, by pointer, with positions in the world. Any fault fails the test.
/// The game keeps static state, so each test that makes one needs its own process, which CTest gives it.
class Player : public drive::Driver {
public:
    /// Unless options say otherwise, full-screen ads close by themselves at once and their rewards are earned.
    explicit Player(Options options = {.app = {.ads = desktop::AdMode::Instant}}) : Driver(std::move(options)) {}
    ~Player();

    /// For the rare test that causes faults on purpose.
    int expectedFaults = 0;

    void press(Vec2 world) { down(camera::toScreen(world)); }
    /// Moves the pointer in a straight line, a step a frame.
    void slide(Vec2 world, float duration = 0.3f);
    void tap(Vec2 world);
    void drag(Vec2 from, Vec2 to, float duration = 0.3f);

    /// Taps where a press lands on the object, or on the first target below it. Throws if no press can.
    void tap(const Object& object);
    /// The same for the topmost reachable target of that name, which is given a few seconds to appear.
    void tap(std::string_view name);
    bool canTap(std::string_view name) const;

    /// Whether a clip was started, or a line logged, since the events were last taken. A clip matches by its start.
    bool heard(std::string_view clipName) const;
    bool logged(std::string_view text) const;

    /// Runs until a component of that type is live. Throws if none comes.
    template <class T>
    T& waitFor(float limit = 30) {
        if (!waitUntil([] { return static_cast<bool>(live<T>()); }, limit)) timedOut(typeid(T).name());
        return *live<T>();
    }

    /// The first live component of that type, or null.
    template <class T>
    static Ref<T> live() {
        const List<Ref<T>> found = allLive<T>();
        return found.empty() ? nullptr : found.front();
    }

    template <class T>
    static List<Ref<T>> allLive() {
        List<Ref<T>> found = scenes::all().getAll<T>();
        std::erase_if(found, [](const Ref<T>& component) { return !component->isLive(); });
        return found;
    }

private:
    [[noreturn]] static void timedOut(std::string_view what);
};

}  // namespace chimewood::test
