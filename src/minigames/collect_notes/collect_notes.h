#pragma once

#include "core/one_per_scene.h"
#include "shell/shell.h"

namespace chimewood {

/// Notes pop up at random spots, and each one that is tapped jumps into a jar. The game ends when its time is up.
class NotesManagerScript : public OnePerScene<NotesManagerScript> {
public:
    /// Where the time bar and the jar come to rest, and the point in the jar at which late notes vanish.
    static constexpr Vec2 kBarRest{-2.24f, 3.23f}, kJarRest{1.097588f, 0.08028788f}, kInJar{3.13f, -1.59f};
    static constexpr int kSecondsPerSegment = 5;
    /// A collected note is drawn at this order, in front of every spot.
    static constexpr int kCollectedOrder = 9;

    List<Sprite> sprtNotes;
    /// The spot of the note that was tapped last.
    int whichNotesTap = 0;
    /// The spots, from the back to the front.
    List<Ref<Object>> AllNotesPos;
    Prefab prefabNote;
    Ref<Object> prgsBar;
    List<Ref<Object>> prgsFillImgs;
    Ref<Object> jar;
    int DoneNotes = 0;
    /// The nth note stays at entry n; entry 0 is unused.
    List<Ref<Object>> posJarNotes;
    /// One less than the number of notes that wait at a time.
    int totalNotesDisplayNo = 0;
    int maxNum = 13;
    /// The spots that are still to be drawn, all of them in the order drawn, and those that are free.
    List<int> uniqueNumbers;
    List<int> finishedList;
    List<int> remainingList;
    /// The position in `remainingList` that was drawn last.
    int PosNo = 0;
    float TimeLeft = 0;
    /// The second at which the last segment was lit.
    int ValX = 0;

    /// Counts the note at `whichNotesTap` as collected, and puts up a new one at another spot.
    void generateNewNotes();

private:
    void onStart() override;
    void onUpdate() override;

    void GenerateRandomList();
    void startingEffect();
    void showStartingNotesPrefab();
    void createNote(int spot, float delay, float growTime);
};

class NotesScript : public Component, public AsksForPraise {
public:
    int notesPosNo = 0;
    int notesImageNo = 0;
    /// Once it has been collected.
    bool isTouchDisabled = false;

private:
    void onPointerDown() override;
    void notesEffect();
    Tween jumpTo(Vec2 place);
};

void buildCollectNotes(Object& root);

}  // namespace chimewood
