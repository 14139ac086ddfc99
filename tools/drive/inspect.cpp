/*
 * Reads the live scene and reports what a player could see or press, changing nothing. Targets are
 * found by asking the app's own hit tests which component answers at a pixel, so covering and
 * overlap count just as they do for a real press. World boxes are turned into pixels on the way
 * out, and candidate pixels back into world points for the tests. Names of sprites and component
 * classes then tell one target from another.
 */
#include "drive/inspect.h"

#include <cstdlib>

#include <cxxabi.h>

#include "desktop/ads/ad_card.h"
#include "engine/engine.h"

namespace chimewood::drive {
namespace {

Rect toPixels(const Rect& world) {
    const Vec2 corner = camera::toScreen(world.min);
    // Built up from two corners, so it holds whichever way the axes run on the screen.
    return Rect{corner, corner}.including(camera::toScreen(world.max));
}

/// The whole pixel nearest to the middle of what shows of `box` at which `reaches` holds.
std::optional<Vec2> findPixel(const Rect& box, const std::function<bool(Vec2 world)>& reaches) {
    const Rect shown = box.intersection(toPixels(camera::view()).grown(-1));
    if (shown.empty()) return std::nullopt;
    // Tries one pixel, then a grid of 7 by 7, then one of 33 by 33, so the costly search is left
    // for boxes that are mostly covered. A gap finer than the last grid can be missed.
    for (const int steps : {0, 3, 16}) {
        std::vector<Vec2> candidates;
        // Puts the candidates in the middles of equal cells. For a width of 70 and 3 steps the
        // pitch is 10, and the columns run from 30 left of the centre to 30 right of it, 5 inside
        // the edges.
        const Vec2 pitch = shown.size() / static_cast<float>(2 * steps + 1);
        for (int row = -steps; row <= steps; ++row) {
            for (int column = -steps; column <= steps; ++column) {
                const Vec2 point = shown.centre() + pitch * Vec2{static_cast<float>(column), static_cast<float>(row)};
                candidates.push_back({std::round(point.x), std::round(point.y)});
            }
        }
        // With the nearest candidates in front, the first that passes is the one wanted. They were
        // rounded before the test, so what is tested is the very pixel that is returned.
        std::ranges::stable_sort(candidates, {}, [&](Vec2 point) { return distance(point, shown.centre()); });
        const auto found = std::ranges::find_if(candidates, reaches, camera::toWorld);
        if (found != candidates.end()) return *found;
    }
    return std::nullopt;
}

std::optional<Target> asTarget(Component& component) {
    if (!component.isLive()) return std::nullopt;
    Target target{.object = component.object()};
    std::optional<Vec2> at;
    if (const auto* collider = dynamic_cast<Collider*>(&component)) {
        target.kind = Target::Kind::Collider;
        target.box = toPixels(collider->bounds());
        at = findPixel(target.box, [collider](Vec2 world) {
            // Hit areas take precedence: a collider counts only where no hit area lies over it and
            // it is the collider found there.
            return collider->contains(world) && !hitAreaAt(world) && colliderAt(world).get() == collider;
        });
    } else if (const auto* area = dynamic_cast<HitArea*>(&component); area && area->answersPress()) {
        // An overlay object is reported as an ad; a hit area on other objects is ordinary
        // interface.
        target.kind = component.object().isOverlay() ? Target::Kind::Ad : Target::Kind::Ui;
        target.box = toPixels(area->bounds());
        at = findPixel(target.box,
                       [area](Vec2 world) { return area->contains(world) && hitAreaAt(world).get() == area; });
    }
    if (!at) return std::nullopt;
    target.at = *at;
    return target;
}

template <class... Kinds>
bool isAnyOf(const Component& component) {
    // Matches classes derived from these kinds as well.
    return (dynamic_cast<const Kinds*>(&component) || ...);
}

void addComponentNames(const Object& object, std::set<std::string>& names) {
    for (const auto& owned : object.components()) {
        const Component& component = *owned;
        if (isAnyOf<Graphic, Collider, HitArea, Animator, AudioSource, desktop::AdCard>(component)) continue;
        // The demangled name is allocated with malloc, hence std::free in place of delete.
        const std::unique_ptr<char, decltype(&std::free)> demangled(
            abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr), std::free);
        std::string name = demangled.get();
        // Template arguments go first, since they may hold colons of their own: a::Pool<b::Tile>
        // becomes a::Pool and then Pool. A name with neither sign comes through whole, as npos + 1
        // is 0.
        name = name.substr(0, name.find('<'));
        names.insert(name.substr(name.rfind(':') + 1));
    }
}

bool isShown(const Object& object) {
    // One transparent parent is enough to hide everything below it.
    for (Ref<const Object> above = object; above; above = above->parent()) {
        if (above->alpha <= 0) return false;
    }
    const Transform place = object.worldTransform();
    // Judges by the origin alone, so a text whose origin is out of view counts as hidden even if
    // part of it shows.
    return !place.isFlat() && camera::view().contains(place.origin) && object.isUncropped(place.origin);
}

}  // namespace

std::vector<Target> targets() {
    std::vector<Target> found;
    for (const Ref<Component>& component : scenes::all().getAll<Component>()) {
        if (const auto target = asTarget(*component)) found.push_back(*target);
    }
    return found;
}

std::optional<Target> targetIn(const Object& object) {
    for (const Ref<Component>& component : object.getAll<Component>()) {
        if (auto target = asTarget(*component)) return target;
    }
    return std::nullopt;
}

std::string spriteOf(const Object& object) {
    // What is on a slab says more than the slab.
    std::string best;
    for (const Ref<SpriteRenderer>& renderer : object.getAll<SpriteRenderer>()) {
        // Goes on replacing the choice while it is a "ui/" sprite and then keeps the first other
        // one: "ui/slab", "fruit/pear", "fruit/fig" gives "fruit/pear". If all are "ui/", the last
        // one wins.
        if (renderer->isLive() && renderer->sprite && (best.empty() || best.starts_with("ui/")))
            best = renderer->sprite->name;
    }
    return best;
}

std::set<std::string> componentsAbove(const Object& object) {
    std::set<std::string> names;
    for (Ref<const Object> above = object; above; above = above->parent()) addComponentNames(*above, names);
    return names;
}

std::set<std::string> activeComponents() {
    std::set<std::string> names;
    scenes::all().visit([&](const Object& object) {
        // Looks at the whole chain of parents' state through the object, where componentsAbove
        // takes names from inactive objects too.
        if (object.isActiveInScene()) addComponentNames(object, names);
    });
    return names;
}

std::vector<ShownAd> shownAds() {
    std::vector<ShownAd> ads;
    for (const Ref<desktop::AdCard>& card : scenes::overlay().getAll<desktop::AdCard>()) {
        if (card->isLive()) ads.push_back({card->format(), toPixels(card->box())});
    }
    return ads;
}

std::vector<std::string> visibleTexts() {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : scenes::all().getAll<Text>()) {
        if (text->isLive() && !text->text.empty() && isShown(text->object())) texts.push_back(text->text);
    }
    return texts;
}

int objectCount() {
    int count = 0;
    // Counts inactive objects as well, so a number that keeps growing shows objects piling up even
    // when they are switched off.
    scenes::all().visit([&count](const Object& /*object*/) { ++count; });
    return count;
}

}  // namespace chimewood::drive
