#pragma once

#include "core/one_per_scene.h"
#include "shell/shell.h"

namespace chimewood {

/// Things of six shapes come down the middle, to be dragged into the box of their shape. More boxes arrive as the score
/// grows, and a full bar wins.
class ShapeSortScript : public OnePerScene<ShapeSortScript> {
public:
    /// The line that things come down.
    static constexpr float kFallX = 0.17f;
    /// Where each box stands once it has arrived.
    static constexpr std::array<Vec2, 4> kBoxPlaces{
        {{4.67f, -1.35f}, {-4.72f, -1.35f}, {-4.72f, 1.49f}, {4.67f, 1.43f}}};

    Prefab prefbShape;
    /// The states of a thing's animator, one for each of its looks, grouped by shape.
    List<std::string> animationClips;
    /// Of the thing that came last. Shapes count from 1 here, on things and on boxes, and from 0 in the lists.
    int shapeNo = 0;
    List<Ref<Object>> boxes;
    List<Sprite> sprtBoxShape;
    /// The matches so far.
    int cntSortObj = 0;
    int maxNum = 6;
    /// The shapes that are still to be drawn, all of them in the order drawn for the boxes, and the last three of
    /// those.
    List<int> uniqueNumbers;
    List<int> finishedList;
    List<int> remaningImgList;
    int cntChangeBox = 0;
    List<Ref<Object>> prgsFillImgs;
    int totalProgsVal = 0;

    /// Counts a match.
    void incrScore();
    /// Gives a box one of the remaining shapes. Only the first two calls do anything.
    void changeBoxShapeNTag(int boxNo);

private:
    void onStart() override;
    void labelBox(int boxNo, int shape);
    void genRndmObj();
};

class BoxControllerScript : public Component {
public:
    /// The box's first children are its slots, and this one shows its shape.
    static constexpr int kSlots = 5, kIconChild = 6;

    int shapeNo = 0;
    /// The look of the thing that went in last.
    int currentObjNo = 0;
    int boxFillNo = 0;
    int totalBoxObj = kSlots;
    /// By look.
    List<Sprite> sprtShapesObj;
    /// A full box leaves for `PosOutsideX` and comes back to `boxPos`.
    Vec2 boxPos;
    float PosOutsideX = 0;

    /// Shows `currentObjNo` in the next slot. The last one sends the box off to be emptied.
    void showBoxObj();

private:
    void onStart() override { empty(); }
    void empty();
    void leave();

    Tween trip_;
};

/// One thing to be sorted.
class ShapePrefabController : public Component, public AsksForPraise {
public:
    int shapeNo = 0;
    /// Its look.
    int indexNo = 0;
    /// It has been thrown away or matched.
    bool isTouchDisabled = false;
    /// Where the pointer holds it.
    Vec2 mousePosOffset;
    /// It has been matched.
    bool isCollided = false;
    Tween seq;
    Clip rightSFX;
    Clip wrongSFX;
    Clip footStepSFX;

private:
    void onStart() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onContactEnter(Collider& other) override;

    void leaveFor(Vec2 place, float duration);
    void jumpInto(BoxControllerScript& box);
    /// Replaces `seq` by an empty sequence, at whose end the thing is destroyed.
    Tween lastJourney();
};

void buildShapeSorting(Object& root);

}  // namespace chimewood
