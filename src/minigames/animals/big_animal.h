#pragma once

#include <string>

#include "engine/engine.h"

namespace chimewood {

/// The big animal that performs after a right answer. Its animator has a state for every animal of every home.
class AnimalAnimationCS : public Component {
public:
    Ref<Animator> animalAnim;
    Ref<SpriteRenderer> sR;
    /// The home, and the animal's place among those that live there.
    int AnimalType = 0;
    int AnimalIndex = 0;

    static std::string stateName(int type, int index);

    void setSprite(Sprite sp2, int index, int type);
    void playAnim(const std::string& state) { animalAnim->play(state); }
};

/// Where the big animal's feet are as it appears. It crosses the screen from there and comes back.
inline constexpr Vec2 kBigAnimalEntrance{-2.72f, -2.48f};

/// At its entrance, and at scale 0.
Object& addBigAnimal(Object& parent);

}  // namespace chimewood
