#pragma once

#include "engine/engine.h"

namespace chimewood {

/// Closes a finished mini-game, with a jingle and four claps. It stays until one of its buttons loads another scene.
class CompletePopCs : public Component {
public:
    Ref<Object> btn_Restart;
    Ref<Object> btn_Level;
    Ref<Object> btn_More;
    Ref<Object> btn_Next;
    Clip Clap;
    Clip CompleteSound;

    void restartBtn();
    void levelBtn();
    void MoreBtn();
    void nextBtn();

private:
    void onStart() override { run(SoundFunc()); }
    Routine SoundFunc();
};

void buildCompletePopup(Object& root);

}  // namespace chimewood
