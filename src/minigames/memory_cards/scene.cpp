/*
 * Sets up the market stall, fourteen face-down cards, the flash-mode button and the hidden flash
 * card, and hands them to CardManager. The manager finds voices and frames by the fruit's name, so
 * pictures, clips and frames are all loaded under names that end in the fruit.
 */
#include "minigames/memory_cards/memory_cards.h"

namespace chimewood {
namespace {

// content/minigames/memory_cards/fruit.recipe.lua makes the picture, the frames and the voice of each.
constexpr std::array kFruit{"apple", "banana", "cherries", "coconut",   "grapes",     "kiwi",
                            "lemon", "orange", "pear",     "pineapple", "strawberry", "watermelon"};
// Two rows of seven. The fourteen cards must equal twice the pairs that CardManager draws, as it
// gives entry i to card i.
constexpr int kColumns = 7;

class PopsInWhenShown : public Component {
    // Runs each time the flash card's canvas is switched on, so showing a pair needs no call to
    // start the effect.
    void onEnable() override { kit::popIn(object()); }
};

Object& addCard(Object& root, int index) {
    Object& object = root.addChild("Card", kit::gridCell(index, kColumns, {1.72f, 2.28f}, {0, 1.27f}));
    // Each card is dealt from the top of the pile. Its own pictures take the four orders from here up.
    object.order = -4 * index;
    object.add<BoxCollider>(Vec2{1.58f, 2});
    auto& card = object.add<CardCS>();
    card.sRObject = kit::picture(object, Sprite(), {0, 0.03f}, uniform(1.26f));
    card.sRCard = kit::picture(object, "market/cover");
    card.sRCard->object().order = 1;
    card.sRCardBack = kit::picture(object, "market/plate");
    card.sRCardBack->object().order = 2;
    // Cards start face down, with the cover hiding the picture. CardCS swaps cover and plate from
    // then on.
    card.sRCardBack->setEnabled(false);
    // These two are seen from behind, when the card has turned.
    card.sRObject->flipX = card.sRCardBack->flipX = true;
    return object;
}

void addFlashCard(Object& root, CardManager& game) {
    Object& canvas = root.addChild("Flash card");
    // Under the bar, whose buttons stay within reach.
    canvas.layer = Layer::Ui;
    canvas.order = -1;
    canvas.setActive(false);
    canvas.add<Fill>(kWidestView.size()).color = kit::kInk.withAlpha(0.45f);

    Object& card = kit::picture(canvas, "market/flash_card", {0, -0.05f}).object();
    // On the card and not on the canvas, so the dimmed background is there at once and only the
    // card pops in.
    card.add<PopsInWhenShown>();
    game.cardCanvas = canvas;
    game.fruitImg = kit::picture(card, Sprite(), {0, 0.55f});
    game.textObjName = kit::label(card, "", {0, -1.88f}, 0.66f, 3.7f);
}

void addStall(Object& root) {
    Object& stall = kit::backdrop(root, "market/backdrop", kit::Ambience::None);
    kit::sway(kit::picture(stall, "market/sign", {0, 3.72f}).object(), 2.5f, 3.4f);
    kit::sway(kit::picture(stall, "market/cat", {0, -2.95f}).object(), 4, 2.8f);
    kit::bob(kit::picture(stall, "scenery/butterfly", {6.35f, -1.7f}, uniform(0.55f)).object(), 0.2f);
    kit::bob(kit::picture(stall, "market/bee", {-6.4f, 0.4f}).object(), 0.25f, 1.9f);
}

void buildContent(Object& root) {
    addStall(root);

    auto& game = root.add<CardManager>();
    for (const char* fruit : kFruit) {
        game.cardSprites.push_back(sprite(fmt::format("market/{}", fruit)));
        game.fruitsSnd.push_back(clip(fmt::format("market/{}", fruit)));
        // The frames play in the order they are added here: wink, then cheer.
        for (const char* pose : {"wink", "cheer"}) {
            game.fruitanimSprites.push_back(sprite(fmt::format("market/{}/{}", pose, fruit)));
        }
    }
    game.cardFlip = clip("market/flip");
    game.HintSound = clip("market/start");
    // The cards are added by rising index, which ties their place in the list to their draw order:
    // the first to be dealt lies on top.
    for (int i = 0; i < 2 * kColumns; ++i) game.cardGObj.emplace_back(addCard(root, i));

    game.buttonOnSprite = sprite("market/flash_on");
    game.buttonOffSprite = sprite("market/flash_off");
    game.btnFlash = kit::pictureButton(root, "Flash", game.buttonOnSprite, {-2.95f, 3.17f}, {},
                                       {*SoundHelperCS::instance, &SoundHelperCS::playTapSounds});
    game.btnFlash->object().layer = Layer::Ui;
    // Shares the back button's anchor, so the two keep their distance when the view changes width.
    game.btnFlash->object().anchor = kBackInCorner.anchor;
    addFlashCard(root, game);
}

}  // namespace

void buildMemoryCards(Object& root) {
    buildActivity(root, buildContent);
}

}  // namespace chimewood
