/*
 * Builds the picture-pair game: a status bar, a hint button and one prefab for each page of the
 * catalogue. A pair is put together when its prefab is used, not while the scene is built. Both
 * sides of a pair read the same list of marks, so one difference has the same index in the left
 * and right markers. A page therefore needs its two images and an entry at its own number in the
 * marks data.
 */
#include "minigames/spot_the_difference/spot_the_difference.h"
#include "shell/catalogue.h"

namespace chimewood {
namespace {

constexpr int kDifferences = 5;
constexpr Vec2 kLeftCentre{-3.28f, -0.22f};
constexpr Vec2 kRightCentre{3.28f, -0.22f};

/// Hangs one picture of a pair, and gives its markers.
List<Ref<SpriteRenderer>> addSide(Object& root, int page, std::string_view side, Vec2 centre) {
    kit::picture(root, fmt::format("gallery/{}/{}", page, side), centre);
    kit::picture(root, "gallery/frame", centre);

    List<Ref<SpriteRenderer>> markers;
    const Data marks = Data::load("gallery/marks").items().at(page);
    for (const Data& mark : marks.items()) {
        // The data is in pixels, and mark positions are offsets from the picture's centre, so the
        // same numbers serve both sides.
        const float size = mark["size"].number() / kPixelsPerUnit;
        SpriteRenderer& marker =
            kit::picture(root, "gallery/mark", centre + mark["at"].point() / kPixelsPerUnit, uniform(size));
        marker.object().add<CircleCollider>(size / 2);
        marker.object().add<differenceClickHandler>();
        markers.emplace_back(marker);
    }
    return markers;
}

void buildPair(Object& root, int page) {
    root.name = "Pictures";
    auto& pair = root.add<spotDifferenceScript>();
    pair.LeftSprites = addSide(root, page, "left", kLeftCentre);
    pair.RightSprites = addSide(root, page, "right", kRightCentre);
    pair.found = clip("gallery/found");
}

void addStatusBar(Object& top) {
    Object& board = kit::slab(top, kit::Hue::Cream, {}, {4.7f, 1.16f}).object();
    auto& status = board.add<cmpStatusScript>();
    status.sprtDot = sprite("gallery/dot");
    status.sprtTick = sprite("gallery/tick");
    // The number of places is fixed by the constant and not read from a page's marks, so a change
    // in one has to be matched in the other.
    for (int i = 0; i < kDifferences; ++i) {
        status.TickSprites.emplace_back(
            kit::picture(board, Sprite(), kit::gridCell(i, kDifferences, {0.84f, 0}, {0, 0.06f})));
    }
}

void addHintButton(Object& top) {
    Object& place = top.addChild("Hint place", {3.28f, 0});
    // Added before the button, whose action is bound to this component.
    auto& hints = place.add<hintControllerScript>();
    const Button& button = kit::roundButton(place, "Hint", {.hue = kit::Hue::Blue, .icon = "gallery/hint"},
                                            hints.action(&hintControllerScript::showHint));
    hints.buttonHint = kit::sway(button.object(), 7, 2.2f);
}

void buildContent(Object& root) {
    kit::backdrop(root, "gallery/backdrop", kit::Ambience::Sparkles);

    Object& top = root.addChild("Top", {0, 3.17f});
    top.layer = Layer::Ui;
    top.anchor = {0, 1};
    addStatusBar(top);
    addHintButton(top);

    auto& game = root.add<allDifferenceController>();
    game.audioTitle = clip("gallery/title");
    for (int page = 0; page < catalogue::kDifferencePages.count; ++page) {
        // `page` is copied into the prefab, which outlives the loop variable and must keep its own
        // page number.
        game.listDifferences.emplace_back([page](Object& pair) { buildPair(pair, page); });
    }
}

}  // namespace

void buildSpotTheDifference(Object& root) {
    buildActivity(root, buildContent, {.next = false, .coins = false});
}

}  // namespace chimewood
