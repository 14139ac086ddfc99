#pragma once

#include <string_view>

#include "support/player.h"

/// The ways into the activities, by pointer. Each opens the menu, scrolls to the tile, taps it, closes any full-screen
/// ad on the way, and returns once the activity's scene is up and the loading overlay has gone.
namespace chimewood::test {

/// Number 12 ends at the menu of pictures.
void enterMiniGame(Player& player, int number);
/// Types count from 1.
void enterInstrument(Player& player, int type);
/// It ends at the choice of a character.
void enterDressUp(Player& player);
/// `scene` is "ColoringPage", "ColoringFreeHand", "SoundLevel" or "FindTheDifference".
void enterPage(Player& player, const std::string& scene, int page);

/// Drags the menu that is up until the tile of that name is in view, and taps it.
void tapTile(Player& player, std::string_view name);

/// If the appreciation popup is open, taps its Continue and waits until the ad behind it has gone.
void dismissPraise(Player& player);

/// Ends a drag where the game is not listening: over the More button, or under the exit popup, which is then closed.
void letGoOverUi(Player& player, bool underPopup);
/// Puts the next interstitial an hour away, so that no appreciation popup comes between taps.
void holdOffPraise();
/// Makes an interstitial due, so that the next request for praise opens the appreciation popup.
void bringOnPraise();

}  // namespace chimewood::test
