#pragma once

#include "engine/engine.h"

namespace chimewood {

/// The choice between the boy and the girl, which leads to that character's dress-up screen.
class SelectCharScript : public Component {
public:
    static constexpr int kNobody = 0, kBoy = 1, kGirl = 2;

    Ref<Object> BoyRectTransform, GirlRectTransform;
    Ref<Object> girlTick, boyTick;
    Ref<Animator> AnimCtrl;
    /// Where the two buttons go when there is no app to promote beside them.
    Vec2 posBoy, posGirl;
    int whichChar = kNobody;
    /// May be empty.
    Clip InitVocal;

    /// Ignored while an earlier choice is on its way.
    void changeChar(int no);
    void closeBtn();

private:
    void onStart() override;
    void showChoice(int no);
    void redirToLevel();
    Routine reopenIfLoadIsGivenUp();
};

}  // namespace chimewood
