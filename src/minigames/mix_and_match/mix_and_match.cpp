/*
 * Spins the picture strips for two seconds, stops them on a drawn mix, and lets the arrows turn
 * each strip until three show the same picture. cnt holds what each strip has settled on; the spin
 * changes only what is seen, so the answer is judged by cnt alone.
 */
#include "minigames/mix_and_match/mix_and_match.h"

namespace chimewood {

void mixMatchScript::onStart() {
    maxNum = Line3Sprt.count();
    GenerateRandomList();
    SoundHelperCS::instance->playSound(spinSound);
    spin_ = run(spin());
    callAfter("showParts", 2, &mixMatchScript::showParts);
}

void mixMatchScript::GenerateRandomList() {
    finishedList = drawLots(maxNum, uniqueNumbers);
}

Routine mixMatchScript::spin() {
    // Ten shuffles of 0.2 seconds fill the two seconds until showParts.
    for (int i = 0; i < 10; ++i) {
        shuffleParts();
        co_await seconds(0.2f);
    }
}

void mixMatchScript::shuffleParts() {
    log::info("Shuffles");
    for (int strip = 0; strip < sprenderLines.count(); ++strip) show(strip, random::integer(0, maxNum));
}

void mixMatchScript::showParts() {
    log::info("showParts");
    // Stopped first, or a late shuffle could cover the pictures set below while cnt kept the drawn
    // ones.
    spin_.stop();
    for (int strip = 0; strip < sprenderLines.count(); ++strip) {
        cnt[strip] = finishedList[strip];
        show(strip, cnt[strip]);
    }
}

void mixMatchScript::turnStrip(int strip, int step) {
    SoundHelperCS::instance->playTapSounds();
    // Adding maxNum keeps a step back from going negative: with five pictures, 0 - 1 + 5 gives 4,
    // and 4 + 1 + 5 wraps to 0.
    cnt[strip] = (cnt[strip] + step + maxNum) % maxNum;
    show(strip, cnt[strip]);
    checkAllCmp();
}

void mixMatchScript::show(int strip, int picture) {
    SpriteRenderer& line = sprenderLines[strip];
    line.sprite = Line3Sprt[picture];
    // It swings round to the front, like the side of a box.
    line.object().turn = 60;
    tween::turn(line.object(), 0, 0.16f);
}

void mixMatchScript::checkAllCmp() {
    if (cnt[0] != cnt[1] || cnt[1] != cnt[2]) {
        AppriciationPopup();
        return;
    }
    log::info("All DONE");
    SoundHelperCS::instance->playAppreciationSounds();
    SoundHelperCS::instance->playParticleSounds();
    ParticleHelperCS::instance->showFullScreenParticle();
    callAfter("replaceScene", 2, &mixMatchScript::replaceScene);
    // With the arrows gone, the solved picture cannot be turned away, or solved again, in the two
    // seconds before the scene is replaced. Empty entries are skipped.
    for (const Ref<Button>& arrow : btnNxtPrev) {
        if (arrow) arrow->object().setActive(false);
    }
    onSolved();
}

void mixMatchScript::replaceScene() {
    if (countTurn(3)) {
        celebrateAndReplay();
    } else {
        scenes::load("MixAndMatch");
    }
}

}  // namespace chimewood
