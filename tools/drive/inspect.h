#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/object.h"
#include "platform/ads.h"

/// What is on the screen now.
namespace chimewood::drive {

/// Something that a press can reach.
struct Target {
    enum class Kind { Collider, Ui, Ad };

    Ref<Object> object;
    Kind kind;
    /// In pixels. A press at `at` lands on it.
    Vec2 at;
    Rect box;
};

/// Leaves out what is inactive, off screen, or wholly covered.
std::vector<Target> targets();

/// The first target on or below an object.
std::optional<Target> targetIn(const Object& object);

/// The picture that best stands for an object; empty if it shows none.
std::string spriteOf(const Object& object);

/// The classes of the game's components on an object and its parents, and on all active objects.
std::set<std::string> componentsAbove(const Object& object);
std::set<std::string> activeComponents();

struct ShownAd {
    platform::AdFormat format;
    /// In pixels.
    Rect box;
};

std::vector<ShownAd> shownAds();

std::vector<std::string> visibleTexts();
int objectCount();

}  // namespace chimewood::drive
