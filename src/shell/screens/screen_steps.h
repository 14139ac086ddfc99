#pragma once

/// The small steps that the entries and launches of the screens and popups are made of.
namespace chimewood::screens {

enum class StaticAd { Banner, Rectangle, NativeOverlay };

/// Sets both ad flags and shows the choice. An open popup has the last word.
void askFor(StaticAd ad);
/// Sets the rectangle's flag alone.
void setRectangleAd(bool shown);

/// One shows only if its wait has run out.
void requestInterstitial();
/// Tries the app-open ad, the first time that it is called in a run.
void tryAppOpenAd();

/// Views are values of `DataManager::CurrentMainLevel`.
void openLevelScreen(int view);
/// The view that is up, or 0 in any other scene.
int levelScreenView();

void playTap();
/// What a menu's More button does.
void openMoreApps();

}  // namespace chimewood::screens
