/*
 * Plays the celebration as a chain of timed steps, each starting the next from a tween's
 * completion or a delayed call. The title drops in, the character grows, the pieces fly out,
 * everything leaves and the balloon stage is created. There the chain rests until
 * destroyExcellentObj is called, which moves on to the next popup or game and destroys this
 * object. The positions saved in onStart are the targets of the later moves, so they have to be
 * read before anything is displaced.
 */
#include "shell/popups/celebration.h"

#include "core/core.h"
#include "shell/bar/ui_manager.h"
#include "shell/popup_provider.h"

namespace chimewood {
namespace {

constexpr float kAboveScreen = 6.88f;
constexpr float kBelowScreen = -7.87f;
constexpr Vec2 kPiecesOrigin{0, -0.96f};

// Moves and grows the piece together over half a second. The sequence is returned unfinished, so
// that a caller can join a fade or attach what follows.
Tween flyHome(Object& piece, Vec2 home) {
    return tween::sequence(piece)
        .append(tween::move(piece, home, 0.5f).ease(Ease::OutCubic))
        .join(tween::scale(piece, 1, 0.5f).ease(Ease::OutCubic));
}

// With a centre of 200 and a side of 15, the piece turns to 215, then to 185, and the loop runs
// back and forth from there. The random duration and first side keep the pieces out of step.
void rock(Object& piece, float centre) {
    const float duration = random::real(0.5f, 1.5f);
    const float side = random::oneIn(2) ? 15 : -15;
    tween::sequence(piece)
        .append(tween::spin(piece, centre + side, duration).ease(Ease::InOutSine))
        .append(tween::spin(piece, centre - side, duration).ease(Ease::InOutSine))
        .loops(kForever, Loop::Yoyo);
}

}  // namespace

void excellentScript::onStart() {
    DataManager::instance->isBallonPopup = true;
    UiManager::instance->hideNextBtn();
    instance = this;

    excellentSprtPos = excellentSprt->object().position();
    excellentSprt->object().setPosition({excellentSprtPos.x, kAboveScreen});
    // Saves each home before moving the piece, so that index i means the same piece in both lists.
    // Zero scale hides the pieces until they are thrown.
    for (const Ref<SpriteRenderer>& piece : particleSprt) {
        particleSprtPositions.push_back(piece->object().position());
        piece->object().setPosition(kPiecesOrigin);
        piece->object().scale = {};
    }
    callAfter("animateExcellent", 0.5f, &excellentScript::animateExcellent);
}

void excellentScript::animateExcellent() {
    tween::sequence(object())
        .append(tween::move(excellentSprt->object(), excellentSprtPos, 0.6f).ease(Ease::OutBounce))
        .append(tween::scale(charSprt->object(), 1, 0.5f))
        .onComplete(action(&excellentScript::throwPieces));
}

void excellentScript::throwPieces() {
    SoundHelperCS& sound = *SoundHelperCS::instance;
    sound.playAppreciationSounds();
    sound.playSound(sndCheer);
    sound.playSound(sndParticle);

    // Drawn once, so that all the pieces rock about the same angle.
    const float centre = random::real(0, 360);
    for (int i = 0; i < particleSprt.count(); ++i) {
        flyHome(particleSprt[i]->object(), particleSprtPositions[i]).onComplete(action([this, i, centre] {
            rock(particleSprt[i]->object(), centre);
            // Every piece lands, but the exit must be scheduled once, so the first piece does it
            // for all.
            if (i == 0) callAfter("exitEffect", 3.5f, &excellentScript::exitEffect);
        }));
    }
}

// The title waits 0.6 s and falls for 0.6 s, so the pieces start to fade at 1.2 s. A fade lasts up
// to 1.5 s, so the last may still be going when the balloons come at 2.5 s.
void excellentScript::exitEffect() {
    tween::scale(charSprt->object(), {1, 0}, 0.3f).ease(Ease::InQuad);
    tween::move(excellentSprt->object(), {excellentSprtPos.x, kBelowScreen}, 0.6f)
        .delay(0.6f)
        .ease(Ease::InOutQuad)
        .onComplete(action(&excellentScript::fadePieces));
    callAfter("showBallonPop", 2.5f, &excellentScript::showBallonPop);
}

void excellentScript::fadePieces() {
    for (int i = 0; i < particleSprt.count(); ++i) {
        Object& piece = particleSprt[i]->object();
        // The sequence lasts as long as its longer part, so a piece is switched off only once it
        // has faded.
        flyHome(piece, particleSprtPositions[i])
            .join(tween::fade(*particleSprt[i], 0, random::real(0.5f, 1.5f)).ease(Ease::OutCubic))
            .onComplete({piece, &Object::setActive, false});
    }
}

void excellentScript::showBallonPop() {
    // Keeps a second call from creating another balloon stage.
    if (isBallonPop) return;
    DataManager::instance->TouchedEnabled = false;
    isBallonPop = true;
    instantiate(ballonPopObject);
}

void excellentScript::destroyExcellentObj() {
    // The ads are optional here: without them the celebration still goes on to redirectFunc.
    if (GoogleAds::instance) {
        GoogleAds::instance->DestroyRectAd();
        GoogleAds::instance->ShowInterstitialAd();
    }
    callAfter("redirectFunc", 0.3f, &excellentScript::redirectFunc);
}

void excellentScript::redirectFunc() {
    if (isshowCmpPopup) {
        CommonPrefabHandler::instance->loadCompletePopup();
    } else {
        DataManager::instance->isBallonPopup = false;
        DataManager::instance->redirToMiniGamesLevels();
    }
    destroy(object());
}

}  // namespace chimewood
