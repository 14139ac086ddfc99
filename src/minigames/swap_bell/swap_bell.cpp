/*
 * Plays one turn of the bell game as a chain in which each step starts the next. onStart picks the
 * thing and lets the bells peek, swapAction shuffles them, and the bell that stops last opens the
 * game to taps. A tap goes through BellControllerScript to showHiddenObj, whose closing animation
 * asks for praise and leads to redirToSelf. randomObjectShowNo names a bell, not a place, so it
 * stays right through the shuffle.
 */
#include "minigames/swap_bell/swap_bell.h"

namespace chimewood {
namespace {

struct Move {
    Vec2 to;
    float seconds = 0.4f;
};

struct Pattern {
    List<List<Move>> movesOfBell;
    /// The bell that comes to rest after the others.
    int last;
};

Pattern pattern(const SwapBellScript& game) {
    const Vec2 b0 = game.bellsPosition[0], b1 = game.bellsPosition[1], b2 = game.bellsPosition[2];
    const Vec2 t0 = game.topBellsMovePos[0], t1 = game.topBellsMovePos[1];
    const Vec2 d0 = game.bottomBellsMovePos[0], d1 = game.bottomBellsMovePos[1];
    constexpr float kDash = 0.8f / 3;
    // clang-format off
    switch (game.actionNo) {
        case 3: return {{{{d0}, {b1, kDash}, {{t1.x, b1.y}}, {b2, kDash}, {d1}, {b1}},
                         {{d1}, {d0}, {b0, 0.8f}},
                         {{t1}, {b1}, {d1}, {b2}}}, 0};
        case 4: return {{{{t0}, {b1}, {d1}, {b2}},
                         {{b2}, {d1}, {d0}, {b1}},
                         {{d1}, {d0}, {b1}, {t0}, {b0}}}, 2};
        default: return {{{{t0}, {b1}, {d1}, {b2}, {d0}, {b1}},
                          {{b2}, {d1}, {d0}, {b0}, {t0}, {b1}, {d1}, {b2}},
                          {{t1}, {b0}, {d1}, {d0}, {b0}}}, 1};
    }
    // clang-format on
}

Tween moveToHeight(Object& bell, float y, float seconds) {
    // The x is read when the tween is built, so build it while the bell stands still.
    return tween::move(bell, {bell.position().x, y}, seconds);
}

/// Up for a second, and down again.
Tween peekUnder(Object& bell) {
    return tween::sequence(bell)
        .append(moveToHeight(bell, SwapBellScript::kLiftedY, 0.5f))
        .wait(1)
        .append(moveToHeight(bell, SwapBellScript::kDownY, 0.5f));
}

}  // namespace

void SwapBellScript::onStart() {
    DataManager::instance->enableTouch();
    isTouchDisabled = true;
    randomObjectShowNo = random::integer(0, 2);
    for (int i = 0; i < hiddenObjects.count(); ++i) hiddenObjects[i]->setActive(i == randomObjectShowNo);
    hiddenObjects[randomObjectShowNo]->get<SpriteRenderer>()->sprite = sprtObj[random::integer(0, kPictures)];

    SoundHelperCS::instance->playSound(clipBell);
    for (Object& bell : bells) peekUnder(bell);
    // The peek lasts 0.5 + 1 + 0.5 = 2 seconds, so the shuffle begins when the bells are down
    // again.
    callAfter("swapAction", 2, &SwapBellScript::swapAction);
    swayTrees();
}

void SwapBellScript::swayTrees() {
    float lean = 5;
    for (Object& tree : treeObjects) {
        tween::sequence(tree)
            .append(tween::rotate(tree, lean, 1.5f))
            .append(tween::rotate(tree, -lean, 1.5f))
            .loops(kForever, Loop::Yoyo);
        lean = -lean;
    }
}

void SwapBellScript::swapAction() {
    // Left active, the thing would be laid bare as soon as its bell moved away.
    hiddenObjects[randomObjectShowNo]->setActive(false);
    actionNo = random::integer(3, 6);
    const Pattern shuffle = pattern(*this);
    for (int i = 0; i < bells.count(); ++i) {
        const Tween way = tween::sequence(bells[i]);
        for (const Move& move : shuffle.movesOfBell[i]) way.append(tween::move(bells[i], move.to, move.seconds));
        if (i == shuffle.last) way.onComplete(action(&SwapBellScript::enableTouch));
    }
}

void SwapBellScript::enableTouch() {
    isTouchDisabled = false;
    Object& thing = hiddenObjects[randomObjectShowNo];
    // The thing follows its bell: in pattern 4 bell 0 ends at the right-hand rest point, so thing
    // 0 moves there too.
    thing.setPosition({bells[randomObjectShowNo]->position().x, kHiddenY});
    thing.setActive(true);
    showHint();
}

void SwapBellScript::showHint() {
    // Reading the flag also clears it, so one request shows one hint.
    if (!std::exchange(DataManager::instance->isHintShow, false)) return;
    HintHelperCS::instance->showPressHandHint(bellsPosition[0]);
}

void SwapBellScript::showHiddenObj() {
    UiManager::instance->hideAllUIBtns();
    DataManager::instance->disableTouch();
    const bool found = tapObjNo == randomObjectShowNo;
    SoundHelperCS::instance->playSound(found ? clipBellRight : clipBellWrong);
    Object& bell = bells[tapObjNo];
    (found ? ring(bell) : peekUnder(bell)).onComplete(action(&SwapBellScript::AppriciationPopup));
    if (!found) return;

    awardCoins(10);
    ParticleHelperCS::instance->showEventParticle(hiddenObjects[randomObjectShowNo]->position());
    SoundHelperCS::instance->playParticleSounds();
    SoundHelperCS::instance->playAppreciationSounds();
}

Tween SwapBellScript::ring(Object& bell) {
    log::info("Play animation");
    // The idle state would go on rocking the bell while it rings.
    bell.get<Animator>()->setEnabled(false);
    const Tween ringing = tween::sequence(bell).append(moveToHeight(bell, kLiftedY, 0.2f));
    for (const Sprite& frame : sprtAnimBell) {
        // The call runs after this loop has ended, so the frame is captured by value.
        ringing.wait(0.3f).call({bell, [&bell, frame] { bell.get<SpriteRenderer>()->sprite = frame; }});
    }
    return ringing.wait(0.5f).append(moveToHeight(bell, kDownY, 0.5f));
}

void SwapBellScript::redirToSelf() {
    countTurn(5) ? celebrateAndReplay() : scenes::load("SwapBell");
}

void BellControllerScript::onPointerDown() {
    SwapBellScript& game = SwapBellScript::Instance;
    if (DataManager::instance->checkBackTouch()) return;
    if (game.isTouchDisabled) return log::info("Returned Down");
    HintHelperCS::instance->hideHandHint();
    game.tapObjNo = bellIndex;
    game.showHiddenObj();
    log::info("{}", bellIndex == game.randomObjectShowNo ? "Correct one" : "InCorrect");
}

}  // namespace chimewood
