/*
 * Turns the data of the sound pages into objects. `buildContent` only registers a builder for each
 * page; `AllSndsManger` runs the chosen one when it starts, and `buildPage` then loads the layout,
 * lays the backdrop and makes the things. The script named in an entry decides which component
 * answers its taps.
 */
#include "instruments/keys/layout.h"
#include "instruments/motions.h"
#include "instruments/sound_pages/flower_popup.h"
#include "instruments/sound_pages/sound_pages.h"
#include "shell/catalogue.h"

namespace chimewood {
namespace {

using enum kit::Ambience;

/// By page number. The rest of a page is in its layout: see content/instruments/sound_pages/page.lua.
constexpr std::array<kit::Ambience, catalogue::kSoundPages.count> kAmbiences{
    Clouds, Clouds, Leaves, Clouds, Clouds, Clouds, Sparkles, Sparkles, Snow, Clouds,
};

// For page 3 and "title" this gives "sound_pages/3/title".
std::string asset(int page, std::string_view name) {
    return fmt::format("sound_pages/{}/{}", page, name);
}

/// Off until the bell is first tapped.
void addSwing(Object& bell, Object& picture) {
    auto& animator = bell.add<Animator>();
    animator.initialState = "Ring";
    // The state holds the picture by reference, so the picture has to live as long as the
    // animator.
    animator.addState("Ring", [&picture](const Tween& timeline) {
        // Six turns of 0.22 seconds take 1.32 in all. The swings shrink, and the closing 0 leaves
        // the picture upright.
        for (const float angle : {16.0f, -14.0f, 10.0f, -6.0f, 3.0f, 0.0f}) {
            timeline.append(tween::rotate(picture, angle, 0.22f).ease(Ease::InOutSine));
        }
    });
    animator.setEnabled(false);
}

// A script name other than the three tested here, even a misspelt one, ends in the last branch as
// a `SoundsLvlCommonScript`.
void addScript(Object& thing, Object& picture, const Data& entry) {
    const std::string script = entry["script"].text();
    const Clip sound = clip(entry["sound"].text());
    if (script == "bell") {
        auto& bell = thing.add<bellSoundScript>();
        bell.letterSound = sound;
        // A hanging bell swings and any other plays the tap effect, so a tap moves a bell in just
        // one of the two ways.
        bell.isTapEffect = !entry.has("hangs");
        // A bell without a colour keeps number 0.
        if (entry.has("colour")) bell.whichObj = entry["colour"].integer();
        if (entry.has("hangs")) addSwing(thing, picture);
        kit::breathe(picture, 0.02f);
    } else if (script == "bird") {
        auto& bird = thing.add<birdsScript>();
        bird.letterSound = sound;
        bird.delayBetweenSprites = 0.16f;
        for (const Data& frame : entry["frames"].items()) bird.spAnimFrames.push_back(sprite(frame.text()));
    } else if (script == "vehicle") {
        auto& vehicle = thing.add<vehicleScript>();
        vehicle.ObjSound = sound;
        vehicle.ObjVocal = clip(entry["vocal"].text());
    } else {
        auto& common = thing.add<SoundsLvlCommonScript>();
        common.letterSound = sound;
        // The key's presence decides, whatever value it has.
        common.isFloatAnim = entry.has("floats");
        common.moveDuration = 1.1f;
        kit::breathe(picture, 0.02f);
    }
}

void addThing(Object& page, const Data& entry) {
    Object& thing = page.addChild(entry["name"].text(), entry["at"].point());
    // The point about which the picture turns. The collider is moved by the same amount to stay
    // over the picture: bounds centred on (0, -1) with a hinge at (0, 1) put it at (0, 0).
    const Vec2 hinge = entry["hinge"].point();
    SpriteRenderer& picture = kit::picture(thing, entry["picture"].text(), hinge);
    const Rect box = picture.localBounds();
    thing.add<BoxCollider>(box.size(), box.centre() + hinge);
    thing.add<TapMotion>();
    addScript(thing, picture.object(), entry);
}

void buildPage(Object& root, int page) {
    const Data layout = Data::load(asset(page, "layout"));
    root.name = layout["title"].text();
    const Object& scenery = kit::backdrop(root, asset(page, "backdrop"), kAmbiences.at(page));
    // The new height lasts because `drift` writes only the x of a cloud. At this point the
    // scenery's children are just the four clouds, made at heights from 1.9 to 3.3.
    if (kAmbiences.at(page) == Clouds) {
        // Above the roofs and the trees, which they would otherwise pass in front of.
        for (const Ref<Object>& cloud : scenery.children()) cloud->localPosition.y = 3.2f;
    }
    for (const Data& entry : layout["things"].items()) addThing(root, entry);
    if (page == DataManager::kColourPage) addFlowerPopup(root);
}

void buildContent(Object& root) {
    auto& pages = root.add<AllSndsManger>();
    // Builder and title are pushed together, since `AllSndsManger` uses one index for both. The
    // page number is captured by value because the loop is over when a builder runs.
    for (int page = 0; page < catalogue::kSoundPages.count; ++page) {
        pages.sndPrefab.emplace_back([page](Object& pageRoot) { buildPage(pageRoot, page); });
        pages.sndtitle.push_back(clip(asset(page, "title")));
    }
    pages.prtclNotes = noteBursts();
}

}  // namespace

void buildSoundLevel(Object& root) {
    buildActivity(root, buildContent, {.shortcuts = false, .clock = true});
}

}  // namespace chimewood
