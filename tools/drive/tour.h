#pragma once

#include <string>
#include <vector>

namespace chimewood::drive {

/// What to hand to `Driver::open`.
struct Stop {
    std::string scene;
    std::vector<int> arguments;

    /// As the `open` command takes it: "MusicalInstrument 6 0".
    std::string name() const;
};

/// Every screen after the boot screen: each view, instrument variant, game and sound page, and the first and last of
/// the other pages.
std::vector<Stop> tour();

}  // namespace chimewood::drive
