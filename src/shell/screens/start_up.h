#pragma once

#include <string>

#include "engine/engine.h"

/// The road that every launch takes: the boot screen, the splash screen and the language screen.
namespace chimewood {

class StartScreenCS : public Component {
public:
    static constexpr float kSeconds = 8;

    Clip bgMusicClip;

    /// Draws which dress-up items are locked for this run.
    static void checkAllLocks();
    /// Goes on to the splash screen.
    static void RedirectFunc();

private:
    void onStart() override;
};

/// Waits for its button.
class MoreAppSplashScreenCS : public Component {
public:
    /// The road to the main screen leads through the language screen.
    static void goToMainScreen();

private:
    void onStart() override;
};

/// The choice is reported to analytics and changes nothing else.
class LangSelScript : public Component {
public:
    /// Hidden until a language is chosen.
    Ref<Object> doneBtn;
    Sprite sprtSubThumbSel;
    Sprite sprtSubThumbDefault;
    List<Ref<Object>> listLangThumb;
    List<std::string> listLangTitle;

    void changeLang(int langID);
    /// A button's picture is the first one on or below it. One without any keeps its look.
    static void SetButtonSprites(const List<Ref<Object>>& buttonList, int selectedIndex, const Sprite& selectedSprite,
                                 const Sprite& defaultSprite);
    static void funcDoneBtn();

private:
    void onStart() override;
};

/// The first scene. It carries every service that lasts the whole run.
void buildBootScreen(Object& root);
void buildSplashScreen(Object& root);
void buildLanguageSelection(Object& root);

}  // namespace chimewood
