#pragma once

/// The small steps that the screens' entries and launches are made of.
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

void playTap();
/// What a menu's More button does.
void openMoreApps();

}  // namespace chimewood::screens
