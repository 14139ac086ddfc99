#pragma once

#include "shell/shell.h"

namespace chimewood {

/// Creates the page that the menu or Next has chosen.
class AllSndsManger : public Component {
public:
    static inline Ref<AllSndsManger> instance;

    /// Each page and its spoken title, by page number.
    List<Prefab> sndPrefab;
    List<Clip> sndtitle;
    List<Prefab> prtclNotes;

    void showNotesParticles(Vec2 position) const;

private:
    void onStart() override;
};

/// Something on a page that sounds when it is tapped. Its object has a collider and a `TapMotion`.
class SoundingThing : public Component, public AsksForPraise {
protected:
    void onStart() override;
    virtual void startIdling() {}
    virtual bool ignoresTaps() const { return false; }
    /// What comes between the hints' going and the request for praise.
    virtual void answerTap() = 0;

    void showNotes() const;
    void playTapEffect() const;
    /// Up and to the left by `reach`, or down and to the right.
    void drift(Vec2 reach, float seconds, Loop kind) const;

private:
    void onPointerDown() final;
};

/// A thing with an audio source of its own, which is stopped two seconds after a tap.
class SelfSoundingThing : public SoundingThing {
public:
    void StopSound() { source_->stop(); }

protected:
    virtual const Clip& ownSound() const = 0;
    void playOwnSound();

private:
    void onStart() final;

    Ref<AudioSource> source_;
};

/// Rings, and swings if its object has an animator. On the colour page it opens the flower.
class bellSoundScript : public SelfSoundingThing {
public:
    Clip letterSound;
    bool isTapEffect = false;
    /// The colour that it stands for on the colour page.
    int whichObj = 0;

private:
    const Clip& ownSound() const override { return letterSound; }
    bool ignoresTaps() const override;
    void answerTap() override;
};

/// Flaps its wings now and then.
class birdsScript : public SelfSoundingThing {
public:
    Clip letterSound;
    List<Sprite> spAnimFrames;
    float delayBetweenSprites = 0.5f;
    /// The pause after each round of frames, drawn at the start.
    float duration = 0;
    int repeatCount = kForever;

private:
    const Clip& ownSound() const override { return letterSound; }
    void startIdling() override;
    void answerTap() override;
};

/// Shakes as its engine runs, and says its name over its sound.
class vehicleScript : public SelfSoundingThing {
public:
    Clip ObjSound;
    Clip ObjVocal;
    /// Drawn at the start.
    float moveDuration = 0;

private:
    const Clip& ownSound() const override { return ObjSound; }
    void startIdling() override;
    void answerTap() override;
};

/// Plays its whole clip on the shared source.
class SoundsLvlCommonScript : public SoundingThing {
public:
    Clip letterSound;
    bool isFloatAnim = true;
    float moveDuration = 0.5f;

private:
    void startIdling() override;
    void answerTap() override;
};

void buildSoundLevel(Object& root);

}  // namespace chimewood
