/*
 * Builds the sound board from its layout data: a case, a stack of panels of which one is shown,
 * and a keyboard of tabs that switch between them. Panels and tabs are matched by position: entry
 * n of the layout's panels gets its contents from entry n of `kPanelContents` and is shown by tab
 * n. `addKeys` is shared by the five panels with keys, and the sixth holds the balloons.
 */
#include "instruments/motions.h"
#include "instruments/sound_board/balloons.h"
#include "instruments/sound_board/sound_board.h"

namespace chimewood {
namespace {

/// Back to front. The case hides the balloons wherever they are outside its window.
enum Order { kPanel, kBalloon, kCase, kTab, kLamp };

void buildBalloon(Object& root) {
    root.name = "Balloon";
    root.order = kBalloon;
    root.add<SpriteRenderer>();
    root.add<CircleCollider>(0.68f);
    auto& balloon = root.add<ballonPrefabController>();
    // Both lists grow together, since a balloon uses one index for its picture and its burst.
    for (int hue = 0; hue < kit::kBrightHues; ++hue) {
        const std::string_view colour = kit::name(kit::rainbow(hue));
        balloon.sprBallon.push_back(sprite(fmt::format("sound_board/balloon/{}", colour)));
        balloon.sprBlastBallon.push_back(sprite(fmt::format("sound_board/burst/{}", colour)));
    }
    balloon.sndBlast = clip("sfx/pop");
    kit::sway(root, 6, 2);
}

void addBalloons(Object& panel, const Data& /*layout*/) {
    panel.add<Piano2BallonScript>().prefbShape = buildBalloon;
}

SpriteRenderer& addPressable(Object& parent, std::string name, const Data& entry) {
    Object& object = parent.addChild(std::move(name), entry["at"].point());
    auto& picture = object.add<SpriteRenderer>(sprite(entry["picture"].text()));
    // The collider takes its size from the picture, so the picture has to be set before it.
    object.add<BoxCollider>(picture.localBounds());
    return picture;
}

template <std::derived_from<KeyPanel> Script>
void addKeys(Object& panel, const Data& layout) {
    auto& script = panel.add<Script>();
    for (const Data& entry : layout["keys"].items()) {
        // The count is read before the key is added, so the first key is named "1" and its clip
        // lands in entry 0.
        SpriteRenderer& key = addPressable(panel, std::to_string(script.keys().count() + 1), entry);
        key.object().add<TapMotion>();
        script.keys().emplace_back(key);
        script.instrumentClips.push_back(clip(entry["sound"].text()));
        if constexpr (std::derived_from<Script, DriftingPanel>) {
            // The anchor hangs on the panel and not on the key, so it stays put while the key
            // drifts and keeps the centre of the drift.
            script.sprtBtnPos.emplace_back(panel.addChild("Anchor", key.object().localPosition));
        } else {
            kit::sway(key.object(), 2.5f);
        }
    }
}

/// In the order of the recipe's panels.
constexpr std::array<void (*)(Object&, const Data&), Piano2MainBtnController::kPanels> kPanelContents{
    addKeys<piano2AnimalScript>, addKeys<Piano2SeaAnimalScript>, addKeys<Piano2VehicleScript>,
    addKeys<piano2AlphaScript>,  addKeys<Piano2NumberScript>,    addBalloons,
};

List<Ref<Object>> addPanels(Object& root, const Data& layout) {
    List<Ref<Object>> panels;
    for (const Data& entry : layout["panels"].items()) {
        Object& panel = root.addChild(entry["name"].text());
        panel.order = kPanel;
        // The list is still empty for the first panel alone, so that one starts active and the
        // rest wait for their tab.
        panel.setActive(panels.empty());
        kit::picture(panel, entry["setting"].text());
        kit::breathe(kit::picture(panel, "sound_board/lamp", entry["lamp"].point()).object(), 0.1f).order = kLamp;
        // `at` throws if the layout has more panels than there are kinds of contents.
        kPanelContents.at(panels.size())(panel, entry);
        panels.emplace_back(panel);
    }
    return panels;
}

void addTabs(Object& keyboard, const Data& layout, const List<Ref<Object>>& panels) {
    const std::vector<Data> tabs = layout["tabs"].items();
    List<Clip> notes;
    for (const Data& entry : tabs) notes.push_back(clip(entry["sound"].text()));

    for (int number = 0; number < std::ssize(tabs); ++number) {
        Object& key = addPressable(keyboard, fmt::format("Tab {}", number), tabs[number]).object();
        auto& tab = key.add<Piano2MainBtnController>();
        tab.btnIndexNo = number;
        tab.gmObjTypes = panels;
        tab.audioClips = notes;
        // Entry 0 is the tab's own look and entry 1 that of the last tab. For tab 6 the remainder
        // is 0, which merely keeps the index in range, because a tab without a panel shows entry
        // 1.
        for (const Data& look : {tabs[number % Piano2MainBtnController::kPanels], tabs.back()}) {
            tab.offBtn.push_back(sprite(look["picture"].text()));
            tab.onBtn.push_back(sprite(look["picture"].text() + "_pressed"));
        }
    }
}

}  // namespace

void buildSoundBoard(Object& root) {
    root.name = "Sound board";
    const Data layout = Data::load("sound_board/layout");
    kit::picture(root, "sound_board/case").object().order = kCase;

    // Made before the panels, so that the first panel starts last and has the hint.
    Object& keyboard = root.addChild("Keyboard");
    keyboard.order = kTab;
    // The panels are complete before `addTabs` runs, as each tab is handed the whole list.
    addTabs(keyboard, layout, addPanels(root, layout));
}

}  // namespace chimewood
