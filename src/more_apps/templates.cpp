/*
 * Assembles the objects of the app-promotion screens and hands their components the pieces to fill
 * in or switch later. The builders only arrange and wire: app names stay blank and icons show a
 * placeholder until the components supply them. The tile builder is not called here but given to
 * the panel as a template, while icon ads are built at once, one for each requested slot.
 */
#include "more_apps/templates.h"

#include "kit/kit.h"
#include "more_apps/panel.h"
#include "more_apps/spinner.h"
#include "more_apps/tile.h"

namespace chimewood::more_apps {
namespace {

// The panel shares the Cover layer and sets no order, so this number is what ranks the spinner
// against it.
constexpr int kSpinnerOrder = 100;

/// An app's icon, and the frames that are drawn to lie over one of that size.
constexpr Vec2 kIconSize{2, 2};
constexpr float kFramedIconWidth = 2.4f;

SpriteRenderer& addAppIcon(Object& parent, Vec2 at) {
    return kit::picture(parent, "more_apps/no_icon", at, kIconSize);
}

/// The whole card is the button: a small child aims for the picture, not for the word beneath it.
void buildTile(Object& root) {
    auto& tile = root.add<KestroMoreAppScrollTileCS>();
    tile.btn = kit::pictureButton(root, "App", sprite("more_apps/card"), {}, {},
                                  tile.action(&KestroMoreAppScrollTileCS::OnTapBtn));
    Object& card = kit::face(*tile.btn).object();

    constexpr Vec2 kIconAt{0, 0.98f};
    tile.gameImage = addAppIcon(card, kIconAt);
    kit::picture(card, "more_apps/frame", kIconAt);
    tile.gameText = kit::caption(card, "", {0, -0.65f}, 0.29f, 2.4f);
    tile.gameText->lineHeight = 1;
    // Names come from outside: one that needs more than three lines must not run over the rest.
    tile.gameText->object().crop = Rect::around({}, {2.6f, 0.94f});

    constexpr Vec2 kGetAt{0, -1.58f};
    kit::picture(card, "more_apps/get_rim", kGetAt);
    // Only this piece is handed over for tinting, so the rim and the sign keep their own colours.
    tile.btnTint = kit::picture(card, "more_apps/get_face", kGetAt);
    kit::picture(card, "more_apps/get_sign", kGetAt);
}

void addFair(Object& layout) {
    kit::drift(kit::picture(layout, "more_apps/cloud", {-4.4f, 2.75f}, {1.8f, 1}).object(), 0.12f);
    kit::drift(kit::picture(layout, "more_apps/cloud", {3.6f, 2.65f}, {1.3f, 1}).object(), 0.08f);
    kit::picture(layout, "more_apps/fair");
    kit::picture(layout, "more_apps/bunting", {0, kCanvas.max.y}).object().anchor = {0, 1};

    kit::label(layout, "More apps", {0, 2.85f}, 0.84f);
    for (const float side : {-1.0f, 1.0f}) {
        SpriteRenderer& balloon = kit::picture(layout, "more_apps/balloon", {side * 2.45f, 2.8f});
        balloon.flipX = side > 0;
        kit::bob(balloon.object());
    }
}

void buildSpinner(Object& root) {
    root.layer = Layer::Cover;
    root.order = kSpinnerOrder;
    // The component hides this object once it becomes the shared copy, so the builder leaves it
    // active.
    root.add<LoadingTimerCS>();
    kit::backing(root);
    kit::spin(kit::picture(root, "more_apps/spinner_ring").object(), -240);
    kit::sway(kit::picture(root, "more_apps/spinner_hub").object(), 10, 1.2f);
}

MoreAppIconAdCS& addIconAd(Object& row, Vec2 at, float size) {
    Object& slot = row.addChild("Slot", at);
    // The art is laid out for a frame 2.4 wide, so a size of 1.6 scales the slot by about 0.67 and
    // its 2-unit icon comes out about 1.33 wide.
    slot.scale = uniform(size / kFramedIconWidth);
    auto& ad = slot.add<MoreAppIconAdCS>();
    const Sprite rim = sprite("more_apps/ad_rim");
    const Button& button =
        kit::pictureButton(slot, "Icon ad", rim, {}, rim->size, ad.action(&MoreAppIconAdCS::OnTapBtn));

    Object& face = kit::face(button).object();
    ad.icon = addAppIcon(face, {});
    ad.FrontBorder = kit::picture(face, "more_apps/ad_border");
    kit::picture(face, "more_apps/ad_badge", {-0.86f, 1});
    kit::sway(button.object(), 2.5f);
    return ad;
}

}  // namespace

void buildPanel(Object& root) {
    root.name = "More apps";
    root.layer = Layer::Cover;
    auto& panel = root.add<KestroMoreApp>();
    panel.MoreAppData = root.add<FirebaseJsonLoad>();
    panel.prefabToInstantiate = buildTile;

    Object& layout = root.addChild("Layout");
    // The panel and its loader sit on the root, so they can work while the layout is still
    // switched off.
    layout.setActive(false);
    layout.add<HitArea>(kWidestView.size());
    panel.MoreLayout = layout;
    panel.ImageBG = kit::picture(layout, "more_apps/sky");
    addFair(layout);

    const Vec2 viewSize{kWidestView.size().x, 5};
    panel.contentTransform = kit::scrollView(layout, "Apps", {0, -0.25f}, viewSize, Axis::Horizontal).content();

    const kit::ButtonStyle close{.at = {6.05f, 3.05f}, .hue = kit::Hue::Red, .icon = "icons/close"};
    kit::roundButton(layout, "Close", close, panel.action(&KestroMoreApp::CloseMoreApp)).object().anchor = {1, 1};
}

void addToBootScene(Object& root) {
    buildSpinner(root.addChild("More-apps spinner"));

    Object& firstPanel = root.addChild("More apps");
    buildPanel(firstPanel);
    // Set here and not in buildPanel(), which is also the template for panels opened later: those
    // keep the loader's default.
    firstPanel.get<FirebaseJsonLoad>()->LoadInBackground = true;
}

// Three ads of size 1.6 stand 1.15 * 1.6 = 1.84 apart, at distances 1.84, 0 and 1.84 from the
// middle. The sorted list then holds the middle ad first and the outer two in column order, since
// the sort is stable. Only the list is reordered; the objects stay where they were placed.
MoreAppIconGridDataCS& addIconAds(Object& parent, int count, Vec2 at, float size) {
    Object& row = parent.addChild("Icon ads", at);
    auto& group = row.add<MoreAppIconGridDataCS>();
    for (int column = 0; column < count; ++column) {
        group.IconAdList.push_back(addIconAd(row, kit::gridCell(column, count, uniform(1.15f * size)), size));
    }
    // Filling from the middle keeps the row balanced when there are too few apps.
    std::ranges::stable_sort(group.IconAdList, {},
                             [](const Ref<MoreAppIconAdCS>& ad) { return std::abs(ad->object().localPosition.x); });
    return group;
}

}  // namespace chimewood::more_apps
