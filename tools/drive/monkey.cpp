/*
 * Plays the app at random and throws at the first fault in the log or the first place with no way
 * out. play alternates stretches of random acts with a walk back to the level screen, while playIn
 * keeps returning to one scene until enough time has been spent there. The acts aim mostly at
 * targets that inspection finds, and each ends in a wait. Choices come from the monkey's own
 * random numbers, so adding or reordering a draw changes everything that follows for a given seed.
 */
#include "drive/monkey.h"

#include <array>

#include "core/core.h"
#include "drive/inspect.h"
#include "drive/tour.h"

namespace chimewood::drive {
namespace {

/// What a parent presses to get to the level screen, most pressing first.
constexpr std::array<std::string_view, 12> kWaysOut{"Close",  "Close chooser", "Continue", "Try Again",
                                                    "Levels", "Yes",           "No",       "Back",
                                                    "Done",   "English",       "PLAY",     "Start"};
constexpr double kLongestWayOut = 120;

bool leadsAway(const Target& target) {
    const std::string& name = target.object->name;
    return name == "Back" || name == "Yes" || componentsAbove(*target.object).contains("UiManager") ||
           componentsAbove(*target.object).contains("ExitScrollCS");
}

bool isAtTheHub(const std::vector<Target>& reachable) {
    // A tile has to be within reach too, so a level screen covered by a popup does not count yet.
    return scenes::activeName() == "LevelScreen" && std::ranges::any_of(reachable, [](const Target& target) {
               return spriteOf(*target.object).starts_with("tiles/");
           });
}

}  // namespace

void Monkey::play(double duration) {
    const double end = time::real() + duration;
    while (time::real() < end) {
        // Cut off at the end of play, so the last stretch may be shorter than 20 seconds.
        const double parentComes = std::min(time::real() + random_.real(20, 240), end);
        while (time::real() < parentComes) {
            const double began = time::real();
            act();
            // The scene is looked up after the act, so an act that changes scene is credited
            // wholly to the one it ended in.
            visits_[scenes::activeName()] += time::real() - began;
            checkForFaults();
        }
        // Runs after the last stretch as well, so play also fails if its final scene cannot be
        // left.
        leave();
        if (time::real() < end && chance(70)) suggestSomething();
    }
}

void Monkey::playIn(const Stop& stop, double duration) {
    // Counts time from earlier calls too, as visits_ is not reset. Time spent after straying
    // elsewhere goes to that other scene and does not bring this to an end.
    while (visits_[stop.scene] < duration) {
        if (scenes::activeName() != stop.scene) {
            driver_.app().services().forceNetwork(true);
            driver_.open(stop.scene, stop.arguments);
        }
        const double began = time::real();
        act();
        visits_[scenes::activeName()] += time::real() - began;
        checkForFaults();
    }
    // It may have just taken the network away, which whatever opens next would meet.
    driver_.app().services().forceNetwork(true);
}

void Monkey::act() {
    // The upper bound is left out, so this is 0 to 99: half are taps, 28 in 100 drags, 10 bursts,
    // 3 upsets and 2 turns of the wheel. From 93 up it only waits.
    const int dice = random_.integer(0, 100);
    if (dice < 50) {
        tap(somewhereInteresting());
    } else if (dice < 78) {
        const Vec2 from = somewhereInteresting();
        drag(from, somewhereInteresting());
    } else if (dice < 88) {
        // Very fast repeats, on one spot or between two.
        const Vec2 first = somewhereInteresting();
        const Vec2 second = chance(50) ? first : somewhereInteresting();
        // Counts down, so the taps alternate and the last, number 1, lands on the second spot.
        for (int taps = random_.integer(2, 14); taps > 0; --taps) tap(taps % 2 == 0 ? first : second);
    } else if (dice < 91) {
        upsetTheDevice();
    } else if (dice < 93) {
        driver_.app().runtime().push({PointerEvent::Kind::Wheel, anywhere(), random_.real(-6, 6)});
    }
    // Even the shortest wait, 0.02 s, comes to one frame, so an act that does nothing else still
    // moves the clock and the loops above come to an end.
    driver_.wait(chance(8) ? random_.real(1, 6) : random_.real(0.02f, 0.6f));
}

void Monkey::upsetTheDevice() {
    App& app = driver_.app();
    switch (random_.integer(0, 4)) {
        case 0: app.back(); break;
        case 1:
            app.setForeground(false);
            driver_.wait(random_.real(0.02f, 1));
            app.setForeground(true);
            break;
        case 2: app.services().forceNetwork(chance(75)); break;
        // Draws 0 to 2, which relies on the modes being numbered from 0 without gaps.
        default: app.services().ads().setMode(static_cast<desktop::AdMode>(random_.integer(0, 3))); break;
    }
}

Vec2 Monkey::anywhere() {
    return screen::size() * Vec2{random_.real(0, 1), random_.real(0, 1)};
}

Vec2 Monkey::somewhereInteresting() {
    if (chance(15)) return anywhere();
    std::vector<Target> choices = targets();
    // Ways out are mostly struck off, or the monkey would keep leaving a scene soon after entering
    // it. The few left in test leaving in the middle of play.
    if (!chance(4)) std::erase_if(choices, leadsAway);
    return choices.empty() ? anywhere() : choices[random_.integer(0, static_cast<int>(choices.size()))].at;
}

void Monkey::tap(Vec2 pixel) {
    driver_.down(pixel);
    driver_.up();
}

void Monkey::drag(Vec2 from, Vec2 to) {
    const int steps = random_.integer(1, 40);
    // The upset comes while the pointer is still down. -1 matches no step, so most drags go
    // undisturbed.
    const int upsetAt = chance(4) ? random_.integer(0, steps) : -1;
    const Vec2 detour = chance(40) ? anywhere() - from : Vec2{};
    driver_.down(from);
    for (int step = 0; step < steps; ++step) {
        const float along = static_cast<float>(step + 1) / static_cast<float>(steps);
        // The detour weighs nothing at the end and half at the middle, 0.5 * 0.5 * 2, so the path
        // bends but still finishes on its goal.
        driver_.move(mix(from, to, along) + detour * (along * (1 - along) * 2));
        if (step == upsetAt) upsetTheDevice();
    }
    driver_.up();
}

void Monkey::leave() {
    // A copy: the scene has changed by the time that a failure names where it began.
    const std::string from = scenes::activeName();  // NOLINT(performance-unnecessary-copy-initialization)
    driver_.app().services().forceNetwork(true);
    // A round is a tap of two frames and a wait of 42, so the limit allows some 160 of them.
    // Waiting also gives scenes and popups time to arrive.
    for (const double limit = time::real() + kLongestWayOut; time::real() < limit; driver_.wait(0.7f)) {
        checkForFaults();
        const std::vector<Target> reachable = targets();
        if (isAtTheHub(reachable)) return;
        // The place in kWaysOut is the rank, so "Close" at 0 goes before "Back" at 7. Names not
        // listed all share the end, and if nothing better is found, nothing is tapped.
        const auto rank = [](const Target& target) { return std::ranges::find(kWaysOut, target.object->name); };
        const auto best = std::ranges::min_element(reachable, {}, rank);
        if (best != reachable.end() && rank(*best) != kWaysOut.end()) tap(best->at);
    }
    std::string names;
    for (const Target& target : targets()) names += " '" + target.object->name + "'";
    fail(fmt::format("no way from {} to the level screen; within reach:{}", from, names));
}

// Left to itself the monkey stays among the tiles that it has last seen.
void Monkey::suggestSomething() {
    std::vector<Stop> stops = tour();
    const SceneTable scenes = sceneTable();
    // Draws the scene first and then a stop within it, so a scene with many stops comes up no more
    // often than one with few.
    const std::string scene = std::next(scenes.begin(), random_.integer(0, static_cast<int>(scenes.size())))->first;
    std::erase_if(stops, [&](const Stop& stop) { return stop.scene != scene; });
    if (stops.empty()) return;
    const Stop& stop = stops[random_.integer(0, static_cast<int>(stops.size()))];
    driver_.open(stop.scene, stop.arguments);
}

void Monkey::checkForFaults() {
    // Takes all events, so sounds, analytics and links up to now are dropped as well. The loop
    // keeps the temporary alive, as it binds to a member of it.
    for (const std::string& line : driver_.takeEvents().log) {
        if (line.starts_with("Fault: ")) fail(line);
    }
}

void Monkey::fail(const std::string& what) const {
    throw std::runtime_error(fmt::format("at {:.1f} s in {}: {}", time::real(), scenes::activeName(), what));
}

}  // namespace chimewood::drive
