#pragma once

#include "core/one_per_scene.h"
#include "shell/shell.h"

namespace chimewood {

/// A thing is shown under one of three bells, the bells are shuffled, and the child has one guess at where it is. Every
/// guess is a new load of the scene.
class SwapBellScript : public OnePerScene<SwapBellScript> {
public:
    static constexpr int kPictures = 23;
    /// The heights of a bell that is down, of one that is lifted, and of the thing beneath.
    static constexpr float kDownY = -0.63f, kLiftedY = 0.64f, kHiddenY = -0.92f;

    /// Bell i starts at rest point i, over hidden object i.
    List<Ref<Object>> bells;
    List<Ref<Object>> hiddenObjects;
    List<Ref<Object>> treeObjects;
    /// The rest points, and the way-points above and below the two gaps between them.
    List<Vec2> bellsPosition;
    List<Vec2> topBellsMovePos;
    List<Vec2> bottomBellsMovePos;
    List<Sprite> sprtObj;
    /// The frames of a found bell, ringing.
    List<Sprite> sprtAnimBell;
    /// Until the shuffle is over.
    bool isTouchDisabled = true;
    /// The bell that hides the thing, the bell that was tapped, and the pattern of the shuffle, from 3 to 5.
    int randomObjectShowNo = 0;
    int tapObjNo = 0;
    int actionNo = 0;
    Clip clipBell;
    Clip clipBellRight;
    Clip clipBellWrong;

    /// Lifts bell `tapObjNo`, which ends the turn.
    void showHiddenObj();

private:
    void onStart() override;

    void swayTrees();
    void swapAction();
    void enableTouch();
    void showHint();
    Tween ring(Object& bell);
    void AppriciationPopup() { askForPraise(action(&SwapBellScript::redirToSelf)); }
    void redirToSelf();
};

class BellControllerScript : public Component {
public:
    int bellIndex = 0;

private:
    void onStart() override { object().get<Animator>()->setSpeed(random::real(0.5f, 1)); }
    void onPointerDown() override;
};

void buildSwapBell(Object& root);

}  // namespace chimewood
