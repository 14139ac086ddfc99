#pragma once

#include "shell/shell.h"

namespace chimewood {

/// Seven pictures lie twice on fourteen cards. The child turns two at a time until every pair is found.
class CardManager : public Component, public AsksForPraise {
public:
    static inline Ref<CardManager> Instance;

    /// The pool of pictures. A picture's name, less any digits, finds its voice and its frames.
    List<Sprite> cardSprites;
    List<Ref<Object>> cardGObj;
    List<Vec2> cardPos;
    Ref<Object> Selected1;
    Ref<Object> Selected2;
    /// Closed during the deal, and while a card turns or a pair is judged.
    bool EnableTouch = false;
    /// Entry i is on card i.
    List<Sprite> selectedSprites;
    /// Pairs found.
    int count = 0;
    Clip cardFlip;
    List<Clip> fruitsSnd;
    List<Sprite> fruitanimSprites;

    bool hintShow = true;
    int hintIndex = 0;
    /// The cards of the pair that the hand shows.
    int hintObj1 = 0;
    int hintObj2 = 0;
    Clip HintSound;

    /// Switches flash mode, in which each pair is named on a big card.
    Ref<Button> btnFlash;
    Sprite buttonOnSprite;
    Sprite buttonOffSprite;
    bool isOn = true;
    Ref<SpriteRenderer> buttonImage;
    Ref<Object> cardCanvas;
    Ref<Text> textObjName;
    Ref<SpriteRenderer> fruitImg;

    /// Takes a card that has been looked at: the first is kept, and the second is judged against it.
    void ManageObjects(Object& card);
    /// Moves the hand on by a step: to the first card, to its twin, away.
    void ShowHint();

private:
    void onWake() override { Instance = this; }
    void onStart() override;

    void GenerateLevel();
    Routine AnimateCards();
    void turnAllCards(float degrees);
    void takePair(const Sprite& picture);
    void showFlashCard(const Sprite& picture);
    void hideFlashCard() { cardCanvas->setActive(false); }
    void AnimateFruitImage(const Sprite& picture);
    Routine EnableTouchFunc(bool status, float delayTime);
    void ToggleState();
    void showMode() { buttonImage->sprite = isOn ? buttonOnSprite : buttonOffSprite; }
};

/// One card. It changes face in the middle of its turn.
class CardCS : public Component {
public:
    /// Face up, or on its way there.
    bool flipped = false;
    /// The picture, the cover that hides it, and the plate that it lies on when it is face up.
    Ref<SpriteRenderer> sRObject;
    Ref<SpriteRenderer> sRCard;
    Ref<SpriteRenderer> sRCardBack;

    void flipCard(bool open);

private:
    void onUpdate() override;
    void onPointerDown() override;

    void CheckCard();
};

void buildMemoryCards(Object& root);

}  // namespace chimewood
