/*
 * Builds the composer's scene: a songbook where the steps of the tune appear, and an organ with
 * two palettes of keys, their tabs and the controls. The game component is created first, and the
 * functions here fill its fields and bind the buttons to its methods. From then on the game moves
 * and scales what was built, while the playhead reads the game's state in each update to find the
 * step to light.
 */
#include "minigames/note_composer/note_composer.h"

namespace chimewood {
namespace {

using kit::Hue;

constexpr int kKeys = 8;
constexpr int kStepsInStave = 5;
constexpr Vec2 kSongbook{-3.4f, -0.17f};
/// The second and third keys of the top row lie under the tutorial's first two points.
constexpr Vec2 kOrgan{3.125f, -0.86f};
constexpr Vec2 kKeyPitch{1.49f, 1.72f};
constexpr Vec2 kKeySize{1.42f, 1.66f};
constexpr float kControlsY = 1.68f;

/// A button that leaves the scale of its picture to the game.
SpriteRenderer& addControl(Object& parent, std::string name, std::string_view picture, Vec2 at, Action onClick) {
    // The button itself has no picture. The one shown is a child of its face, so the game can
    // scale and tint it apart from the button.
    const Button& button = kit::pictureButton(parent, name, Sprite(), at, uniform(1.25f), std::move(onClick));
    SpriteRenderer& shown = kit::picture(kit::face(button).object(), picture);
    shown.object().name = std::move(name);
    return shown;
}

// The lists run in parallel: entry i of each belongs to the key that calls addSound with i + 1.
struct Palette {
    List<Ref<SpriteRenderer>> keys;
    List<Clip> sounds;
    List<Sprite> icons;
};

/// Also adds the animator's state of that name, in which the keys bounce in one after another.
Palette addPalette(Object& organ, MusicalNotesCS& game, const std::string& name) {
    Palette palette;
    Object& group = organ.addChild(name);
    kit::picture(group, "glade/case/" + name);
    for (int i = 0; i < kKeys; ++i) {
        const std::string asset = fmt::format("glade/{}/{}", name, i + 1);
        // Eight keys make two rows of four. The offset of half a pitch, 0.86, cancels the organ's
        // own -0.86, so the upper row lies at height 0, near the tutorial's points at 0.14 and
        // 0.06.
        const Vec2 at = kit::gridCell(i, kKeys / 2, kKeyPitch, {0, kKeyPitch.y / 2});
        SpriteRenderer& socket = kit::plate(group, kit::kInk.withAlpha(0.35f), at, kKeySize);
        const Button& key = kit::tile(socket.object(), fmt::format("Key {}", i + 1),
                                      {.size = kKeySize, .hue = kit::rainbow(i), .icon = asset},
                                      game.action(&MusicalNotesCS::addSound, i + 1));
        Object& singer = key.object().find("Icon");
        // It bulges out of the tile's disc, which is small on a key this narrow.
        singer.scale = uniform(1.25f);
        kit::sway(singer);
        // The socket is listed, not the button inside it. Its parent is the palette's group, which
        // ChangeType relies on to show or hide all the keys through the first one.
        palette.keys.emplace_back(socket);
        palette.sounds.push_back(clip(asset));
        palette.icons.push_back(sprite(asset));
    }
    // The state keeps its own copy of the key list, since the local palette is gone by the time it
    // plays. The delays run from 0.03 to 0.24 seconds, so the last key settles after 0.49.
    game.AuddioBtnAnimate->addState(name, [keys = palette.keys](const Tween& timeline) {
        float delay = 0;
        for (const SpriteRenderer& key : keys) {
            key.object().scale = uniform(0.7f);
            timeline.join(tween::scale(key.object(), 1, 0.25f).ease(Ease::OutBack).delay(delay += 0.03f));
        }
    });
    return palette;
}

void addOrgan(Object& ui, MusicalNotesCS& game) {
    Object& organ = ui.addChild("Organ", kOrgan);
    game.AuddioBtnAnimate = organ.add<Animator>();
    // Each name serves as the group's name, the asset folder and the animator's state. The order
    // matters, as ChangeType plays entry 0 for the animals and entry 1 for the notes.
    game.AnimationName = {"animals", "notes"};

    const Palette animals = addPalette(organ, game, game.AnimationName[0]);
    game.AnimalBtns = animals.keys;
    game.AnimalSound = animals.sounds;
    game.AnimalSprites = animals.icons;
    const Palette notes = addPalette(organ, game, game.AnimationName[1]);
    game.NotesBtns = notes.keys;
    game.NotesSound = notes.sounds;
    game.notesSprite = notes.icons;

    game.sRNotes = addControl(ui, "Notes", "glade/tab/notes", {kOrgan.x - kKeyPitch.x / 2, kControlsY},
                              game.action(&MusicalNotesCS::ChangeType, MusicalNotesCS::kNotes));
    game.sRAnimal = addControl(ui, "Animals", "glade/tab/animals", {kOrgan.x + kKeyPitch.x / 2, kControlsY},
                               game.action(&MusicalNotesCS::ChangeType, MusicalNotesCS::kAnimals));
    // Taking the place from the last hint point keeps the button under the tutorial's hand if that
    // point is moved.
    game.sRPlay = addControl(ui, "Play", "glade/play", MusicalNotesCS::kHintPoints.back(),
                             game.action(&MusicalNotesCS::PlayPause));
    // PlayPause picks entry 1 while playing, so the pause picture has to come second.
    game.BtnList = {sprite("glade/play"), sprite("glade/pause")};
    game.sRReset = kit::face(kit::roundButton(ui, "Clear", {{0.7f, 1.75f}, {1.12f, 1.16f}, Hue::Red, "icons/bin"},
                                              game.action(&MusicalNotesCS::ResetSoundList)));
}

/// Lights the step that has just been played, so that the child can follow the tune.
class Playhead : public Component {
private:
    void onUpdate() override {
        const MusicalNotesCS& game = MusicalNotesCS::Instance;
        // PlaySound has already moved the index on when a step sounds, so the step to light is one
        // behind it. Before the first sound this gives -1, which is no step, and the light stays
        // off.
        const int step = game.CurrentPlayIndex - 1;
        const bool lit = game.Playing && game.NotesList.hasIndex(step);
        // Hiding by alpha leaves the object active, so that onUpdate keeps running and can light
        // it again.
        object().alpha = lit ? 1 : 0;
        if (lit) object().setPosition(game.positions[step]);
    }
};

void buildStep(Object& root) {
    root.name = "Step";
    root.order = 1;
    // The renderer has to be there before NotesFabCS, which looks it up when it wakes.
    root.add<SpriteRenderer>();
    root.add<NotesFabCS>();
}

void addSongbook(Object& root, Object& ui, MusicalNotesCS& game) {
    kit::picture(root, "glade/songbook", kSongbook);
    SpriteRenderer& light = kit::plate(root, kit::color(Hue::Yellow).withAlpha(0.75f), {}, uniform(0.98f));
    light.object().add<Playhead>();

    game.NotesFab = buildStep;
    // One place for each step up to maxCount, which is the limit addSound checks before it indexes
    // this list. The default 25 gives five rows of five.
    for (int i = 0; i < game.maxCount; ++i) {
        game.positions.push_back(kit::gridCell(i, kStepsInStave, {1, 1}, kSongbook + Vec2{-0.08f, 2}));
    }
    // Off its object's centre, so that it does not cover the last step.
    game.RemoveBtn = ui.addChild("Remove place");
    kit::roundButton(game.RemoveBtn, "Remove", {{0.36f, 0}, {0.8f, 0.83f}, Hue::Red, "icons/close"},
                     game.action(&MusicalNotesCS::RemoveLastSound));
}

void buildContent(Object& root) {
    Object& scenery = kit::backdrop(root, "glade/backdrop", kit::Ambience::Leaves);
    for (int i = 0; i < 3; ++i) {
        const Vec2 perch = kit::gridCell(i, 3, {1.1f, 0}, {0, 2.89f});
        kit::sway(kit::picture(scenery, fmt::format("glade/bird{}", i + 1), perch).object(), 9, 2);
    }

    auto& game = root.add<MusicalNotesCS>();
    Object& ui = root.addChild("Controls");
    ui.layer = Layer::Ui;
    addSongbook(root, ui, game);
    addOrgan(ui, game);
}

}  // namespace

void buildNoteComposer(Object& root) {
    buildActivity(root, buildContent, {.coins = false});
}

}  // namespace chimewood
