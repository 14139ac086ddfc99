#pragma once

#include <string>

#include "creative/dress_up/dress_up_screen.h"

namespace chimewood::dress_up {

/// Something to wear, or a background.
struct Item {
    Sprite picture;
    Sprite thumb;
    /// What hangs behind the body: long hair, wings, a cape. May be empty.
    Sprite back;
    /// Hair that stands up from the head. May be empty.
    Sprite top;
    /// A hat that leaves no room for the hair's `top`.
    bool covers = false;
    /// An instrument's.
    Clip sound;
};

/// Each category's items, in the order of the tabs.
using Wardrobe = List<List<Item>>;

/// `who` is "girl" or "boy".
Wardrobe loadWardrobe(const std::string& who);

/// Adds the character with her middle at the world point `at`, and hands the screen her face and her empty wearers.
/// Whatever a wearer is given later, the rest of that item follows.
void addDoll(DressUpScreen& screen, const std::string& who, const Wardrobe& wardrobe, Vec2 at);

}  // namespace chimewood::dress_up
