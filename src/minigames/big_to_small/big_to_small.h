#pragma once

#include "shell/shell.h"

namespace chimewood {

/// A place on the shelf, or a piece to drag there. Its size is its scale. A piece is matched as soon as it touches the
/// slot of its size and picture, whether it is held or flying back.
class SortObjCS : public Component {
public:
    static constexpr int kSlot = 1;

    /// `kSlot`, or anything else for a piece.
    int ObjType = 0;
    Ref<BoxCollider> bC2d;
    /// On a child object.
    Ref<SpriteRenderer> sr;
    bool isTouched = false;
    /// Where the current drag began.
    Vec2 currentPosition;
    /// On its way to where it waits, from the cart or from a release. It cannot be picked up meanwhile.
    bool isTweening = false;
    Clip scaleAudio;
    Clip bgMusicClip;

    void actionScaleToOne() { scalePicture(1); }
    void actionScaleToZero() { scalePicture(0); }
    /// Stands the picture on the object's origin.
    void setSprite(Sprite sp2);
    /// Fits the collider to the picture.
    void setCollider();
    void AppriciationPopup();

private:
    void onStart() override { SoundHelperCS::instance->playCustomBG(bgMusicClip); }
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    /// A piece in flight may touch its slot for a single step.
    void onContactEnter(Collider& other) override { onContactStay(other); }
    void onContactStay(Collider& other) override;

    void scalePicture(float to);
    bool fits(const SortObjCS& slot) const;
    void fill(SortObjCS& slot);
};

/// A cart brings one thing in four sizes for each of the shelf's three rows, and the child puts each in its place.
class BigToSmallGameManager : public Component {
public:
    static constexpr int kGroups = 5;
    static constexpr int kRows = 3;
    static inline Ref<BigToSmallGameManager> instance;

    /// Group after group, with a picture for each row.
    List<Sprite> Objsprites;
    /// The slots and the pieces, each from big to small.
    List<Ref<SortObjCS>> TopObjs, MidObjs, BottomObjs;
    List<Ref<SortObjCS>> DragObjs;
    /// Where the pieces wait, in the world.
    List<Vec2> DragObjPos;
    /// This game's picture for each row, and the order in which the rows are served.
    List<Sprite> newSpriteList;
    List<int> listIndex;
    /// Where the pieces ride, in the cart's own space.
    List<Vec2> CartObjPos;
    /// Has the states "CartMoveIn" and "CartMoveOut".
    Ref<Animator> cartAnimator;
    List<Clip> CharAudio;
    /// Carts emptied, and pieces matched from the current one.
    int objCount = 0;
    int Count = 0;

    List<Ref<SortObjCS>>& row(int index) { return index == 0 ? TopObjs : index == 1 ? MidObjs : BottomObjs; }
    /// Counts a match.
    void CountFunc();

private:
    void onWake() override { instance = this; }
    void onStart() override;

    void genrateImages();
    Routine ShowItemsAnim();
    Routine HideItemsAnim();
    /// Grows or shrinks the slots' pictures, one after another.
    Routine sweepShelf(void (SortObjCS::*scale)());
    void CartIN();
    void DragObjAnim();
    void showCurrentHint();
    void CartOut() { cartAnimator->play("CartMoveOut"); }
    void changeScene() { finishGame(); }
};

void buildBigToSmall(Object& root);

}  // namespace chimewood
