#pragma once

#include "shell/shell.h"

namespace chimewood {

class cmpStatusScript;

/// A pair of pictures. It stands at the origin, and its markers are its own children.
class spotDifferenceScript : public Component {
public:
    /// Difference i has marker i on each side.
    List<Ref<SpriteRenderer>> LeftSprites;
    List<Ref<SpriteRenderer>> RightSprites;
    Ref<cmpStatusScript> statusScript;
    List<int> unmarkedDifferences;
    Clip found;

    void HandleSpriteClick(SpriteRenderer& clickedSprite);
    /// Points at the first difference that is still to be found.
    void ShowHint();

private:
    void onStart() override;
    void reveal(SpriteRenderer& marker);
};

/// A marker, which takes taps while it is unseen.
class differenceClickHandler : public Component {
public:
    Ref<chimewood::spotDifferenceScript> spotDifferenceScript;

private:
    void onStart() override;
    void onPointerDown() override;
};

class hintControllerScript : public Component {
public:
    Ref<spotDifferenceScript> currentSpotDifferenceScript;
    Ref<Object> buttonHint;

    void showHint();
    void UpdateSpotDifferenceScript(Ref<spotDifferenceScript> newSpotDifferenceScript);
    void enableHintBtn() { buttonHint->setActive(true); }
    void disableHintBtn() { buttonHint->setActive(false); }
};

/// Shows the pair that was chosen in the menu of pictures.
class allDifferenceController : public Component {
public:
    List<Prefab> listDifferences;
    int totalLevels = 0;
    int whichDifference = 0;
    Ref<Object> currentInstance;
    Ref<chimewood::hintControllerScript> hintControllerScript;
    Clip audioTitle;

    void showNextDifference();

private:
    void onStart() override;
};

/// The row of ticks. The picture is done when the row is full, so each has as many differences as there are marks.
class cmpStatusScript : public Component {
public:
    List<Ref<SpriteRenderer>> TickSprites;
    Sprite sprtDot;
    Sprite sprtTick;
    int differenceCount = 0;
    Ref<allDifferenceController> statusScript;

    void MarkDifference();

private:
    void onStart() override;
    void showNextDifference();
};

void buildSpotTheDifference(Object& root);

}  // namespace chimewood
