/*
 * Keeps a tune as two lists, sounds and icons, which grow and shrink together so that one index
 * serves both. Playback is a chain of delayed calls: PlayPause starts it, PlaySound plays a step
 * and books its own next call, and a pause cancels what is booked. The fields must be filled in
 * before onStart, which already uses the tabs, the palettes and the play button.
 */
#include "minigames/note_composer/note_composer.h"

namespace chimewood {
namespace {

constexpr float kDip = 0.9f;
constexpr Vec2 kIconBox{0.9f, 0.9f};
constexpr Vec2 kParked{-50, -50};
constexpr int kLastHint = MusicalNotesCS::kHintPoints.size();

// The targets are absolute, so the pulse ends at the wanted scale whatever scale it starts from,
// even zero.
Tween pulse(Object& object, float scale) {
    return tween::sequence(object)
        .append(tween::scale(object, kDip * scale, 0.25f))
        .append(tween::scale(object, scale, 0.25f));
}

}  // namespace

void MusicalNotesCS::onStart() {
    ChangeType(kNotes);
    // Playing is false until now, so this switches playback on.
    PlayPause();
    ShowHint();
    DataManager::instance->enableTouch();
    setRemoveButtonPosition();
}

void MusicalNotesCS::playScaleAction(Object& t) {
    log::info("Scale  {}", t.name);
    tween = pulse(t, 1);
}

void MusicalNotesCS::ChangeType(int index) {
    CurrentType = index;
    // A pulse still running on a tab would write over the scales set below.
    tween.kill();
    for (SpriteRenderer& selector : {sRAnimal, sRNotes}) {
        selector.object().scale = uniform(1);
        selector.color = kWhite;
    }
    if (index != kNotes && index != kAnimals) return;

    const bool notes = index == kNotes;
    NotesBtns[0]->object().parent()->setActive(notes);
    AnimalBtns[0]->object().parent()->setActive(!notes);
    AuddioBtnAnimate->play(AnimationName[notes ? 1 : 0]);
    playScaleAction((notes ? sRNotes : sRAnimal)->object());
    (notes ? sRAnimal : sRNotes)->object().scale = uniform(kDip);
}

void MusicalNotesCS::addSound(int index) {
    if (NotesList.count() >= maxCount) return;
    if (hintIndex < kLastHint) ShowHint();

    const bool notes = CurrentType == kNotes;
    const Clip& sound = (notes ? NotesSound : AnimalSound)[index - 1];
    SoundHelperCS::instance->playSound(sound);
    AudioList.push_back(sound);

    // The count is read before the icon joins the list, so it gives the first free place: with
    // four steps, positions[4].
    Object& icon = instantiate(NotesFab, positions[NotesList.count()]);
    icon.get<NotesFabCS>()->setSprite(CurrentType, (notes ? notesSprite : AnimalSprites)[index - 1]);
    NotesList.emplace_back(icon);
    setRemoveButtonPosition();
}

void MusicalNotesCS::PlayPause() {
    Playing = !Playing;
    SoundHelperCS::instance->playTapSounds();
    playScaleAction(sRPlay->object());
    sRPlay->sprite = BtnList[Playing ? 1 : 0];
    if (Playing) {
        callAfter("PlaySound", 0.1f, &MusicalNotesCS::PlaySound);
    } else {
        cancelCalls();
    }
}

void MusicalNotesCS::PlaySound() {
    if (hintIndex == kLastHint) ShowHint();
    if (!AudioList.empty()) {
        // Wrapping waits until the next step is due, so a step added just after the last one has
        // sounded is still played before the tune starts again. It also catches an index left too
        // high by removals.
        if (CurrentPlayIndex >= AudioList.count()) CurrentPlayIndex = 0;
        SoundHelperCS::instance->playSound(AudioList[CurrentPlayIndex]);
        NotesList[CurrentPlayIndex++]->get<NotesFabCS>()->playScaleAction();
    }
    // Booked even for an empty tune, so that the first step added is picked up within a second.
    callAfter("PlaySound", 1, &MusicalNotesCS::PlaySound);
}

void MusicalNotesCS::RemoveLastSound() {
    SoundHelperCS::instance->playTapSounds();
    if (NotesList.empty()) return;
    AudioList.pop_back();
    destroy(NotesList.back());
    NotesList.pop_back();
    setRemoveButtonPosition();
}

void MusicalNotesCS::ResetSoundList() {
    SoundHelperCS::instance->playTapSounds();
    playScaleAction(sRReset->object());
    for (const Ref<Object>& icon : NotesList) destroy(icon);
    CurrentPlayIndex = 0;
    AudioList.clear();
    NotesList.clear();
    setRemoveButtonPosition();
}

void MusicalNotesCS::setRemoveButtonPosition() {
    RemoveBtn->setPosition(NotesList.empty() ? kParked : NotesList.back()->position() + Vec2{0.5f, 0});
}

// The hand shows point 0 at the start, then points 1 and 2 as the first two steps are added. With
// hintIndex at 3, the next PlaySound hides it for good.
void MusicalNotesCS::ShowHint() {
    if (!hintShow) return;
    if (hintIndex < kLastHint) {
        HintHelperCS::instance->showPressHandHint(kHintPoints.at(hintIndex));
    } else {
        HintHelperCS::instance->hideHandHint();
        hintShow = false;
    }
    ++hintIndex;
}

void NotesFabCS::setSprite(int /*type*/, Sprite sp2) {
    sR->sprite = std::move(sp2);
    object().scale = {};
    playScaleAction();
}

void NotesFabCS::playScaleAction() {
    pulse(object(), MathHelperCS::getScaleFactor(kIconBox, sR->sprite->size).x);
}

}  // namespace chimewood
