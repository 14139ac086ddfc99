/*
 * Draws a house ad and keeps it fitted to the camera's view. AdCard::show hangs a card on the
 * overlay; from then on onUpdate compares the view with the one last laid out for, and calls
 * layOut when they differ. That throws the old contents away and builds new ones by format, in the
 * size and place that box works out. State that must outlive a new layout, such as the time of
 * showing, therefore belongs in the AdCard and not in its contents.
 */
#include "desktop/ads/ad_card.h"

#include "kit/kit.h"

namespace chimewood::desktop {
namespace {

using kit::Hue;
using platform::AdFormat;
using platform::AdPosition;

struct Subject {
    const char* picture;
    const char* words;
    Hue hue;
};

constexpr std::array kSubjects{
    Subject{"ads/piano", "Play the piano", Hue::Purple},      Subject{"ads/colouring", "Colour a picture", Hue::Teal},
    Subject{"ads/guitar", "Strum the guitar", Hue::Blue},     Subject{"ads/drums", "Try the drums", Hue::Orange},
    Subject{"ads/animals", "Hear the animals", Hue::Green},   Subject{"ads/dressup", "Dress up a star", Hue::Pink},
    Subject{"ads/saxophone", "Toot the saxophone", Hue::Red},
};

/// Keeps presses from the game, and tells of taps. It is no control, since a house ad leads nowhere.
class Face : public HitArea {
public:
    Face(Vec2 boxSize, Action onClick) : HitArea(boxSize), onClick_(std::move(onClick)) {}

private:
    void release(bool clicked) override {
        // A press that ends without a click is swallowed with no effect.
        if (clicked) onClick_();
    }

    Action onClick_;
};

/// The way from the middle of the screen to a position.
Vec2 towards(AdPosition position) {
    switch (position) {
        case AdPosition::Top: return {0, 1};
        case AdPosition::Bottom: return {0, -1};
        case AdPosition::TopLeft: return {-1, 1};
        case AdPosition::TopRight: return {1, 1};
        case AdPosition::BottomLeft: return {-1, -1};
        case AdPosition::BottomRight: return {1, -1};
    }
    // A position that is not listed gives zero, which AdCard::box turns into the middle of the
    // view.
    return {};
}

/// The subject's picture in turning rays of light.
void addSpotlit(Object& card, const Subject& subject, Vec2 at, float size, Color light) {
    SpriteRenderer& rays = kit::picture(card, "ads/rays", at, uniform(size * 3.2f));
    rays.color = light;
    kit::spin(rays.object(), -6);
    kit::picture(card, "ads/disc", at, uniform(size * 1.36f));
    kit::sway(kit::picture(card, subject.picture, at, uniform(size)).object());
}

/// Notes and stars in a row, centred on `at`.
void addTrimming(Object& card, Vec2 at, int count, float pitch, float size) {
    constexpr std::array kShapes{"effects/note1", "effects/star", "effects/note2"};
    for (int i = 0; i < count; ++i) {
        SpriteRenderer& shape =
            kit::picture(card, kShapes.at(i % kShapes.size()), kit::gridCell(i, count, {pitch, 0}, at), uniform(size));
        shape.color = kit::color(kit::rainbow(i));
        shape.object().rotation = i % 2 == 0 ? 10 : -10;
    }
}

void dressBanner(Object& card, const Subject& subject, Vec2 size) {
    kit::picture(card, subject.picture, {-1.75f, 0}, uniform(size.y * 0.8f));
    kit::caption(card, subject.words, {0.4f, 0}, 0.38f);
    // One row on each side of the words. On a banner 20 wide they are centred at -6 and 6, and
    // each spans 4 * 0.62 = 2.48 between its outer shapes.
    for (const float side : {-1.0f, 1.0f}) addTrimming(card, {side * size.x * 0.3f, 0}, 5, 0.62f, size.y * 0.42f);
}

void dressRectangle(Object& card, const Subject& subject) {
    addSpotlit(card, subject, {0, 0.28f}, 1.2f, kit::color(subject.hue).withAlpha(0.45f));
    kit::caption(card, subject.words, {0, -0.86f}, 0.32f);
}

void dressNative(Object& card, const Subject& subject, Vec2 size) {
    addSpotlit(card, subject, {0, 0.9f}, 2.6f, kit::color(subject.hue).withAlpha(0.5f));
    kit::caption(card, subject.words, {0, -1.6f}, 0.56f).maxWidth = size.x - 0.6f;
    kit::caption(card, "in Chimewood", {0, -2.22f}, 0.34f);
    addTrimming(card, {0, -3.05f}, 6, 0.72f, 0.46f);
}

void dressFullScreen(Object& card, const Subject& subject, Vec2 size, const Action& onClose) {
    card.addChild("Colour").add<Fill>(size).color = kit::color(subject.hue);
    card.addChild("Notes").add<ParticleSystem>(ParticleStyle{
        .sprites = {sprite("effects/note1"), sprite("effects/note2"), sprite("effects/star")},
        .colors = {kWhite.withAlpha(0.55f)},
        .burst = 24,
        .rate = 5,
        .duration = -1,
        .area = size,
        .lifetime = {3, 6},
        .size = {0.35f, 0.7f},
        .speed = {0.2f, 0.5f},
        .direction = {80, 100},
        .spin = {-15, 15},
    });
    addSpotlit(card, subject, {0, 0.85f}, 3.2f, kWhite.withAlpha(0.5f));
    kit::label(card, subject.words, {0, -2.05f}, 0.85f);

    // The inset counts to the button's middle. At 1.25 by 1.3 the button stays 0.225 from the side
    // and 0.2 from the top.
    const Vec2 corner = size / 2 - uniform(0.85f);
    kit::roundButton(card, "Close", {.at = corner, .size = {1.25f, 1.3f}, .hue = Hue::Red, .icon = "icons/close"},
                     onClose);
}

/// A bar that leads to a gift, which leaps when the bar is full.
Slider& addRewardBar(Object& card) {
    Slider& bar = kit::progressBar(card, {-0.3f, -3.1f}, {5.4f, 0.46f}, Hue::Yellow, AdCard::kSecondsToEarn);
    Object& gift = kit::picture(card, "ads/gift", {2.9f, -3.05f}, uniform(0.8f)).object();
    // Wraps the bar's own look, which is captured before it is replaced and still does the
    // filling. `earned` lives in the lambda, so the endless tween is started once, although a full
    // bar may be set again on later frames.
    bar.look = [&gift, fill = bar.look, earned = false](float fraction) mutable {
        fill(fraction);
        if (fraction < 1 || std::exchange(earned, true)) return;
        tween::scale(gift, 1.35f, 0.35f).loops(kForever, Loop::Yoyo);
    };
    return bar;
}

void addMark(Object& card, Vec2 size) {
    // The mark's middle is measured from the top left corner, which leaves the plate 0.1 from the
    // side and 0.11 from the top.
    const Vec2 at{0.32f - size.x / 2, size.y / 2 - 0.26f};
    kit::plate(card, Color::hex(0xd9ccb8), at, {0.44f, 0.3f});
    kit::caption(card, "Ad", at, 0.21f);
}

}  // namespace

AdCard& AdCard::show(Design design) {
    return scenes::overlay().addChild("Ad").add<AdCard>(std::move(design));
}

Vec2 AdCard::shareOfView(Vec2 size) {
    const Vec2 view = camera::view().size();
    return {size.x / view.x, size.y / view.y};
}

Rect AdCard::box() const {
    const Rect view = camera::view();
    // A rectangle keeps its given size in any view, while the other formats grow and shrink with
    // the view.
    const Vec2 size = design_.format == AdFormat::Rectangle ? design_.size : view.size() * share_;
    // Shifts the card by half the room left over, so it meets the edge exactly. In a view 9 high,
    // a card 1 high at the bottom moves down by 4 and ends at -4.5. A card that fills the view has
    // no room left and stays in the middle.
    return Rect::around(view.centre() + towards(design_.position) * (view.size() - size) / 2, size);
}

void AdCard::onUpdate() {
    if (std::exchange(laidOutFor_, camera::view()) != camera::view()) layOut();
    // Counted from the moment of showing and not added up, so a new layout in between does not set
    // the progress back.
    if (rewardBar_) rewardBar_->setValue(static_cast<float>(time::real() - shownAt_));
}

void AdCard::layOut() {
    const Vec2 size = box().size();
    // Wraps round, so any count will do: with seven subjects, number 9 shows number 2, the guitar.
    const Subject& subject = kSubjects.at(design_.subject % kSubjects.size());
    destroy(contents_);
    Object& card = object().addChild("Card", box().centre());
    contents_ = card;
    // The crop is centred on the card's own origin, which already stands at the middle of the box.
    card.crop = Rect::around({}, size);
    card.add<Face>(size, design_.onClick);
    card.add<Fill>(size).color = kit::kCream;

    switch (design_.format) {
        case AdFormat::Banner: dressBanner(card, subject, size); break;
        case AdFormat::Rectangle: dressRectangle(card, subject); break;
        case AdFormat::NativeOverlay: dressNative(card, subject, size); break;
        case AdFormat::Interstitial:
        case AdFormat::Rewarded:
        case AdFormat::AppOpen:
            card.order = 1;  // Above a static ad, even one that is made later.
            dressFullScreen(card, subject, size, design_.onClose);
            break;
    }
    // The earlier bar went with the old contents, so this must be set again in the same call,
    // before onUpdate gives it a value.
    if (design_.format == AdFormat::Rewarded) rewardBar_ = addRewardBar(card);
    // Comes after the dressing, which in the full-screen formats covers the whole card with
    // colour.
    addMark(card, size);
}

}  // namespace chimewood::desktop
