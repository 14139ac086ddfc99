#pragma once

#include <string>

#include "core/one_per_scene.h"
#include "shell/shell.h"

namespace chimewood {

/// The colour page's popup: a flower in the colour of the tapped bell, which closes when its petals are picked.
class ColorControllerScript : public OnePerScene<ColorControllerScript> {
public:
    /// By colour number.
    List<Color> colorList;
    List<std::string> strColorName;
    /// Set before opening.
    int whichColor = 0;
    bool isPetalPopup = false;
    int cntTapPetals = 0;
    int totalPetals = 5;
    Ref<Object> petalsCanvas;
    Ref<Text> colorNameText;
    /// Each has a `ColorPetalController`.
    List<Ref<SpriteRenderer>> petalimages;
    /// The first pulses until a petal is picked. The second stays off.
    Ref<SpriteRenderer> hand;
    Ref<SpriteRenderer> hand2;
    Clip audioLeaf;

    void showFlowerCanvas();
    void hideFlowerCanvas();
    void playLeafSnd() const;
    void ShowPressHint();
    void hidePressHint();

private:
    void onStart() override;

    Tween pulse_;
};

class ColorPetalController : public Component {
public:
    /// What falls: its own object unless set.
    Ref<Object> rectTransform;
    /// Where it grows and where it falls to, in its parent's space.
    Vec2 spawnPosition;
    Vec2 moveDownPosition{0, -6};
    float animationDuration = 1;

    /// Every click counts, even on a petal that is falling.
    void pick();
    /// Puts it back on the flower, even from the middle of a fall.
    void regrow();
    static void hideFlowerPopup() { ColorControllerScript::Instance->hideFlowerCanvas(); }

private:
    void onWake() override;
    void endFall(bool shown);
};

void addFlowerPopup(Object& page);

}  // namespace chimewood
