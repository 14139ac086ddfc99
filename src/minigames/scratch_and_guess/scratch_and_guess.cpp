/*
 * Runs the rounds of the guessing game. `generateQuestion` lays a cover, hides the buttons and
 * draws the things; rubbing leads to `RevealAnswers`, which brings the buttons in; `selectAnswer`
 * then judges a tap. A wrong tap leaves the question open. A right one closes it by setting
 * `selectedNum` to -1, and then either celebrates or asks for praise and queues the next question.
 */
#include "minigames/scratch_and_guess/scratch_and_guess.h"

namespace chimewood {
namespace {

constexpr int kAnswers = 4;
constexpr Vec2 kPictureBox{6, 5};

}  // namespace

void ScratchGuessCS::onStart() {
    instance = this;
    listOfGuessObjName.clear();
    for (const Clip& sound : sndObj) {
        // A name has to sit at the same number as its thing's pictures, so each entry needs a
        // clip: a skipped one would move the later names down by one.
        if (sound) listOfGuessObjName.push_back(sound.shortName());
    }
    generateQuestion();
}

void ScratchGuessCS::generateQuestion() {
    scratchSprite->ResetLines();
    for (const Button& button : listOfButton) button.object().scale = {};

    listOfObj = MathHelperCS::generateRandomIntList(0, listOfGuessObjName.count(), kAnswers, false);
    // Drawn from the things already chosen for the buttons, so the right answer is among them.
    selectedNum = random::pick(listOfObj);
    guessObj->sprite = listOfGuessSprite[selectedNum];
    guessObj->object().scale = MathHelperCS::getScaleFactor(kPictureBox, guessObj->sprite->size);
    animationSprites = {listOfGuessSprite[selectedNum], listOfGuessAnimSprite[selectedNum]};

    for (int i = 0; i < listOfButtonText.count(); ++i) labelButton(i);
    revealed = false;
}

void ScratchGuessCS::labelButton(int index) {
    Text& label = listOfButtonText[index];
    label.text = listOfGuessObjName[listOfObj[index]];
    label.outlineColor = kBlack;
    label.lineHeight = 0.65f;
    listOfButtonIcon[index]->sprite = listOfGuessIcon[listOfObj[index]];
    kit::face(listOfButton[index]).sprite = normalSprite;
}

void ScratchGuessCS::RevealAnswers() {
    // A later call in the same question returns here and does not restart the animation.
    if (std::exchange(revealed, true)) return;
    for (const Button& button : listOfButton) AnimHelperCS::scaleAnim(button.object(), uniform(1), 0.5f);
}

void ScratchGuessCS::selectAnswer(int index) {
    log::info("Taped");
    if (!isQuestionOpen()) {
        log::info("Taped no");
        return;
    }
    log::info("Taped yes");
    if (listOfObj[index] == selectedNum) {
        acceptAnswer(listOfButton[index]);
        return;
    }
    log::info("Taped wrong");
    SoundHelperCS::instance->playWrongSounds();
    wrongButtonEffect(listOfButton[index]);
}

void ScratchGuessCS::acceptAnswer(Button& button) {
    log::info("Right answer");
    kit::face(button).sprite = rightSprite;
    SoundHelperCS::instance->playSound(sndObj[selectedNum]);
    // Closes the question: later taps are refused and no stroke can start until the next one is
    // drawn. It must follow the sound, which uses the old number as its index.
    selectedNum = -1;
    ParticleHelperCS::instance->showFullScreenParticle();
    AnimateObj();

    if (countTurn(5)) {
        celebrateAndReplay();
    } else {
        askForPraise(action([this] { callAfter("generateQuestion", 3, &ScratchGuessCS::generateQuestion); }));
    }
}

void ScratchGuessCS::AnimateObj() {
    log::info("Animation");
    kit::showInTurn(guessObj, animationSprites, 0.4f).loops(3);
}

void ScratchGuessCS::wrongButtonEffect(Button& button) {
    kit::showInTurn(kit::face(button), {wrongSprite, normalSprite}, 0.3f).loops(2);
}

}  // namespace chimewood
