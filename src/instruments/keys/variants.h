#pragma once

#include "instruments/keys/key_script.h"
#include "instruments/motions.h"

// The eighteen key scripts: how each differs from the one model in `KeyScript`.

namespace chimewood {

/// Pianos, saxophones and xylophones.
class PianoKeys : public KeyScript {
public:
    List<Ref<SpriteRenderer>> spRendrPianoBtn;
    List<Sprite> sprPianoBtn;
    List<Sprite> sprAnimPianoBtn;

    Pictures pictures() final { return {spRendrPianoBtn, sprPianoBtn, sprAnimPianoBtn}; }

protected:
    using KeyScript::KeyScript;
    using enum Step;
};

/// Seven white keys, then black ones that squeeze.
class Piano1Script : public PianoKeys {
public:
    Piano1Script() : PianoKeys({{Press, Lock, Particle, Praise, Sound}, 7}) {}

private:
    void moveKey(int /*key*/) override { pinch(pressKey, {0.8f, 1}, 0.1f); }
};

/// Seven notes, then four keys that each play a rhyme alone.
class Piano3Script : public PianoKeys {
public:
    Piano3Script() : PianoKeys({{Press, Lock, Particle, Sound, Praise}}) {}

    /// Draws the eye to one of the rhyme keys.
    void idleRhymesEffect();

private:
    void onStart() override { callEvery("idleRhymesEffect", 2, 3, &Piano3Script::idleRhymesEffect); }
    void playNote(int key) override;
};

class SaxophoneKeys : public PianoKeys {
public:
    SaxophoneKeys() : PianoKeys({{Press, Lock, Sound, Praise, Particle}}) {}
};

class Saxophone1Script : public SaxophoneKeys {};
class Saxophone2Script : public SaxophoneKeys {};
class Saxophone3Script : public SaxophoneKeys {};

class XylophoneKeys : public PianoKeys {
public:
    XylophoneKeys() : PianoKeys({{Press, Lock, Sound, Extra, Particle, Praise}}) {}
};

class Xylophone1Script : public XylophoneKeys {};
class Xylophone2Script : public XylophoneKeys {};

/// A mallet darts to the bar and back.
class Xylophone3Script : public XylophoneKeys {
public:
    static constexpr Vec2 kMalletRest{3.79f, -1.83f};

    Ref<SpriteRenderer> spStick;
    Tween seq;

private:
    void playExtra(int key) override;
};

/// Three drums in one template. They never lock, so that a roll can be played.
class drumScript : public KeyScript {
public:
    drumScript() : KeyScript({{Step::Sound, Step::Praise, Step::Particle, Step::Press}, kAllKeys, 0.3f}) {}

    List<Clip> instrumentClips2;
    List<Clip> instrumentClips3;
    List<Ref<SpriteRenderer>> spRendrDrums;
    /// For the renderer on this object.
    List<Sprite> sprBG;
    List<Sprite> sprDrum1, sprDrum2, sprDrum3;
    List<Sprite> sprAnimDrum1, sprAnimDrum2, sprAnimDrum3;
    /// Each drum has its own places and outlines. The entry of the one shown adds its keys to this object at the start.
    List<Prefab> arrangements;
    /// From 0 to 2. Set it before the script starts.
    int whichDrum = 0;

    Pictures pictures() override;
    List<Clip>& notes() override { return ofDrum(instrumentClips, instrumentClips2, instrumentClips3); }

private:
    void onStart() override;

    template <class T>
    T& ofDrum(T& first, T& second, T& third) const {
        return whichDrum == 0 ? first : whichDrum == 1 ? second : third;
    }
};

class FluteKeys : public KeyScript {
public:
    List<Ref<SpriteRenderer>> spRendrFluteBtn;
    List<Sprite> sprFluteBtn;
    List<Sprite> sprAnimFluteBtn;

    Pictures pictures() final { return {spRendrFluteBtn, sprFluteBtn, sprAnimFluteBtn}; }

protected:
    using KeyScript::KeyScript;
    using enum Step;
};

/// Each key dips its pipe, and its notes rise from above the pipe.
class PipeFlute : public FluteKeys {
public:
    PipeFlute() : FluteKeys({{Extra, Sound, Press, Particle, Praise, Lock}}) {}

    List<Ref<SpriteRenderer>> spRendrFlutePipe;
    /// Where the pipe tapped last rests, and where they all do.
    Vec2 posFlutePipe;
    List<Vec2> pipePose;

private:
    void onStart() override;
    void playExtra(int key) override;
    Vec2 burstPoint(int key) override { return spRendrFlutePipe[key]->object().position() + Vec2{0, 1.5f}; }
};

class Flute1Script : public PipeFlute {};
class Flute3Script : public PipeFlute {};

/// Each key is a colour, which it says and shows as a title.
class Flute2Script : public FluteKeys {
public:
    Flute2Script() : FluteKeys({{Sound, Extra, Press, Particle, Praise, Lock}}) {}

    List<Clip> colorAudioClips;
    Ref<SpriteRenderer> spRendrTitle;
    List<Sprite> sprTitle;

    List<Clip>& notes() override { return colorAudioClips; }
    void showOrignalSprt() override;

private:
    void playNote(int key) override;
    void playExtra(int key) override;
};

/// Guitars and harps.
class GuitarKeys : public KeyScript {
public:
    List<Ref<SpriteRenderer>> spRendrGuitarBtn;
    List<Sprite> sprGuitarBtn;
    List<Sprite> sprAnimGuitarBtn;

    Pictures pictures() final { return {spRendrGuitarBtn, sprGuitarBtn, sprAnimGuitarBtn}; }

protected:
    using KeyScript::KeyScript;
    using enum Step;
};

/// Four buttons, then strings that pulse.
class Guitar1Script : public GuitarKeys {
public:
    Guitar1Script() : GuitarKeys({{Press, Lock, Sound, Particle, Praise}, 4}) {}

private:
    void moveKey(int /*key*/) override { pinch(pressKey, {0.98f, 0.8f}, 0.1f); }
};

/// Some buttons, then strings that are pulled aside and spring back.
class PluckedStrings : public GuitarKeys {
public:
    /// Where the string tapped last rests.
    Vec2 posGuitarPipe;

protected:
    PluckedStrings(int buttons, Vec2 pull)
        : GuitarKeys({{Press, Lock, Particle, Praise, Sound}, buttons}), pull_(pull) {}

private:
    void onStart() override;
    void moveKey(int key) override;

    Vec2 pull_;
    List<Vec2> rests_;
};

class Guitar2Script : public PluckedStrings {
public:
    Guitar2Script() : PluckedStrings(6, {0, -0.07f}) {}
};

class Guitar3Script : public PluckedStrings {
public:
    Guitar3Script() : PluckedStrings(4, {0, -0.07f}) {}
};

class Harp1Script : public PluckedStrings {
public:
    Harp1Script() : PluckedStrings(5, {0.05f, 0}) {}
};

class Harp2Script : public PluckedStrings {
public:
    Harp2Script() : PluckedStrings(10, {0.05f, 0}) {}
};

/// All buttons, of which the first six also pluck a string.
class Harp3Script : public GuitarKeys {
public:
    Harp3Script() : GuitarKeys({{Extra, Press, Lock, Particle, Praise, Sound}}) {}

    List<Ref<SpriteRenderer>> spRendrHarpStrings;
    /// Where the string plucked last rests.
    Vec2 posString;

private:
    void onStart() override;
    void playExtra(int key) override;

    List<Vec2> rests_;
};

}  // namespace chimewood
