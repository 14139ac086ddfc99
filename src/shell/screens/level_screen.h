#pragma once

#include "engine/engine.h"

namespace chimewood {

/// The hub from which everything is launched: three menus in one scene, chosen by `DataManager::CurrentMainLevel`.
class LevelsMangerScript : public Component {
public:
    static inline Ref<LevelsMangerScript> instance;
    /// Where every view puts Back, within its parent.
    static constexpr float kBackX = 671 / kPixelsPerUnit;

    Ref<Object> MainLevels;
    List<Ref<Object>> listMainLevels;
    Ref<Object> MiniGames;
    List<Ref<Object>> listMiniLevels;
    List<Ref<Object>> listMiniLevelsLocks;
    Ref<ScrollView> m_MinigameScrollRect;
    float scrollDuration = 1;
    Ref<Object> InstrumentLevels;
    List<Ref<Object>> listInstrumentLevels;
    List<Ref<Object>> listInstrumentLevelsLocks;
    Ref<ScrollView> m_InstrumentScrollRect;
    float scrollDurationInstu = 0.5f;
    Ref<Object> UIMoreBtn;
    /// The pop-in of the view that is shown.
    Tween seq;
    Ref<Button> UIBackBtn;
    Ref<Object> buttonRect;
    Ref<Animator> animateUI;

    /// Leaves `CurrentMainLevel` to its caller.
    void ShowMainLevels();
    void ShowInstrumentLevelsLevels();
    /// Offline, it only opens the no-internet popup.
    void ShowMiniGamesLevels();
    /// Hides all three views and cancels every pending call, a delayed launch included.
    void SetAllUICanvasSizeZero();
    /// Scroll a menu to its end and back, to show that there is more.
    void StartScrolling();
    void StartScrollingInstrument();

    /// The launches. Offline, each ends at the no-internet popup. The static ones need no level screen.
    static void redirToMiniGamesLevels(int LevelNumber);
    static void redirectToPianoLevel(int LevelNumber);
    static void redirectToDressup();
    static void redirToSounds();
    void redirToColorPage();
    void redirToFreeColorPage();
    static void showColoringBook();
    static void showFreeHandColors();

    /// Up to the main view, and from there to the main screen.
    void UIBack();
    static void openMoreApp();

private:
    void onStart() override;
    void showSubView(int level, Object& view, Object& other, const List<Ref<Object>>& buttons);
    /// Pops the buttons in, and then starts the button animation.
    void popIn(const List<Ref<Object>>& buttons);
    void AnimateBtns();
    static void showRectAds();
    Routine ScrollFromBottomToTop();
    Routine ScrollFromBottomToTopInstrument();
};

void buildLevelScreen(Object& root);

}  // namespace chimewood
