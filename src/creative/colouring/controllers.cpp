/*
 * Gives the two colouring pages their content. paintBucketTest switches its pages off, builds the
 * fillable parts of the current one from baked data and lays its outline over them; paintFreeHand
 * swaps the ground and outline sprites and opens or closes the brush panel. Both are driven by the
 * base class, whose onStart calls showPage once the stored page number is in place.
 */
#include "creative/colouring/controllers.h"

#include "core/core.h"
#include "shell/catalogue.h"

namespace chimewood {
namespace {

void switchPage(const Object& page, bool on) {
    for (const Ref<SpriteRenderer>& picture : page.getAll<SpriteRenderer>()) picture->setEnabled(on);
    for (const Ref<PolygonCollider>& collider : page.getAll<PolygonCollider>()) collider->setEnabled(on);
}

/// The bake lists an outline's regions under the outline's own name.
void addParts(Object& page, const Sprite& outline) {
    for (const Data& region : Data::load(outline->name).items()) {
        std::vector<Path> paths;
        for (const Data& corners : region["paths"].items()) {
            Path& path = paths.emplace_back();
            // Corners are baked in pixels, while the collider works in world units.
            for (const Data& corner : corners.items()) path.push_back(corner.point() / kPixelsPerUnit);
        }
        Object& part = page.addChild("Part");
        // Clear looks the same as white on the paper, and costs nothing to draw.
        part.add<SpriteRenderer>(sprite(region["picture"].text())).color.a = 0;
        part.add<PolygonCollider>(std::move(paths));
    }
}

}  // namespace

paintBucketTest::paintBucketTest()
    : ColouringPage({.fills = true,
                     .pageCount = catalogue::kColouringPages.count,
                     .storedPage = &DataManager::whichPage,
                     .pageName = "whichPage"}) {}

void paintBucketTest::showPage() {
    // Falls back to the first page, so at least one page must exist.
    if (!colorImagesMain.hasIndex(whichPage)) {
        log::warning("whichPage is out of bounds for colorImagesMain.");
        whichPage = 0;
    }
    ResetRect();
    ShowColorImg();
}

void paintBucketTest::ResetRect() {
    for (const Ref<SpriteRenderer>& page : colorImagesMain) switchPage(page->object(), false);
}

void paintBucketTest::ShowColorImg() {
    Object& page = colorImagesMain[whichPage]->object();
    sprtBorder = borderSprite[whichPage]->sprite;
    // The parts must exist before switchPage, which looks up the page's renderers and colliders at
    // that moment.
    addParts(page, sprtBorder);
    switchPage(page, true);

    Object& border = *object().find("Border");
    border.get<SpriteRenderer>()->sprite = sprtBorder;
    // switchPage has just enabled this outline along with its page. Clearing its alpha leaves
    // "Border" as the one that is seen.
    borderSprite[whichPage]->color.a = 0;
    border.setPosition(borderPosition[whichPage]->position());
}

paintFreeHand::paintFreeHand()
    : ColouringPage({.fills = false,
                     .pageCount = catalogue::kFreeHandPages.count,
                     .storedPage = &DataManager::whichColorFreeHand,
                     .pageName = "whichColorFreeHand"}) {}

void paintFreeHand::onStart() {
    // Must come first, because showSizePanel uses the slider.
    mySlider = canvas->find("SlideSection")->getBelow<Slider>();
    showSizePanel(false);
    ColouringPage::onStart();
}

void paintFreeHand::ChangeSprites() {
    const auto show = [this](SpriteRenderer& layer, const List<Sprite>& sprites, const char* warning) {
        // A number out of range leaves the layer's sprite as it was, and the number itself is not
        // changed.
        if (sprites.hasIndex(whichColorFreeHand)) {
            layer.sprite = sprites[whichColorFreeHand];
        } else {
            log::warning("{}", warning);
        }
    };
    show(*White, colorImagesMain, "whichColorFreeHand is out of bounds for colorImagesMain.");
    show(*Stroke, colorImagesStroke, "whichColorFreeHand is out of bounds for colorImagesStroke.");
}

void paintFreeHand::brushSizeBtn() {
    SoundHelperCS::instance->playTapSounds();
    showSizePanel(!btnSizeSelected);
}

void paintFreeHand::showSizePanel(bool open) {
    btnSizeSelected = open;
    const Object& panel = *canvas->find("SlideSection");
    // The panel's object stays active and its parts are switched one by one. The dab that previews
    // the brush is a child of the slider and goes with it.
    panel.get<SpriteRenderer>()->setEnabled(open);
    panel.get<HitArea>()->setEnabled(open);
    mySlider->object().setActive(open);
}

}  // namespace chimewood
