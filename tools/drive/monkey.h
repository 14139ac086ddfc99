#pragma once

#include <map>
#include <string>

#include "drive/driver.h"
#include "drive/tour.h"
#include "engine/random.h"

namespace chimewood::drive {

/// Plays like a toddler in a bad mood: taps, drags and drums anywhere, presses the back key, minimises the window, and
/// lives through a failing network and failing ads. The same seeds give the same play.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

    /// Every few minutes it plays the parent, who must be able to get back to the level screen by pointer, and who
    /// then mostly opens something else.
    /// Throws on the first fault, and on a screen that cannot be left.
    void play(double duration);
    /// Plays in one screen alone, until it has spent that long there: whenever the child finds a way out, the parent
    /// opens the screen again. Throws on the first fault.
    void playIn(const Stop& stop, double duration);

    /// The seconds spent in each scene so far.
    const std::map<std::string, double>& visits() const { return visits_; }

private:
    void act();
    void upsetTheDevice();
    Vec2 anywhere();
    /// Mostly on something that answers, and seldom on a way out.
    Vec2 somewhereInteresting();
    void tap(Vec2 pixel);
    void drag(Vec2 from, Vec2 to);
    void leave();
    void suggestSomething();
    void checkForFaults();
    bool chance(int percent) { return random_.integer(0, 100) < percent; }
    [[noreturn]] void fail(const std::string& what) const;

    Driver& driver_;
    Random random_;
    std::map<std::string, double> visits_;
};

}  // namespace chimewood::drive
