#pragma once

#include <string_view>

#include "engine/engine.h"

namespace chimewood::kit {

/// What moves gently in front of a backdrop's picture.
enum class Ambience { None, Clouds, SunnyDay, Underwater, Leaves, Sparkles, Snow };

/// For a backdrop whose picture is chosen later.
void addAmbience(Object& scenery, Ambience ambience);

/// A picture that reaches every edge of the screen, behind everything else. Add more scenery to the returned object.
Object& backdrop(Object& parent, std::string_view picture, Ambience ambience);

/// The places that every pack can use.
enum class Place { Meadow, Farm, Sea, Jungle, Room, Stage };

Object& backdrop(Object& parent, Place place);

}  // namespace chimewood::kit
