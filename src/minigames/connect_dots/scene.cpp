/*
 * Opening the activity builds only a chooser, holding a builder and a backdrop name for each
 * drawing; the sheet, dots, card and guide of a drawing are made when its builder runs. The guide
 * then follows the picture's own progress: it waits for the markers, points from the current dot
 * to the next, and moves on once that link has been counted. Entry i of the markers, places and
 * dots must therefore mean the same dot.
 */
#include "minigames/connect_dots/connect_dots.h"

namespace chimewood {
namespace {

using kit::Ambience;

struct Place {
    std::string_view backdrop;
    Ambience ambience;
};

constexpr Place kGarden{"dots/garden", Ambience::Leaves};
constexpr Place kLane{"dots/lane", Ambience::Clouds};
constexpr Place kBeach{"dots/beach", Ambience::Clouds};
constexpr Place kValley{"dots/valley", Ambience::Leaves};
constexpr Place kReef{"dots/reef", Ambience::Underwater};
constexpr Place kNight{"dots/night", Ambience::Sparkles};

struct Drawing {
    /// Of its picture, and of the list of its dots. The card under its silhouette adds "_card".
    std::string_view name;
    Place place;
};

/// From six dots up to fourteen.
constexpr std::array<Drawing, dotImageManagetScript::kPictures> kDrawings{{
    {"dots/heart", kGarden},
    {"dots/ice_cream", kBeach},
    {"dots/house", kGarden},
    {"dots/moon", kNight},
    {"dots/apple", kGarden},
    {"dots/fish", kReef},
    {"dots/boat", kBeach},
    {"dots/umbrella", kLane},
    {"dots/star", kNight},
    {"dots/rocket", kNight},
    {"dots/whale", kReef},
    {"dots/cat", kGarden},
    {"dots/butterfly", kValley},
    {"dots/car", kLane},
    {"dots/dinosaur", kValley},
}};

// From back to front: card, lines, trail, markers. A trail shows over the lines already drawn but
// does not cover a number.
constexpr int kCardOrder = -1, kLineOrder = 1, kGuideOrder = 2, kMarkerOrder = 3;

/// Stepping stones from one point to another, and a star that runs along them.
Object& addTrail(Object& parent, Vec2 from, Vec2 to) {
    Object& trail = parent.addChild("Trail");
    trail.order = kGuideOrder;
    // Both ends are given in world space, while the stones are placed in the trail's own. With the
    // trail at the origin the two agree.
    trail.setPosition({});
    // Points 1.4 apart give 5 steps and so 4 stones, 0.28 apart, with both ends left free. Below
    // 0.52 no stone is laid.
    const int steps = static_cast<int>(distance(from, to) / 0.26f);
    for (int step = 1; step < steps; ++step) {
        kit::picture(trail, "dots/step", from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    Object& star = kit::spin(kit::picture(trail, "dots/leader", from).object(), -200);
    tween::move(star, to, 1.2f).ease(Ease::InOutSine).loops(kForever);
    return trail;
}

/// Shows the way to a child who cannot count yet: the dot to start from throbs, and a trail leads to the next.
class Guide : public Component {
public:
    Guide(connectDotScript& picture, Object& card) : picture_(picture), card_(card) {}

private:
    void onStart() override { run(lead()); }

    Routine lead() {
        co_await until([&] { return !picture_->dotStatic.empty(); });
        // isDoneLvl has to be set as soon as the last link counts, since one round more could read
        // dot + 1 past the last place.
        for (int dot = 0; !picture_->isDoneLvl; ++dot) {
            const Ref<Object> marker = picture_->dotStatic[dot];
            restyle(marker, "dots/marker_now", 1.2f);
            kit::breathe(marker, 0.1f, 0.9f);
            Object& trail = addTrail(object(), marker->position(), picture_->dotPositions[dot + 1]->position());
            co_await until([&] { return !picture_->CanConnect(dot); });
            destroy(trail);
            // The marker is checked again after the wait, as the last link may have taken it away.
            if (marker) restyle(marker, "dots/marker_done", 0.85f);
        }
        destroy(card_);
        Object& drawing = picture_->sprtObj->object();
        tween::scale(drawing, 1.07f, 0.25f).loops(2, Loop::Yoyo);
        kit::sway(drawing, 2.5f, 1.4f);
    }

    static void restyle(Object& marker, std::string_view picture, float scale) {
        // A throb still running would go on changing the scale and undo the one set here.
        tween::killAll(marker);
        marker.get<SpriteRenderer>()->sprite = sprite(picture);
        marker.scale = uniform(scale);
    }

    Ref<connectDotScript> picture_;
    Ref<Object> card_;
};

void buildMarker(Object& root) {
    root.name = "Marker";
    root.order = kMarkerOrder;
    root.add<SpriteRenderer>(sprite("dots/marker"));
    // The text is filled in later, through the root's first child, so nothing may be added before
    // this label.
    kit::label(root, "", {0, 0.02f}, 0.36f);
}

Object& addDot(Object& parent, int index, Vec2 at) {
    Object& dot = parent.addChild(fmt::format("Dot {}", index + 1), at);
    auto& halo = dot.add<SpriteRenderer>(sprite("ui/disc"));
    halo.size = uniform(0.78f);
    halo.color = kWhite.withAlpha(0.35f);
    dot.add<CircleCollider>(0.38f).hasBody = true;

    auto& controller = dot.add<DotController>();
    controller.dotIndex = index;
    controller.l = dot.addChild("Line").add<Line>();
    controller.l->object().order = kLineOrder;
    // Has to stay the second child, after the line: its place among the children is what marks it
    // as the line's end.
    dot.addChild("Line end");
    return dot;
}

void buildDrawing(Object& root, const Drawing& drawing) {
    root.name = "Picture";
    Object& scenery = root.addChild("Scenery");
    scenery.layer = Layer::Backdrop;
    kit::addAmbience(scenery, drawing.place.ambience);

    Object& sheet = root.addChild("Sheet", {0, 0.2f});
    auto& picture = root.add<connectDotScript>();
    picture.sprtObj = kit::picture(sheet, drawing.name);
    picture.dotPrefab = buildMarker;
    // A marker place and a dot share each point. totalDots is the dot's index before it grows, so
    // six points give dots 0 to 5 and leave it at 6.
    for (const Data& dot : Data::load(drawing.name).items()) {
        picture.dotPositions.emplace_back(sheet.addChild("Marker place", dot.point()));
        picture.dotGameObj.emplace_back(addDot(sheet, picture.totalDots++, dot.point()));
    }
    Object& card = kit::picture(sheet, fmt::format("{}_card", drawing.name)).object();
    card.order = kCardOrder;
    root.add<Guide>(picture, card);
}

void buildContent(Object& root) {
    auto& chooser = root.add<dotImageManagetScript>();
    chooser.BG = kit::picture(root, Sprite()).object();
    chooser.BG->layer = Layer::Backdrop;
    // Fills the unused entry 0 in both lists, so that the heart is entry 1 and the dinosaur entry
    // 15.
    chooser.allImages.emplace_back();
    chooser.sprtBG.emplace_back();
    for (const Drawing& drawing : kDrawings) {
        // The builder runs after this loop has ended. It can hold a reference because kDrawings
        // lasts as long as the program.
        chooser.allImages.emplace_back([&drawing](Object& picture) { buildDrawing(picture, drawing); });
        chooser.sprtBG.emplace_back(drawing.place.backdrop);
    }
}

}  // namespace

void buildConnectDots(Object& root) {
    buildActivity(root, buildContent);
}

}  // namespace chimewood
