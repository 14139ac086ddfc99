#pragma once

#include <string>

#include "engine/engine.h"
#include "shell/bar/button_bar.h"
#include "shell/screens/mascots.h"

/// What the menus' scenes share. They keep the left of the screen for the ad, with only scenery beneath it.
namespace chimewood::screens {

/// The middle of what the native overlay leaves of the canvas, and of what the rectangle leaves.
inline constexpr float kCentreBesideNativeAd = 2.73f;
inline constexpr float kCentreBesideRectangleAd = 1.98f;
/// The anchor that keeps a menu in the middle of that room in a wider window.
inline constexpr float kMenuAnchor = 0.4f;
/// Back stands over the left edge of a menu.
inline constexpr BackPlace kBackOverMainView{kBackBesideNativeAd.at, {kMenuAnchor, 1}};
inline constexpr BackPlace kBackOverGrid{kBackBesideRectangleAd.at, {kMenuAnchor, 1}};

/// An empty object in the UI's layer.
Object& addUiRoot(Object& parent, std::string name = "Ui");

/// A frosted board that sets buttons off from the scenery.
SpriteRenderer& addTray(Object& parent, Vec2 at, Vec2 size);

/// A menu's heading, between Back and More.
void addTitle(Object& menu, std::string_view title, float centre);

/// A musician at the bottom left, below the rectangle ad.
void addHost(Object& parent, const Musician& musician);

/// The button bar with only Back and More, which does `onMore` and is left out if that is empty.
UiManager& addMenuBar(Object& root, BackPlace back, Action onMore);

/// Gives Back a parent of its own, from which it stands `x` units to the right. Returns that parent.
Object& measureBackFrom(Object& root, Button& back, BackPlace place, float x);

/// Rows of tiles that scroll on a tray, from the heading down to the bottom of any window.
class TileGrid : public Component {
public:
    static TileGrid& addTo(Object& menu, int count, int columns, float rowHeight);

    TileGrid(ScrollView& view, int count, int columns, float rowHeight);

    ScrollView& view() const { return *view_; }
    /// The tiles' parent, the place of each in it, and their size. A last row that is not full is centred.
    Object& content() const { return view_->content(); }
    Vec2 place(int index) const;
    Vec2 tileSize() const;

private:
    void onWake() override { fit(); }
    void onUpdate() override { fit(); }
    void fit();

    Ref<ScrollView> view_;
    int count_;
    int columns_;
    Vec2 pitch_;
};

}  // namespace chimewood::screens
