#pragma once

#include "shell/shell.h"

namespace chimewood {

/// A small sequencer: each tap on a palette adds a step to a tune that loops, one step a second.
class MusicalNotesCS : public Component {
public:
    /// The values of `CurrentType`.
    static constexpr int kAnimals = 1, kNotes = 2;
    /// Where the tutorial's hand points: at two keys of the palette, then at the play button.
    static constexpr std::array<Vec2, 3> kHintPoints{{{2.38f, 0.14f}, {3.87f, 0.06f}, {5.64f, 1.82f}}};

    static inline Ref<MusicalNotesCS> Instance;

    /// The tune.
    List<Clip> AudioList;
    List<Clip> NotesSound;
    List<Clip> AnimalSound;
    Ref<SpriteRenderer> sRPlay;
    /// The play button's face while paused, and while playing.
    List<Sprite> BtnList;
    /// The parent of a palette's buttons is shown and hidden as a whole.
    List<Ref<SpriteRenderer>> NotesBtns;
    List<Ref<SpriteRenderer>> AnimalBtns;
    Ref<SpriteRenderer> sRReset;
    Ref<SpriteRenderer> sRAnimal;
    Ref<SpriteRenderer> sRNotes;
    /// The latest pulse of a button.
    Tween tween;
    int CurrentType = kNotes;
    Ref<Animator> AuddioBtnAnimate;
    /// Its states for the animals and for the notes.
    List<std::string> AnimationName;
    int CurrentPlayIndex = 0;
    bool Playing = false;
    List<Sprite> notesSprite;
    List<Sprite> AnimalSprites;
    Prefab NotesFab;
    /// An icon for each step of the tune.
    List<Ref<Object>> NotesList;
    Ref<Object> RemoveBtn;
    int maxCount = 25;
    List<Vec2> positions;
    int hintIndex = 0;
    bool hintShow = true;

    void ChangeType(int index);
    /// Buttons count from 1.
    void addSound(int index);
    void PlayPause();
    void RemoveLastSound();
    void ResetSoundList();
    /// Moves the tutorial on.
    void ShowHint();

private:
    void onWake() override { Instance = this; }
    void onStart() override;
    void PlaySound();
    void playScaleAction(Object& t);
    void setRemoveButtonPosition();
};

/// The icon of one step.
class NotesFabCS : public Component {
public:
    Ref<SpriteRenderer> sR;

    /// The icon grows from nothing. It looks the same whatever the palette's type.
    void setSprite(int type, Sprite sp2);
    void playScaleAction();

private:
    void onWake() override { sR = object().get<SpriteRenderer>(); }
};

void buildNoteComposer(Object& root);

}  // namespace chimewood
