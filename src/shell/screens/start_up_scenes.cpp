/*
 * Builds the boot, splash and language scenes and connects them to the components that run them.
 * Each scene adds its component, then the scenery, then the parts that the player presses, and
 * most parts grow in with staggered delays. The boot scene also adds the services and the popup
 * provider. The language scene fills its script's lists and sprites, which the script uses to
 * highlight a choice.
 */
#include "core/core.h"
#include "kit/kit.h"
#include "more_apps/more_apps.h"
#include "shell/popup_provider.h"
#include "shell/screens/mascots.h"
#include "shell/screens/menu_layout.h"
#include "shell/screens/start_up.h"

namespace chimewood {
namespace {

using kit::Hue;

struct Language {
    std::string_view title;
    std::string_view flag;
};

// A language's position here is the `langID` that its button passes to changeLang.
constexpr std::array<Language, 8> kLanguages{{
    {"English", "flags/britain"},
    {"Español", "flags/spain"},
    {"Français", "flags/france"},
    {"Deutsch", "flags/germany"},
    {"Italiano", "flags/italy"},
    {"Português", "flags/portugal"},
    {"Nederlands", "flags/netherlands"},
    {"Svenska", "flags/sweden"},
}};

/// A row of notes that take their colours one by one while the boot screen lasts.
void addWaitingNotes(Object& root, Vec2 at) {
    Object& row = root.addChild("Waiting", at);
    kit::picture(row, "ui/pill", {}, {6, 0.86f}).color = kit::kCream;
    const Tween lighting = tween::sequence(row);
    for (int i = 0; i < kit::kBrightHues; ++i) {
        const Vec2 place = kit::gridCell(i, kit::kBrightHues, {0.7f, 0});
        // A faint note marks the place from the start, and the coloured one, at scale 0, grows
        // over it when its turn comes.
        kit::picture(row, "logo/note", place, uniform(0.52f)).color = kit::kInk.withAlpha(0.14f);
        SpriteRenderer& note = kit::picture(row, "logo/note", place, uniform(0.7f));
        note.color = kit::color(kit::rainbow(i));
        note.object().scale = {};
        // Each note waits half a step and grows for the other half, and the spare half step in the
        // divisor leaves a pause at the end. With 7 hues a step would be 8 / 7.5 = 1.07 seconds,
        // and the last note would be full at 7.47 of the 8 seconds.
        constexpr float kStep = StartScreenCS::kSeconds / (kit::kBrightHues + 0.5f);
        lighting.wait(kStep / 2).append(tween::scale(note.object(), 1, kStep / 2).ease(Ease::OutBack));
    }
}

/// Grows to the scale that it has now, after a delay.
void growIn(Object& object, float delay, float seconds) {
    // The exchange reads the target scale and sets the object to 0 in one go, so it is already
    // hidden during the delay. The object must therefore have its final scale before this is
    // called.
    tween::scale(object, std::exchange(object.scale, {}), seconds).ease(Ease::OutBack).delay(delay);
}

}  // namespace

void buildBootScreen(Object& root) {
    addCoreServices(root);
    more_apps::addToBootScene(root);
    addPopupProvider(root);
    root.addChild("StartScreen").add<StartScreenCS>().bgMusicClip = clip("music/boot");

    Object& scenery = kit::backdrop(root, "screens/dawn", kit::Ambience::Sparkles);
    kit::drift(kit::picture(scenery, "scenery/cloud1", {-4.6f, 2.6f}, uniform(1.8f)).object(), 0.1f);
    kit::drift(kit::picture(scenery, "scenery/cloud3", {3.6f, 2.9f}, uniform(1.5f)).object(), 0.14f);
    SpriteRenderer& rays = kit::picture(scenery, "ui/rays", {0, 1.8f}, uniform(8));
    rays.color = kWhite.withAlpha(0.5f);
    growIn(kit::spin(rays.object(), -8), 0.3f, 1.2f);

    growIn(screens::addChimeTree(root, {0, -0.55f}, 0.98f), 0, 0.9f);
    // The delay is raised before it is used, so the first letter starts at 0.64 seconds and the
    // second at 0.78. The tree needs 0.9 seconds, so the name begins to appear while the tree
    // still grows.
    for (float delay = 0.5f; Object & letter : screens::addWordmark(root, {0, -2.15f}, 0.92f).children()) {
        growIn(letter, delay += 0.14f, 0.45f);
    }
    addWaitingNotes(root, {0, -3.12f});
}

void buildSplashScreen(Object& root) {
    addScreenView(root);
    auto& splash = root.addChild("Splash").add<MoreAppSplashScreenCS>();

    kit::backdrop(root, kit::Place::Stage);
    const int count = static_cast<int>(screens::kBand.size());
    for (int i = 0; i < count; ++i) {
        Vec2 foot = kit::gridCell(i, count, {2.15f, 0}, {0, -2.85f});
        // Lifts the outer musicians so that the band stands in a shallow arc. The five feet are at
        // x = -4.3, -2.15, 0, 2.15 and 4.3, which raises the outermost by 4.3 * 4.3 * 0.02 = 0.37
        // and the middle one not at all.
        foot.y += foot.x * foot.x * 0.02f;
        // The last of the five starts at 0.32 seconds and is full at 0.77.
        growIn(screens::addMusician(root, screens::kBand.at(i), foot, 0.78f), 0.08f * static_cast<float>(i), 0.45f);
    }
    screens::addWordmark(root, {0, 1.95f}, 0.7f);

    Button& start = kit::slabButton(screens::addUiRoot(root), "Start",
                                    {.at = {0, 0.85f}, .size = {3.2f, 1.25f}, .icon = "icons/play", .text = "Start"},
                                    splash.action(&MoreAppSplashScreenCS::goToMainScreen));
    kit::breathe(start.object(), 0.035f, 1.2f);
}

void buildLanguageSelection(Object& root) {
    addScreenView(root);
    auto& script = root.addChild("Languages").add<LangSelScript>();
    // Both slabs are set before the loop below, which dresses the buttons in the default one, so
    // no language looks chosen at first.
    script.sprtSubThumbSel = kit::slabSprite(Hue::Yellow);
    script.sprtSubThumbDefault = kit::slabSprite(Hue::Cream);

    kit::backdrop(root, "screens/glade", kit::Ambience::Clouds);
    screens::addBalloon(root, {-2.5f, 2.2f}, 2.2f);
    screens::addMusician(root, screens::kLion, {-3.9f, -3.1f}, 1.05f);

    // Tray, heading, languages and Done all hang on this one object, so they keep their places
    // relative to each other when a wider window shifts it.
    Object& column = screens::addUiRoot(root).addChild("Choices", {screens::kCentreBesideNativeAd, 0});
    column.anchor.x = screens::kMenuAnchor;
    screens::addTray(column, {0, -0.02f}, {7.6f, 5.1f});
    kit::sway(kit::picture(column, "screens/globe", {-3.1f, 3.12f}, uniform(0.95f)).object(), 10);
    kit::label(column, "Choose a language", {0.5f, 3.14f}, 0.72f, 6);

    for (int i = 0; const Language& language : kLanguages) {
        const std::string title(language.title);
        // Eight buttons in two columns make four rows, centred at y = 1.77, 0.57, -0.63 and -1.83.
        // They reach from 2.33 down to -2.39, just inside the tray, which spans 2.53 to -2.57.
        Button& button = kit::pictureButton(column, title, script.sprtSubThumbDefault,
                                            kit::gridCell(i, 2, {3.66f, 1.2f}, {0, 1.77f}), {3.54f, 1.12f},
                                            script.action(&LangSelScript::changeLang, i));
        Object& face = kit::face(button).object();
        kit::picture(face, language.flag, {-1.18f, 0.05f}, uniform(0.8f));
        Text& name = kit::caption(face, title, {-0.64f, 0.06f}, 0.44f);
        name.align = Align::Left;
        // `i` is raised here, after the cell, the action and the delay have used it. The last
        // button starts at 0.28 seconds and is full at 0.58.
        growIn(button.object(), 0.04f * static_cast<float>(i++), 0.3f);
        // The two lists grow together, once per language, which keeps their indexes equal to
        // `langID`.
        script.listLangThumb.emplace_back(button.object());
        script.listLangTitle.push_back(title);
    }

    // Done stands below the tray: its top edge is at -3.18 + 0.54 = -2.64. LangSelScript::onStart
    // hides it through `doneBtn` until a language is chosen.
    Button& done = kit::slabButton(column, "Done",
                                   {.at = {0, -3.18f}, .size = {2.9f, 1.08f}, .icon = "icons/tick", .text = "Done"},
                                   script.action(&LangSelScript::funcDoneBtn));
    script.doneBtn = kit::breathe(done.object(), 0.035f, 1.2f);
}

}  // namespace chimewood
