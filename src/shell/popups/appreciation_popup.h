#pragma once

#include "engine/engine.h"

namespace chimewood {

/// Praises the child with a word and its voice. It is the app's ad break: see `askForPraise`.
class AppreciationPopUpCS : public Component {
public:
    /// The popup that was created last.
    static inline Ref<AppreciationPopUpCS> instance;
    /// One slot for all popups.
    static inline Action ContinueAction;

    Ref<Animator> AnimCtrl;
    Ref<SpriteRenderer> AppreciationText;
    int whichText = 0;
    bool showAd = false;
    List<Sprite> AppreciationTextList;
    /// The voice of each word.
    List<Clip> AppreciationTextSoundList;
    Clip InitVocal;
    /// Fills in the fields above when the popup is going to be seen. One popup is made at every key press, and nearly
    /// all of them close unseen, so the template itself loads nothing.
    Prefab dress;

    /// With `showOnlyIfFullAdisReady`, and no interstitial due, it runs the action at once and closes unseen.
    void OpenPopup(bool showAdOnContinue, bool showOnlyIfFullAdisReady, Action continueAction);
    /// Continue runs these two in turn: its sound, and then the interstitial, the action and the closing.
    void continueTap();
    void continueButton();
    void setActionCallBack(Action continueAction) { ContinueAction = std::move(continueAction); }
    void playCharAnim();
    void playVocal();

private:
    void onWake() override { instance = this; }
    void onDestroy() override;
};

void buildAppreciationPopup(Object& root);

}  // namespace chimewood
