/*
 * Builds the level screen: the menu bar, a main view of six tiles and two scrolling shelves. While
 * building, it fills in the references and button lists through which the hub later shows, hides
 * and animates the views. Tiles on the main view call the hub, to open a shelf or launch an
 * activity; tiles on a shelf call a static launch with their number. Back gets two slides, which
 * the hub plays by name.
 */
#include <span>

#include "core/core.h"
#include "kit/kit.h"
#include "shell/bar/ui_manager.h"
#include "shell/catalogue.h"
#include "shell/screens/level_screen.h"
#include "shell/screens/menu_layout.h"

namespace chimewood {
namespace {

using Hub = LevelsMangerScript;

/// A view's scenery lies behind the bar, and comes and goes with the view.
Object& addScenery(Object& view) {
    Object& scenery = view.addChild("Scenery");
    scenery.layer = Layer::World;
    return scenery;
}

void addMainView(Object& root, Hub& hub) {
    Object& view = screens::addUiRoot(root, "MainLevels");
    hub.MainLevels = view;
    screens::addTitle(view, "Let's play!", screens::kCentreBesideNativeAd);
    Object& scenery = addScenery(view);
    screens::addChimeTree(scenery, {-4.1f, -1.2f}, 0.92f).anchor.x = -0.6f;
    screens::addWordmark(scenery, {-4.1f, -2.5f}, 0.48f).anchor.x = -0.6f;

    const std::array<std::pair<catalogue::Activity, Action>, 6> entries{{
        {catalogue::kAllInstruments, hub.action(&Hub::ShowInstrumentLevelsLevels)},
        {catalogue::kAllMiniGames, hub.action(&Hub::ShowMiniGamesLevels)},
        {catalogue::kSounds, hub.action(&Hub::redirToSounds)},
        {catalogue::kColouring, hub.action(&Hub::redirToColorPage)},
        {catalogue::kFreeHand, hub.action(&Hub::redirToFreeColorPage)},
        {catalogue::kDressUp, hub.action(&Hub::redirectToDressup)},
    }};
    Object& grid = view.addChild("Grid", {screens::kCentreBesideNativeAd, -0.6f});
    grid.anchor = {screens::kMenuAnchor, 0.5f};
    screens::addTray(grid, {}, {7.96f, 6.1f});
    for (int i = 0; const auto& [activity, open] : entries) {
        // Cells of 2.56 by 2.9 hold tiles of 2.46 by 2.78, which leaves gaps of 0.1 and 0.12.
        // Three columns and two rows take up 7.58 by 5.68 of the 7.96 by 6.1 tray.
        const Vec2 at = kit::gridCell(i++, 3, {2.56f, 2.9f}, {0, 1.44f});
        hub.listMainLevels.emplace_back(catalogue::tile(grid, activity, at, {2.46f, 2.78f}, open).object());
    }
}

// All that sets the two shelves apart, so that addShelf can build both.
struct Shelf {
    std::string name;
    catalogue::Activity heading;
    screens::Musician host;
    std::span<const catalogue::Activity> activities;
    int columns;
    float rowHeight;
    /// Given each activity's number, counted from `firstNumber`.
    void (*launch)(int);
    // The order of the activities decides what is launched. Counting from 0, the third tile passes
    // 2, as on the mini-games shelf; counting from 1, as for the instruments, it passes 3.
    int firstNumber;
};

/// A view that scrolls. It is hidden until the hub shows it.
std::pair<Object&, ScrollView&> addShelf(Object& root, const Shelf& shelf, List<Ref<Object>>& buttons,
                                         List<Ref<Object>>& locks) {
    Object& view = screens::addUiRoot(root, shelf.name);
    view.setActive(false);
    screens::addTitle(view, shelf.heading.title, screens::kCentreBesideRectangleAd);
    Object& scenery = addScenery(view);
    screens::addBalloon(scenery, {-5.3f, 2.3f}, 2.1f).anchor = {-1, 1};
    screens::addHost(scenery, shelf.host);

    const int count = static_cast<int>(shelf.activities.size());
    const auto& grid = screens::TileGrid::addTo(view, count, shelf.columns, shelf.rowHeight);
    for (int i = 0; i < count; ++i) {
        const Button& tile = catalogue::tile(grid.content(), shelf.activities[i], grid.place(i), grid.tileSize(),
                                             Action(view, shelf.launch, shelf.firstNumber + i));
        buttons.emplace_back(tile.object());
        // The lock is a child of its tile, so it scales along with it. The hub's onStart sets the
        // scale of each lock to 0.
        locks.emplace_back(kit::picture(tile.object(), "icons/lock", grid.tileSize() * 0.34f, uniform(0.6f)).object());
    }
    return {view, grid.view()};
}

/// Back keeps just clear of whichever ad the view shows.
void addBack(Object& root, Hub& hub, Button& back) {
    hub.UIBackBtn = back;
    // Clearing comes first, so that a tap runs UIBack and not also what the bar had put there.
    back.onClick.clear();
    back.onClick.add(hub.action(&Hub::UIBack));
    Object& origin = screens::measureBackFrom(root, back, screens::kBackOverMainView, Hub::kBackX);

    const auto slideTo = [&origin](BackPlace place) {
        return [&origin, place](const Tween& timeline) {
            // It is Back's parent that slides, while the hub holds Back itself at kBackX within
            // it. Subtracting kBackX here makes the two add up to the x of the place.
            timeline.append(tween::moveLocal(origin, place.at - Vec2{Hub::kBackX, 0}, 0.3f).ease(Ease::InOutQuad));
        };
    };
    hub.animateUI = origin.add<Animator>();
    hub.animateUI->addState("UiAnim1", slideTo(screens::kBackOverGrid));
    hub.animateUI->addState("UiAnim3", slideTo(screens::kBackOverMainView));
}

}  // namespace

void buildLevelScreen(Object& root) {
    addScreenView(root);
    // openMoreApp is static, so the bar can be given it before there is a hub. The bar has to come
    // first, because the hub takes its More and Back buttons from it.
    const UiManager& bar = screens::addMenuBar(root, screens::kBackOverMainView, Action::unowned(&Hub::openMoreApp));
    auto& hub = root.addChild("Levels").add<Hub>();
    hub.UIMoreBtn = bar.moreBtn->object();
    addBack(root, hub, bar.backBtn);

    kit::backdrop(root, "backdrops/meadow", kit::Ambience::Clouds);
    addMainView(root, hub);
    // The returned view and scroll view go into the hub's two references. The hub uses both
    // shelves as soon as it starts, whichever view it opens, so they must be complete by then.
    std::tie(hub.MiniGames, hub.m_MinigameScrollRect) =
        addShelf(root,
                 {"MiniGames", catalogue::kAllMiniGames, screens::kFox, catalogue::kMiniGames, 4, 2.32f,
                  &Hub::redirToMiniGamesLevels, 0},
                 hub.listMiniLevels, hub.listMiniLevelsLocks);
    std::tie(hub.InstrumentLevels, hub.m_InstrumentScrollRect) =
        addShelf(root,
                 {"InstrumentLevels", catalogue::kAllInstruments, screens::kBear, catalogue::kInstruments, 3, 2.6f,
                  &Hub::redirectToPianoLevel, 1},
                 hub.listInstrumentLevels, hub.listInstrumentLevelsLocks);
}

}  // namespace chimewood
