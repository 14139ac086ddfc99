#pragma once

#include "engine/engine.h"

namespace chimewood {

/// Asks whether to leave an activity, or to take the bar's shortcut. Beneath the question it shows the app's own
/// activities and the promoted apps by turns.
class ExitPopScript : public Component {
public:
    Ref<Object> btn_Yes;
    Ref<Object> btn_No;
    Ref<Object> btn_More;
    Ref<Text> textTitle;
    Prefab IconScrollPrefab;
    /// The strip of this opening, if it has one.
    Ref<Object> IconScrollInstance;
    Ref<Object> ExitIconAds;

    void yesBtn();
    void noBtn();
    /// The popup stays open under the panel.
    void MoreBtn();
    void tapSnd();

private:
    void onStart() override;
    void DestroyFunc() { destroy(object()); }
};

void buildExitPopup(Object& root);

}  // namespace chimewood
