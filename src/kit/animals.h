#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace chimewood::kit {

enum class Habitat { Farm, Sea, Wild };

/// An animal that any activity may use. Its assets are in the base pack.
struct Animal {
    std::string_view id;
    std::string_view name;  ///< As shown to the player.
    Habitat habitat;

    /// 300 pixels square, facing left or front.
    std::string picture() const;
    /// About 400 pixels, with a white edge that shows it on any backdrop. It stands on its pivot.
    std::string bigPicture() const;
    /// At most two and a half seconds. An animal that makes no sound blows bubbles.
    std::string cry() const;
    /// Its asset's own name is `name`, which is what a game shows with it.
    std::string spokenName() const;
};

/// Grouped by habitat, and within each the best known first.
std::span<const Animal> animals();

/// At least eight.
std::vector<Animal> animals(Habitat habitat);

}  // namespace chimewood::kit
