#pragma once

#include "instruments/keys/key_script.h"

namespace chimewood {

/// The board's window. Only taps inside it reach a key or a balloon.
struct InPlayArea {
    static constexpr Rect kPlayArea{{-5.71f, -0.97f}, {5.8f, 2.5f}};

    static bool IsTouchWithinBounds(Vec2 point) { return kPlayArea.contains(point); }
};

/// A tab of the sound board: a piano key that plays its note and shows its panel.
class Piano2MainBtnController : public Component, public AsksForPraise {
public:
    /// Tabs numbered from here on have no panel.
    static constexpr int kPanels = 6;

    int btnIndexNo = 0;
    /// The panels, by tab number.
    List<Ref<Object>> gmObjTypes;
    /// The pressed and the resting picture: entry 0 for a tab with a panel, entry 1 for one without.
    List<Sprite> onBtn;
    List<Sprite> offBtn;
    /// By tab number.
    List<Clip> audioClips;

    void showAnimSprt();
    void showOrignalSprt();

private:
    void onStart() override;
    void onPointerDown() override;
    bool hasPanel() const { return btnIndexNo >= 0 && btnIndexNo < kPanels; }
    void show(const List<Sprite>& pictures) const;
};

/// A panel of numbered keys, each of which has a `TapMotion`.
class KeyPanel : public Component, public InPlayArea, public AsksForPraise {
public:
    Ref<Object> pressKey;
    /// Entry n - 1 belongs to key n.
    List<Clip> instrumentClips;
    /// The rest scale of the key last tapped.
    Vec2 DefaultScale;

    /// The hint points at the first.
    virtual List<Ref<SpriteRenderer>>& keys() = 0;

    void HandleValidTouch(const KeyHit& hit);

protected:
    void onStart() override;

private:
    void onUpdate() override;
};

class ButtonPanel : public KeyPanel {
public:
    List<Ref<SpriteRenderer>> spRendrBtn;

    List<Ref<SpriteRenderer>>& keys() override { return spRendrBtn; }
};

class CreaturePanel : public KeyPanel {
public:
    List<Ref<SpriteRenderer>> spRendrPianoBtn;

    List<Ref<SpriteRenderer>>& keys() override { return spRendrPianoBtn; }
};

/// A panel whose keys never keep still.
class DriftingPanel : public ButtonPanel {
public:
    /// What each key drifts around.
    List<Ref<Object>> sprtBtnPos;

protected:
    struct Drift {
        /// Taken as it is or reversed, with equal chance.
        Vec2 offset;
        float seconds;
    };

    virtual Drift drawDrift() const = 0;

private:
    void onStart() override;
};

class Piano2NumberScript : public ButtonPanel {};
class Piano2SeaAnimalScript : public CreaturePanel {};
class piano2AnimalScript : public CreaturePanel {};

class Piano2VehicleScript : public DriftingPanel {
    Drift drawDrift() const override { return {{random::real(0.05f, 0.1f), 0}, random::real(1, 1.5f)}; }
};

class piano2AlphaScript : public DriftingPanel {
    Drift drawDrift() const override { return {{random::real(0.01f, 0.05f), -random::real(0.01f, 0.05f)}, 0.5f}; }
};

/// The template of the piano's second variant.
void buildSoundBoard(Object& root);

}  // namespace chimewood
