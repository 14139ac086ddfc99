#pragma once

#include "minigames/scratch_and_guess/cover.h"
#include "shell/shell.h"

namespace chimewood {

/// A thing lies under a cover. The child rubs the cover away, and then picks the thing from four answers.
class ScratchGuessCS : public Component {
public:
    static inline Ref<ScratchGuessCS> instance;

    Ref<SpriteRenderer> guessObj;
    /// Entry i of each is thing i's: its two pictures, its small one for a button, its name, and the sound that the
    /// name is taken from.
    List<Sprite> listOfGuessSprite;
    List<Sprite> listOfGuessAnimSprite;
    List<Sprite> listOfGuessIcon;
    List<std::string> listOfGuessObjName;
    List<Clip> sndObj;

    List<Ref<Button>> listOfButton;
    List<Ref<Text>> listOfButtonText;
    List<Ref<SpriteRenderer>> listOfButtonIcon;
    Ref<ScratchSpriteCS> scratchSprite;
    Sprite rightSprite;
    Sprite wrongSprite;
    Sprite normalSprite;
    /// The things on the buttons.
    List<int> listOfObj;
    Clip ScrachSound;
    /// The thing asked for, or -1.
    int selectedNum = -1;
    List<Sprite> animationSprites;
    bool revealed = false;

    bool isQuestionOpen() const { return selectedNum >= 0; }
    void generateQuestion();
    void RevealAnswers();
    void selectAnswer(int index);

private:
    void onStart() override;

    void labelButton(int index);
    void acceptAnswer(Button& button);
    void AnimateObj();
    void wrongButtonEffect(Button& button);
};

void buildScratchAndGuess(Object& root);

}  // namespace chimewood
