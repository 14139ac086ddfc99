/*
 * Builds the pieces that the menu scenes share and runs the scrolling grid that holds a menu's
 * tiles. A scene makes a UI root, hangs a title and a TileGrid on it, then fills the grid's
 * content at the spots that place() and tileSize() give. Those spots depend on the count, the
 * columns and the row height, while the view's height follows the window through fit(), on waking
 * and at each update.
 */
#include "shell/screens/menu_layout.h"

#include "kit/kit.h"
#include "shell/bar/ui_manager.h"

namespace chimewood::screens {
namespace {

constexpr float kGridWidth = 9.4f;
/// The grid's top edge on the canvas.
constexpr float kGridTop = 2.46f;
/// Between two tiles, and between the tiles and the tray's edge.
constexpr float kGap = 0.14f;
constexpr float kRim = 0.05f;

}  // namespace

Object& addUiRoot(Object& parent, std::string name) {
    Object& root = parent.addChild(std::move(name));
    root.layer = Layer::Ui;
    return root;
}

SpriteRenderer& addTray(Object& parent, Vec2 at, Vec2 size) {
    return kit::picture(parent, "screens/tray", at, size);
}

void addTitle(Object& menu, std::string_view title, float centre) {
    kit::label(menu, std::string(title), {centre, 3.19f}, 0.86f, 5.4f).object().anchor = {kMenuAnchor, 1};
}

void addHost(Object& parent, const Musician& musician) {
    addMusician(parent, musician, {-4.85f, -3.25f}, 0.95f).anchor = {-0.3f, -0.3f};
}

UiManager& addMenuBar(Object& root, BackPlace back, Action onMore) {
    UiManager& bar = addButtonBar(
        root, {.next = false, .more = static_cast<bool>(onMore), .shortcuts = false, .coins = false, .back = back});
    bar.moreBtn->onClick.clear();
    bar.moreBtn->onClick.add(std::move(onMore));
    return bar;
}

// The origin takes over the anchor and stands `x` to the left of Back's place, so the two offsets
// cancel and Back ends up at `place.at`. Its own anchor is cleared because the origin now carries
// it.
Object& measureBackFrom(Object& root, Button& back, BackPlace place, float x) {
    Object& origin = addUiRoot(root, "BackOrigin");
    origin.localPosition = place.at - Vec2{x, 0};
    origin.anchor = place.anchor;
    back.object().setParent(origin);
    back.object().localPosition = {x, 0};
    back.object().anchor = {};
    return origin;
}

TileGrid& TileGrid::addTo(Object& menu, int count, int columns, float rowHeight) {
    Object& top = menu.addChild("Grid", {kCentreBesideRectangleAd, kGridTop});
    top.anchor = {kMenuAnchor, 1};
    // The tray runs off the bottom of the tallest window.
    const float height = kWidestView.size().y;
    addTray(top, {0, -height / 2}, {kGridWidth + 2 * kRim, height + 2 * kRim});
    return top.add<TileGrid>(kit::scrollView(top, "Tiles", {}, {kGridWidth, 0}, Axis::Vertical), count, columns,
                             rowHeight);
}

TileGrid::TileGrid(ScrollView& view, int count, int columns, float rowHeight)
    : view_(view),
      count_(count),
      columns_(columns),
      pitch_{(kGridWidth - kGap) / static_cast<float>(columns), rowHeight} {}

Vec2 TileGrid::place(int index) const {
    // With 8 tiles in 3 columns, index 7 falls in row 2, which holds min(3, 8 - 6) = 2 tiles, so
    // it is the second of a centred pair.
    const int row = index / columns_;
    const int inRow = std::min(columns_, count_ - row * columns_);
    const float y = -kGap / 2 - pitch_.y * (static_cast<float>(row) + 0.5f);
    return kit::gridCell(index % columns_, inRow, pitch_, {0, y});
}

Vec2 TileGrid::tileSize() const {
    return pitch_ - uniform(kGap);
}

void TileGrid::fit() {
    const float height = camera::view().size().y - (kCanvas.max.y - kGridTop);
    // The view is made with no height, so the first call gets past this test and later ones only
    // when the window's height changes.
    if (height == view_->size.y) return;
    view_->size.y = height;
    // Moving the centre down by half the height keeps the top edge at the heading while the bottom
    // moves.
    view_->offset.y = -height / 2;
    view_->object().crop = Rect::around(view_->offset, view_->size);
    view_->setContentLength(-place(count_ - 1).y + pitch_.y / 2 + kGap);
}

}  // namespace chimewood::screens
