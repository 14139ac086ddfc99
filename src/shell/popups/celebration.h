#pragma once

#include "engine/engine.h"

namespace chimewood {

/// The celebration of a finished game: a title drops in, a character pops up among flying pieces, they all leave, and
/// the balloons rise. It cannot be skipped.
class excellentScript : public Component {
public:
    /// Set when it starts.
    static inline Ref<excellentScript> instance;

    Ref<SpriteRenderer> excellentSprt;
    Vec2 excellentSprtPos;
    Ref<SpriteRenderer> charSprt;
    /// The pieces. They fly to where the template has put them.
    List<Ref<SpriteRenderer>> particleSprt;
    List<Vec2> particleSprtPositions;
    Clip sndCheer;
    Clip sndParticle;
    Prefab ballonPopObject;
    /// The balloon stage has been created.
    bool isBallonPop = false;
    /// Whether it ends in the level-complete popup, or replays the mini-game.
    bool isshowCmpPopup = false;

    /// Ends the celebration, once all the balloons are gone.
    void destroyExcellentObj();

private:
    void onStart() override;
    void animateExcellent();
    void throwPieces();
    void exitEffect();
    void fadePieces();
    void showBallonPop();
    void redirectFunc();
};

void buildCelebration(Object& root);

}  // namespace chimewood
