#pragma once

#include "engine/engine.h"

namespace chimewood {

/// The title screen: its sounds, its ads, and the taps on the colliders named "PLAY" and "MORE".
class MSmanager : public Component {
public:
    Clip titleSnd;
    Clip triumphSnd;
    Clip stringSnd;

private:
    void onStart() override;
    void onUpdate() override;
    void playStartingSnd();
    void sfxString();
    void sfxTriumph();
    static void Redirect();
};

/// Slides in one character, chosen at random.
class MSCharAnimCS : public Component {
public:
    /// Character n has the state "CharAnim_" + n.
    Ref<Animator> anim;
    int min = 1;
    int max = 1;
    /// Where character n starts and ends, at index n - 1.
    List<Vec2> outSidePos;
    List<Vec2> inSidePos;

private:
    void onStart() override;
    void PlayAnim(int charIndex);
};

void buildMainScreen(Object& root);

}  // namespace chimewood
