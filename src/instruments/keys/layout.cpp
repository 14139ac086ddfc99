/*
 * Builds an instrument from the layout data in its folder: backdrop, frame, numbered keys, other
 * parts and the bursts for taps. One pass over the key entries fills the script's pictures and
 * sounds, and another creates the objects and their renderers. Both go in the same order, so one
 * index means the same key in every list.
 */
#include "instruments/keys/layout.h"

namespace chimewood {
namespace {

SpriteRenderer& place(Object& root, std::string name, const Data& entry) {
    Object& object = root.addChild(std::move(name), entry["at"].point());
    object.layer = Layer::World;
    object.rotation = entry["rotation"].number();
    object.order = entry["order"].integer();
    return object.add<SpriteRenderer>(sprite(entry["picture"].text()));
}

void addCollider(Object& key, const Data& entry) {
    Path outline;
    for (const Data& corner : entry["outline"].items()) outline.push_back(corner.point());
    key.add<PolygonCollider>(std::vector<Path>{outline});
}

Prefab noteBurst(std::string_view accent, int firstHue) {
    // Runs later, when the prefab is built, and holds `accent` as a view, so that text must
    // outlive the prefab. The literals passed by noteBursts do.
    return [accent, firstHue](Object& root) {
        root.layer = Layer::Effects;
        root.add<ParticleSystem>(ParticleStyle{
            .sprites = {sprite("effects/note1"), sprite("effects/note2"), sprite(accent)},
            .colors = {kWhite, kit::color(kit::rainbow(firstHue)), kit::color(kit::rainbow(firstHue + 2)),
                       kit::color(kit::rainbow(firstHue + 5))},
            .burst = 7,
            .lifetime = {0.7f, 1.1f},
            .size = {0.38f, 0.62f},
            .speed = {3, 6},
            .direction = {45, 135},
            .spin = {-50, 50},
            .drag = 1.8f,
        });
    };
}

}  // namespace

// asset() reads folder_, so folder_ must stay declared before data_ in the class, as members are
// initialised in that order.
InstrumentLayout::InstrumentLayout(std::string_view variant)
    : folder_(fmt::format("instruments/{}", variant)), data_(Data::load(asset("layout"))) {}

void InstrumentLayout::addBackdrop(Object& root) const {
    addAmbience(kit::backdrop(root, asset("backdrop"), kit::Ambience::None));
}

void InstrumentLayout::addAmbience(Object& root) const {
    kit::addAmbience(root, static_cast<kit::Ambience>(data_["ambience"].integer()));
}

void InstrumentLayout::loadKeys(KeyScript& script) const {
    const KeyScript::Pictures pictures = script.pictures();
    for (const Data& entry : data_["keys"].items()) {
        // `pictures` refers to the script's own lists, so these calls fill the script itself. They
        // add to what is there, and a second call would double the entries.
        pictures.normal.push_back(sprite(entry["picture"].text()));
        // A key with no pressed picture repeats its normal one, which keeps the two lists the same
        // length.
        pictures.pressed.push_back(sprite(entry[entry.has("pressed") ? "pressed" : "picture"].text()));
        script.notes().push_back(clip(entry["sound"].text()));
    }
    script.prtclNotes = noteBursts();
}

void InstrumentLayout::addKeys(Object& root, KeyScript& script) const {
    if (data_["parts"].has("frame")) addParts(root, "frame");
    List<Ref<SpriteRenderer>>& renderers = script.pictures().renderers;
    for (const Data& entry : data_["keys"].items()) {
        // pressedKey reads this name back as the key's number. With three renderers in the list
        // the next key is named "4" and answers to index 3, so the list must be empty when the
        // first key is added.
        SpriteRenderer& key = place(root, std::to_string(renderers.count() + 1), entry);
        addCollider(key.object(), entry);
        renderers.emplace_back(key);
    }
}

List<Ref<SpriteRenderer>> InstrumentLayout::addParts(Object& root, std::string_view list) const {
    List<Ref<SpriteRenderer>> parts;
    // Parts get a picture but no collider, and all of them share the name of their list.
    for (const Data& entry : data_["parts"][list].items()) parts.emplace_back(place(root, std::string(list), entry));
    return parts;
}

List<Prefab> noteBursts() {
    // The second argument shifts the colours: the middle burst mixes white with rainbow entries 2,
    // 4 and 7.
    return {noteBurst("effects/star", 0), noteBurst("effects/sparkle", 2), noteBurst("effects/heart", 7)};
}

}  // namespace chimewood
