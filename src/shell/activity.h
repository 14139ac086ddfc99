#pragma once

#include "engine/engine.h"
#include "shell/bar/button_bar.h"

/// What the activities have in common.
namespace chimewood {

/// Fills the root of a scene that comes from a content pack: the analytics copy, the button bar, and a content loader
/// whose one template is `content`. The bar starts first; the content is built and started before the scene is first
/// drawn, and the loading overlay then lifts. `content` is kept for the run, so it must capture no sprite or clip.
///
///     void buildSwapBell(Object& root) { buildActivity(root, buildContent); }
void buildActivity(Object& root, Prefab content, BarStyle bar = {});

/// The ad break. While no interstitial is due, `then` runs at once and nothing is seen; otherwise the appreciation
/// popup opens, and `then` runs on its Continue.
void askForPraise(Action then = {});

/// A second base for the classes that ask for praise with nothing to follow it.
struct AsksForPraise {
    static void AppriciationPopup() { askForPraise(); }
};

/// Adds to the stored balance and shows it on the bar.
void awardCoins(int coins);

/// Counts a finished turn of an endless game, in the counter that they all share. True when the celebration is due;
/// the count then starts again.
///
///     if (countTurn(5)) celebrateAndReplay(); else nextTurn();
bool countTurn(int turnsPerCelebration);

/// The celebration, after which the same mini-game is loaded again.
void celebrateAndReplay();

/// The celebration that ends in the level-complete popup. The bar's buttons are hidden.
void finishGame();

/// Puts the numbers below `count` into `hat`, and gives them in the order in which they are drawn out again.
List<int> drawLots(int count, List<int>& hat);

/// Switches off the sprite renderer of every segment of a `kit::segmentBar`.
void clearSegments(const List<Ref<Object>>& segments);
/// Lights the first segment that is off. False when all were lit already.
bool fillNextSegment(const List<Ref<Object>>& segments);

}  // namespace chimewood
