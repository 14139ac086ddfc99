/*
 * Builds the four page menus from one template, which differ in their menu component, pages,
 * backdrop and host. The template lays out the bar, scenery, title and grid, and makes one button
 * per page that calls the menu with that page's number. It also hands the scroll view and the
 * buttons to the component, whose onStart needs both. Two of the builders then add to the result:
 * one re-hangs Back, the other puts covers and ticks on the pages.
 */
#include "kit/kit.h"
#include "shell/bar/ui_manager.h"
#include "shell/catalogue.h"
#include "shell/screens/menu_layout.h"
#include "shell/screens/page_menus.h"

namespace chimewood {
namespace {

constexpr int kColumns = 3;
constexpr float kRowHeight = 2.42f;
// A tile in three columns is about 2.95 by 2.28, so this leaves a border of some 0.17 at the sides
// and 0.22 above and below.
constexpr Vec2 kThumbnail{2.6f, 1.84f};
/// The middle of a slab's face, above its lip.
constexpr Vec2 kOnFace{0, 0.06f};

// What sets one page menu apart from another. The scene gets its More button only if `hasMore` is
// true.
struct Look {
    catalogue::Activity activity;
    catalogue::Pages pages;
    kit::Place place;
    screens::Musician host;
    bool hasMore = true;
};

// `open` is the method that a page's button calls with the page's number. It is redirectToLevel
// unless the caller names another one.
template <class Menu>
Menu& addPageMenu(Object& root, const Look& look, void (Menu::*open)(int) = &Menu::redirectToLevel) {
    addScreenView(root);
    screens::addMenuBar(root, screens::kBackOverGrid, look.hasMore ? Action::unowned(&Menu::openMoreApp) : Action());
    Menu& menu = root.addChild("Menu").add<Menu>();

    // The sun would hide behind the heading.
    if (const Ref<Object> sun = kit::backdrop(root, look.place).find("sun")) sun->setActive(false);
    screens::addHost(root, look.host);
    Object& emblem = kit::picture(root, "screens/bubble", {-5.2f, 2.4f}).object();
    emblem.anchor = {-1, 1};
    kit::picture(kit::bob(emblem), look.activity.picture, {}, uniform(1.6f));

    Object& ui = screens::addUiRoot(root);
    screens::addTitle(ui, look.activity.title, screens::kCentreBesideRectangleAd);
    const auto& grid = screens::TileGrid::addTo(ui, look.pages.count, kColumns, kRowHeight);
    // PageMenu::onStart scrolls this view and scales the buttons in `listLevels`, so both must be
    // filled before it runs.
    menu.LvlScrollRect = grid.view();
    for (int page = 0; page < look.pages.count; ++page) {
        // The one number `page` picks the slab's colour, the cell, the thumbnail and the argument
        // of `open`, so a picture and the page it opens stay in step.
        const Button& button =
            kit::pictureButton(grid.content(), fmt::format("Page {}", page), kit::slabSprite(kit::rainbow(page)),
                               grid.place(page), grid.tileSize(), menu.action(open, page));
        kit::picture(kit::face(button).object(), fmt::format("{}{}", look.pages.thumbnails, page), kOnFace, kThumbnail);
        // Buttons are added in page order, so an index in this list is the page's number.
        menu.listLevels.emplace_back(button.object());
    }
    return menu;
}

}  // namespace

void buildSubLevelTapToFill(Object& root) {
    auto& menu = addPageMenu<SubLvlTapToFill>(
        root, {catalogue::kColouring, catalogue::kColouringPages, kit::Place::Room, screens::kPanda});
    menu.UIBackBtn = root.getBelow<UiManager>()->backBtn;
    // SubLvlTapToFill::onStart sets Back's x to `kBackX`. Measured from this new parent, that is
    // the place where Back already stands, so it does not jump.
    screens::measureBackFrom(root, menu.UIBackBtn, screens::kBackOverGrid, SubLvlTapToFill::kBackX);
}

void buildSubLevelFreeHand(Object& root) {
    addPageMenu<SubLvlFreeDraw>(root,
                                {catalogue::kFreeHand, catalogue::kFreeHandPages, kit::Place::Sea, screens::kFrog});
}

void buildSubLevelSounds(Object& root) {
    addPageMenu<sublevelSoundController>(root,
                                         {catalogue::kSounds, catalogue::kSoundPages, kit::Place::Farm, screens::kBear},
                                         &sublevelSoundController::redirectToSoundLevel);
}

void buildSubScreenFindDifference(Object& root) {
    auto& menu =
        addPageMenu<sublevelDifference>(root, {catalogue::kMiniGames[catalogue::kSpotTheDifference],
                                               catalogue::kDifferencePages, kit::Place::Jungle, screens::kLion, false});
    // `listDiffLevels` is another name for `listLevels`, so covers and ticks are added in page
    // order. sublevelDifference::showLevels relies on that when it looks up a picture's mark by
    // index.
    for (const Object& page : menu.listDiffLevels) {
        Object& face = kit::face(*page.get<Button>()).object();
        // The cover has the thumbnail's place and size, so that it hides exactly that and leaves
        // the slab's border in view.
        menu.listOverlay.emplace_back(kit::picture(face, "screens/cover", kOnFace, kThumbnail).object());
        Object& tick = kit::picture(face, kit::roundSprite(kit::Hue::Green), {1.02f, -0.62f}, uniform(0.84f)).object();
        kit::picture(tick, "icons/tick", {0, 0.04f}, uniform(0.5f));
        menu.listTick.emplace_back(tick);
    }
}

}  // namespace chimewood
