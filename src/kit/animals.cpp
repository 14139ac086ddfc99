/*
 * Holds the table of animals and forms the names of their assets. Pictures and cries go by `id`
 * but the spoken name by `name`, so the first entry gives "animals/cow" and "names/Cow". The whole
 * table is handed out as a view, one habitat as a new vector in the table's order.
 */
#include "kit/animals.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace chimewood::kit {
namespace {

// content/kit/animals.recipe.lua makes the assets of each.
constexpr std::array kAnimals{
    Animal{"cow", "Cow", Habitat::Farm},           Animal{"pig", "Pig", Habitat::Farm},
    Animal{"sheep", "Sheep", Habitat::Farm},       Animal{"horse", "Horse", Habitat::Farm},
    Animal{"duck", "Duck", Habitat::Farm},         Animal{"rooster", "Rooster", Habitat::Farm},
    Animal{"goat", "Goat", Habitat::Farm},         Animal{"dog", "Dog", Habitat::Farm},
    Animal{"cat", "Cat", Habitat::Farm},           Animal{"dolphin", "Dolphin", Habitat::Sea},
    Animal{"whale", "Whale", Habitat::Sea},        Animal{"seal", "Seal", Habitat::Sea},
    Animal{"fish", "Fish", Habitat::Sea},          Animal{"octopus", "Octopus", Habitat::Sea},
    Animal{"crab", "Crab", Habitat::Sea},          Animal{"turtle", "Turtle", Habitat::Sea},
    Animal{"orca", "Orca", Habitat::Sea},          Animal{"lion", "Lion", Habitat::Wild},
    Animal{"elephant", "Elephant", Habitat::Wild}, Animal{"monkey", "Monkey", Habitat::Wild},
    Animal{"tiger", "Tiger", Habitat::Wild},       Animal{"zebra", "Zebra", Habitat::Wild},
    Animal{"hippo", "Hippo", Habitat::Wild},       Animal{"gorilla", "Gorilla", Habitat::Wild},
    Animal{"owl", "Owl", Habitat::Wild},           Animal{"frog", "Frog", Habitat::Wild},
};

}  // namespace

// The view is made a string first, since `+` does not join a literal to a `string_view`.
std::string Animal::picture() const {
    return "animals/" + std::string(id);
}

std::string Animal::bigPicture() const {
    return "big_animals/" + std::string(id);
}

std::string Animal::cry() const {
    return "cries/" + std::string(id);
}

// Changing the name that the player sees therefore calls for a recording under the new name.
std::string Animal::spokenName() const {
    return "names/" + std::string(name);
}

// The table lasts as long as the program, so the span may be kept.
std::span<const Animal> animals() {
    return kAnimals;
}

// The caller owns the result and may shuffle or shorten it without touching the table. Farm and
// Wild give nine and Sea exactly eight, so taking out a sea animal would break the promised
// minimum.
std::vector<Animal> animals(Habitat habitat) {
    std::vector<Animal> found;
    std::ranges::copy_if(kAnimals, std::back_inserter(found),
                         [&](const Animal& animal) { return animal.habitat == habitat; });
    return found;
}

}  // namespace chimewood::kit
