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
    /// Of its picture, and of the list of its dots.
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

constexpr int kLineOrder = 1, kGuideOrder = 2, kMarkerOrder = 3;

/// Shows the way to a child who cannot count yet: the dot to start from throbs, and a star runs from it to the next.
class Guide : public Component {
public:
    explicit Guide(connectDotScript& picture) : picture_(picture) {}

private:
    void onStart() override { run(lead()); }

    Routine lead() {
        co_await until([&] { return !picture_.dotStatic.empty(); });
        for (int dot = 0; !picture_.isDoneLvl; ++dot) {
            Object& star = pointFrom(dot);
            co_await until([&] { return !picture_.CanConnect(dot); });
            destroy(star);
            if (const Ref<Object> marker = picture_.dotStatic[dot]) {
                tween::killAll(marker);
                marker->scale = uniform(0.85f);
                marker->get<SpriteRenderer>()->sprite = sprite("dots/marker_done");
            }
        }
        Object& drawing = picture_.sprtObj->object();
        tween::scale(drawing, 1.07f, 0.25f).loops(2, Loop::Yoyo);
        kit::sway(drawing, 2.5f, 1.4f);
    }

    Object& pointFrom(int dot) {
        Object& marker = picture_.dotStatic[dot];
        marker.get<SpriteRenderer>()->sprite = sprite("dots/marker_now");
        marker.scale = uniform(1.2f);
        kit::breathe(marker, 0.1f, 0.9f);

        SpriteRenderer& star = kit::picture(object(), "effects/star", {}, uniform(0.36f));
        star.color = kit::color(kit::Hue::Yellow);
        star.object().order = kGuideOrder;
        star.object().setPosition(marker.position());
        tween::move(star.object(), picture_.dotPositions[dot + 1]->position(), 1.2f)
            .ease(Ease::InOutSine)
            .loops(kForever);
        return kit::spin(star.object(), -200);
    }

    connectDotScript& picture_;
};

void buildMarker(Object& root) {
    root.name = "Marker";
    root.order = kMarkerOrder;
    root.add<SpriteRenderer>(sprite("dots/marker"));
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
    for (const Data& dot : Data::load(drawing.name).items()) {
        picture.dotPositions.emplace_back(sheet.addChild("Marker place", dot.point()));
        picture.dotGameObj.emplace_back(addDot(sheet, picture.totalDots++, dot.point()));
    }
    root.add<Guide>(picture);
}

void buildContent(Object& root) {
    auto& chooser = root.add<dotImageManagetScript>();
    chooser.BG = kit::picture(root, Sprite()).object();
    chooser.BG->layer = Layer::Backdrop;
    chooser.allImages.emplace_back();
    chooser.sprtBG.emplace_back();
    for (const Drawing& drawing : kDrawings) {
        chooser.allImages.emplace_back([&drawing](Object& picture) { buildDrawing(picture, drawing); });
        chooser.sprtBG.emplace_back(drawing.place.backdrop);
    }
}

}  // namespace

void buildConnectDots(Object& root) {
    buildActivity(root, buildContent);
}

}  // namespace chimewood
