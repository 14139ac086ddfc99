#pragma once

#include "shell/shell.h"

namespace chimewood {

/// Three strips show the head, the body and the legs of different characters. The child turns them until they agree.
class mixMatchScript : public Component, public AsksForPraise {
public:
    /// From top to bottom. Each is given a whole picture, and shows its own band of it.
    List<Ref<SpriteRenderer>> sprenderLines;
    List<Sprite> Line3Sprt;
    /// The picture that each strip has been turned to.
    List<int> cnt = List<int>(3);
    int maxNum = 0;
    /// The numbers of the pictures: those still to be drawn, and those drawn, in their order.
    List<int> uniqueNumbers;
    List<int> finishedList;
    List<Ref<Button>> btnNxtPrev;
    Clip spinSound;
    /// For the scene to show off the finished character.
    Event onSolved;

    void buttonNext(int btnNo) { turnStrip(btnNo, 1); }
    void buttonPrev(int btnNo) { turnStrip(btnNo, -1); }
    void checkAllCmp();

private:
    void onStart() override;

    void GenerateRandomList();
    Routine spin();
    void shuffleParts();
    void showParts();
    void turnStrip(int strip, int step);
    void show(int strip, int picture);
    void replaceScene();

    RoutineHandle spin_;
};

void buildMixAndMatch(Object& root);

}  // namespace chimewood
