/*
 * Deals the cards, turns them and judges each two that are picked. EnableTouch is the gate for the
 * whole table: a press shuts it, CheckCard hands the card over a second later, and ManageObjects
 * reopens it at once for a first card or after a delay for a second. That delayed reopening also
 * ends the game once the last pair is counted.
 */
#include "minigames/memory_cards/memory_cards.h"

#include <cctype>

namespace chimewood {
namespace {

constexpr int kPairs = 7;
constexpr float kFaceUp = 180;
constexpr float kDealSeconds = 0.75f;
constexpr float kFlipSeconds = 1;
constexpr float kFlashSeconds = 3;

std::string RemoveDigits(std::string name) {
    std::erase_if(name, [](unsigned char letter) { return std::isdigit(letter); });
    return name;
}

std::string inCapitals(std::string name) {
    for (char& letter : name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return name;
}

/// The word on a picture's flash card.
std::string wordFor(const Sprite& picture) {
    return inCapitals(RemoveDigits(picture.shortName()));
}

// Only the picture's name loses its digits. A picture called "apple2" finds a clip called "apple",
// but not one called "apple2".
template <class T>
bool belongsTo(const Asset<T>& asset, const Sprite& picture) {
    return inCapitals(asset.shortName()) == wordFor(picture);
}

Sprite& pictureOn(const Object& card) {
    return card.get<CardCS>()->sRObject->sprite;
}

}  // namespace

void CardManager::onStart() {
    buttonImage = kit::face(btnFlash);
    showMode();
    btnFlash->onClick.add(action(&CardManager::ToggleState));
    // The laid-out places are noted before the first deal, which moves the cards and shuffles this
    // list.
    for (const Object& card : cardGObj) cardPos.push_back(card.position());
    SoundHelperCS::instance->playSound(HintSound);
    GenerateLevel();
}

void CardManager::GenerateLevel() {
    count = 0;
    // Drawing from a copy and taking each picture out gives seven different ones and leaves
    // cardSprites whole. The pool must hold at least seven.
    List<Sprite> pool = cardSprites;
    selectedSprites.clear();
    while (selectedSprites.count() < kPairs) selectedSprites.push_back(pool.takeAt(random::index(pool)));
    // Appends the first seven again, which makes the fourteen entries for the fourteen cards.
    for (int i = 0; i < kPairs; ++i) selectedSprites.push_back(selectedSprites[i]);
    MathHelperCS::Shuffle(selectedSprites);

    for (int i = 0; i < cardGObj.count(); ++i) {
        log::info("selectedSprites {}is{}", i, selectedSprites[i].shortName());
        Object& card = cardGObj[i];
        card.scale = uniform(1);
        card.turn = 0;
        pictureOn(card) = selectedSprites[i];
    }
    run(AnimateCards());
}

Routine CardManager::AnimateCards() {
    // The turn takes 0.75 of the second, so the pictures lie fully open for about a quarter of a
    // second.
    turnAllCards(kFaceUp);
    co_await seconds(1);
    turnAllCards(0);
    co_await seconds(0.5f);

    SoundHelperCS::instance->playToolBackToPlaceSounds();
    for (Object& card : cardGObj) tween::move(card, {}, kDealSeconds);
    co_await seconds(0.5f);

    // Only the places are mixed, so entry i of selectedSprites is still on card i, while what was
    // seen before the deal no longer tells where a picture lies.
    MathHelperCS::Shuffle(cardPos);
    for (int i = 0; i < cardGObj.count(); ++i) {
        if (i > 0) co_await seconds(kDealSeconds);
        tween::move(cardGObj[i], cardPos[i], kDealSeconds);
        SoundHelperCS::instance->playToolBackToPlaceSounds();
    }
    co_await seconds(1);

    EnableTouch = true;
    hintObj1 = 0;
    // Ends by index 13 at the latest, because each picture is in the list twice.
    hintObj2 = 1;
    while (selectedSprites[hintObj2] != selectedSprites[hintObj1]) ++hintObj2;
    ShowHint();
}

void CardManager::turnAllCards(float degrees) {
    SoundHelperCS::instance->playSound(cardFlip);
    for (Object& card : cardGObj) tween::turn(card, degrees, kDealSeconds).ease(Ease::Linear);
}

void CardManager::ShowHint() {
    // Called once after the deal and again for each card looked at. hintIndex 0 shows the first
    // card, 1 its twin, and 2 hides the hand and clears hintShow, after which calls do nothing.
    if (!hintShow) return;
    hintShow = hintIndex < 2;
    if (hintShow) {
        HintHelperCS::instance->showPressHandHint(cardGObj[hintIndex == 0 ? hintObj1 : hintObj2]->position());
    } else {
        HintHelperCS::instance->hideHandHint();
    }
    ++hintIndex;
}

void CardManager::ManageObjects(Object& card) {
    // Opens touch for the second pick when this is the first card, and keeps it shut when this is
    // the second.
    EnableTouch = !Selected1;
    if (!Selected1) {
        Selected1 = card;
        return;
    }
    Selected2 = card;
    // Both turn back whatever the verdict. The pictures can still be compared, since turning does
    // not change the sprite.
    for (const Ref<Object>& turned : {Selected1, Selected2}) turned->get<CardCS>()->flipCard(false);
    if (pictureOn(Selected1) == pictureOn(Selected2)) {
        takePair(pictureOn(card));
    } else {
        run(EnableTouchFunc(true, kFlipSeconds));
    }
    // Left until now because takePair still reads both.
    Selected1 = Selected2 = nullptr;
}

void CardManager::takePair(const Sprite& picture) {
    for (Object& card : {Selected1, Selected2}) {
        AnimHelperCS::scaleAnim(card, {}, kFlipSeconds);
        ParticleHelperCS::instance->showEventParticle(card.position());
    }
    SoundHelperCS::instance->playParticleSounds();
    if (isOn) {
        showFlashCard(picture);
        run(EnableTouchFunc(true, kFlashSeconds));
        callAfter("AppriciationPopup", kFlashSeconds, AppriciationPopup);
    } else {
        log::info("Matched");
        SoundHelperCS::instance->playAppreciationSounds();
        run(EnableTouchFunc(true, kFlipSeconds));
        AppriciationPopup();
    }
    // May come after the routines are started, because EnableTouchFunc waits before it reads
    // count. The seventh pair is counted by then.
    ++count;
}

void CardManager::showFlashCard(const Sprite& picture) {
    const auto voice = std::ranges::find_if(fruitsSnd, [&](const Clip& each) { return belongsTo(each, picture); });
    // A picture without a voice still gets its card, only silently.
    if (voice != fruitsSnd.end()) SoundHelperCS::instance->playSound(*voice);
    cardCanvas->setActive(true);
    textObjName->text = wordFor(picture);
    fruitImg->sprite = picture;
    AnimateFruitImage(picture);
    callAfter("hideFlashCard", kFlashSeconds, &CardManager::hideFlashCard);
}

void CardManager::AnimateFruitImage(const Sprite& picture) {
    List<Sprite> frames;
    for (const Sprite& frame : fruitanimSprites) {
        if (!belongsTo(frame, picture)) continue;
        log::info("Added");
        frames.push_back(frame);
    }
    // The plain picture comes last, so each round ends on it, and there is something to show even
    // when no frame matches.
    frames.push_back(picture);
    log::info("Animmmm");
    kit::showInTurn(fruitImg, frames, 0.4f).loops(4);
}

Routine CardManager::EnableTouchFunc(bool status, float delayTime) {
    co_await seconds(delayTime);
    EnableTouch = status;
    if (count != kPairs) co_return;
    SoundHelperCS::instance->playParticleSounds();
    ParticleHelperCS::instance->showFullScreenParticle();
    DataManager::instance->cntReloadScene = 0;
    finishGame();
}

void CardManager::ToggleState() {
    isOn = !isOn;
    showMode();
}

void CardCS::onUpdate() {
    // The faces change at 90 degrees, when the card is edge-on. The picture then goes from order
    // 0, under the cover at 1, to 3, over the plate at 2.
    const bool faceUp = object().turn >= kFaceUp / 2;
    sRObject->object().order = faceUp ? 3 : 0;
    sRCard->setEnabled(!faceUp);
    sRCardBack->setEnabled(faceUp);
}

void CardCS::onPointerDown() {
    CardManager& game = CardManager::Instance;
    if (DataManager::instance->checkBackTouch() || !game.EnableTouch) return;
    log::info("Touched");
    // Keeps the first card from being picked again as its own partner.
    if (flipped) return;
    game.EnableTouch = false;
    flipCard(true);
    callAfter("CheckCard", kFlipSeconds, &CardCS::CheckCard);
}

void CardCS::flipCard(bool open) {
    flipped = open;
    SoundHelperCS::instance->playSound(CardManager::Instance->cardFlip);
    tween::turn(object(), open ? kFaceUp : 0, kFlipSeconds);
}

void CardCS::CheckCard() {
    CardManager::Instance->ShowHint();
    CardManager::Instance->ManageObjects(object());
}

}  // namespace chimewood
