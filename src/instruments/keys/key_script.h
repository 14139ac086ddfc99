#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "shell/shell.h"

namespace chimewood {

/// A key is an object with a collider whose name is its number, counted from 1.
struct KeyHit {
    Ref<Object> object;
    /// The number less one. None for an object that is no key.
    std::optional<int> index;
};

/// What the press of this frame has landed on, if there is one and the touch gate lets it through.
std::optional<KeyHit> pressedKey();

/// How every instrument answers a tap. Each variant gives its `Rules` and overrides what it does differently.
class KeyScript : public Component, public AsksForPraise {
public:
    enum class Step {
        /// A button key shows its pressed picture; any other key moves.
        Press,
        /// A button key closes the touch gate until its picture is restored.
        Lock,
        Sound,
        Particle,
        Praise,
        /// The pipe, string, title or mallet that goes with the key.
        Extra,
    };

    static constexpr int kAllKeys = std::numeric_limits<int>::max();

    struct Rules {
        std::vector<Step> steps;
        /// So many keys, from the first, are button keys.
        int buttonKeys = kAllKeys;
        float pressedSeconds = 0.2f;
    };

    /// The lists that hold the keys' pictures. Entry n - 1 of every list belongs to key n.
    struct Pictures {
        List<Ref<SpriteRenderer>>& renderers;
        List<Sprite>& normal;
        List<Sprite>& pressed;
    };

    Ref<Object> pressKey;
    List<Clip> instrumentClips;
    /// One of them bursts at each tap.
    List<Prefab> prtclNotes;

    virtual Pictures pictures() = 0;
    /// The clips that the keys play.
    virtual List<Clip>& notes() { return instrumentClips; }

    /// Shows a key's pressed picture for a moment.
    void showAnimSprt(int sprNo);
    /// Restores every button key, and opens the gate if this instrument locks it.
    virtual void showOrignalSprt();

protected:
    explicit KeyScript(Rules rules) : rules_(std::move(rules)) {}

    virtual void playNote(int key);
    virtual void moveKey(int /*key*/) {}
    virtual void playExtra(int /*key*/) {}
    virtual Vec2 burstPoint(int /*key*/) { return pressKey->position(); }

private:
    void onUpdate() final;
    void onDestroy() final;
    void take(Step step, int key);

    Rules rules_;
    bool holdsGate_ = false;
};

}  // namespace chimewood
