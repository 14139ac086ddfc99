#pragma once

#include "engine/engine.h"

namespace chimewood {

/// Shows a list of sprites one after the other.
class FlipBook : public Component {
public:
    Ref<SpriteRenderer> sr;
    List<Sprite> frames;
    float frameDelay = 0.1f;
    bool repeat = true;
    bool playOnWake = true;

    /// Plays from the first frame.
    void playAnim();
    /// The frame that is showing stays.
    void stopAnim() { stopRoutines(); }
    /// Shows the first frame, whatever the index.
    void setFrame(int index);

protected:
    virtual void show(const Sprite& frame) = 0;
    void onStart() override;

private:
    Routine play();
};

/// A flip-book on `sr`, which is the object's own renderer unless it is set.
class ScriptFrameAnimCS : public FlipBook {
    void show(const Sprite& frame) override { sr->sprite = frame; }
    void onStart() override;
};

/// A flip-book on an image of the UI.
class ScriptFrameImageAnimCS : public FlipBook {
public:
    Ref<SpriteRenderer> imgChar;

private:
    void show(const Sprite& frame) override;
};

}  // namespace chimewood
