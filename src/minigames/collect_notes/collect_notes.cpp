/*
 * Runs the note game from the opening slide until time is up. The spots are drawn into a random
 * order once: the first few get notes, and the others form a pool of free spots. A tapped note
 * reports its spot to the manager, which counts it and puts a new note on a free spot; the tapped
 * note then flies to the jar place that the new count picks. Meanwhile the manager's update runs
 * the clock and lights the bar.
 */
#include "minigames/collect_notes/collect_notes.h"

namespace chimewood {
namespace {

// Must not exceed the number of places in `posJarNotes` after its unused first entry, since the
// count is used as an index there.
constexpr int kNotesKeptInJar = 14;
constexpr Vec2 kNoteReach{1.4f, 1.45f};

// Spots 0 and 1 are the back row, 2 to 6 the middle and the others the front, so nearer notes are
// drawn over farther ones. The order of the spots in the scene has to match these limits.
int orderAt(int spot) {
    if (spot <= 1) return 2;
    return spot <= 6 ? 4 : 6;
}

}  // namespace

void NotesManagerScript::onStart() {
    DataManager::instance->enableTouch();
    clearSegments(prgsFillImgs);
    GenerateRandomList();
    callAfter("startingEffect", 0.1f, &NotesManagerScript::startingEffect);
}

void NotesManagerScript::GenerateRandomList() {
    finishedList = drawLots(maxNum, uniqueNumbers);
    // The first `totalNotesDisplayNo` + 1 spots get the opening notes. With 4 and 13 spots,
    // entries 0 to 4 are taken and the other eight are free.
    remainingList.assign(finishedList.begin() + totalNotesDisplayNo + 1, finishedList.end());
}

void NotesManagerScript::startingEffect() {
    tween::move(prgsBar, kBarRest, 1).onComplete(action(&NotesManagerScript::showStartingNotesPrefab));
    tween::move(jar, kJarRest, 1);
}

void NotesManagerScript::showStartingNotesPrefab() {
    for (int i = 0; i <= totalNotesDisplayNo; ++i) {
        // Notes pop up one after another, at 0.1, 0.3, 0.5 seconds and so on.
        createNote(finishedList[i], 0.1f + 0.2f * static_cast<float>(i), 0.2f);
    }
    // The exchange clears the flag as it reads it, so the hint is not repeated on a later start
    // unless the flag is set again.
    if (std::exchange(DataManager::instance->isHintShow, false)) {
        HintHelperCS::instance->showPressHandHint(AllNotesPos[finishedList[0]]->position());
    }
}

void NotesManagerScript::createNote(int spot, float delay, float growTime) {
    Object& note = instantiate(prefabNote, AllNotesPos[spot]->position());
    NotesScript& script = *note.get<NotesScript>();
    script.notesPosNo = spot;
    script.notesImageNo = random::index(sprtNotes);
    note.add<BoxCollider>(kNoteReach);
    note.get<SpriteRenderer>()->sprite = sprtNotes[script.notesImageNo];
    note.order = orderAt(spot);
    note.scale = {};
    tween::scale(note, 1, growTime).delay(delay);
}

void NotesManagerScript::generateNewNotes() {
    ++DoneNotes;
    PosNo = random::index(remainingList);
    createNote(remainingList.takeAt(PosNo), 0.1f, 0.1f);
    // The tapped spot returns to the pool only after the draw, so the new note cannot appear where
    // the old one was. One spot leaves and one enters, which keeps the pool's size constant.
    remainingList.push_back(whichNotesTap);
}

void NotesManagerScript::onUpdate() {
    // Comes before the clock, so no time passes while this check holds.
    if (DataManager::instance->checkBackTouch()) return;
    if (TimeLeft <= 0) {
        log::info("Time is UP!");
        TimeLeft = 0;
        DataManager::instance->disableTouch();
        // If no note was ever tapped, the hand would go on pressing over the celebration.
        HintHelperCS::instance->hideHandHint();
        finishGame();
        return;
    }

    TimeLeft -= time::delta();
    const int second = static_cast<int>(std::floor(TimeLeft));
    // Many updates fall within the same second, and `ValX` lets only the first of them light a
    // segment. From 60 seconds the first lights at 55 and the twelfth at 0, when `ValX` is still
    // 5.
    if (second % kSecondsPerSegment == 0 && second != ValX) {
        fillNextSegment(prgsFillImgs);
        ValX = second;
    }
}

void NotesScript::onPointerDown() {
    if (DataManager::instance->checkBackTouch() || isTouchDisabled) return;
    notesEffect();
    HintHelperCS::instance->hideHandHint();
}

void NotesScript::notesEffect() {
    isTouchDisabled = true;
    // On its way to the jar it must not take the taps meant for the notes behind it.
    object().get<Collider>()->setEnabled(false);
    object().order = NotesManagerScript::kCollectedOrder;
    awardCoins(2);
    AppriciationPopup();
    ParticleHelperCS::instance->showEventParticle(NotesManagerScript::kInJar);

    SoundHelperCS& sound = *SoundHelperCS::instance;
    if (random::oneIn(4)) sound.playAppreciationSounds();
    sound.playParticleSounds();
    sound.playTapSounds();

    NotesManagerScript& game = *NotesManagerScript::Instance;
    // The spot must be set before the call, which puts it back in the pool. The call also raises
    // `DoneNotes`, so the first note reads 1 below and goes to entry 1.
    game.whichNotesTap = notesPosNo;
    game.generateNewNotes();
    log::info("DoneNotesNo{}", game.DoneNotes);
    if (game.DoneNotes <= kNotesKeptInJar) {
        log::info("Show in jar");
        jumpTo(game.posJarNotes[game.DoneNotes]->position());
    } else {
        log::info("delete in jar");
        // Once the places are used up, the note is destroyed on landing, so the jar holds no more
        // than it has room for.
        jumpTo(NotesManagerScript::kInJar).onComplete(action([this] { destroy(object()); }));
    }
}

Tween NotesScript::jumpTo(Vec2 place) {
    return tween::sequence(object())
        .append(tween::jump(object(), place, 2, 1, 0.5f))
        .join(tween::scale(object(), 0.5f, 0.5f));
}

}  // namespace chimewood
