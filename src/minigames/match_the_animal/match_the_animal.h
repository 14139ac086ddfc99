#pragma once

#include "minigames/animals/animal_game.h"

namespace chimewood {

/// An animal behind a peep-hole. A line is drawn from it, and the match is made as the finger reaches its twin.
class MatchTheAnimalTile : public Component {
public:
    /// Where the current press began.
    static inline Ref<MatchTheAnimalTile> selectedTile;

    /// The animal's index among those of its home.
    int ObjType = 0;
    Ref<SpriteRenderer> sRAnimalImage;
    /// In the tile's own space.
    Ref<Line> Lr;
    Ref<Object> Mask;
    /// False once it is matched.
    bool tileTouch = true;
    /// How the picture and the peep-hole lie until then.
    Vec2 posAnim;
    Vec2 posMask;
    Vec2 scaleMask;

    void setSprite(Sprite sp2) { sRAnimalImage->sprite = std::move(sp2); }
    /// Closes the peep-hole, and opens it on the whole animal.
    void ResetTile();
    void spriteAnim();
    /// Takes back this tile's line and the one being drawn, and closes the peep-hole.
    void ResetLine();

private:
    void onStart() override { ResetLine(); }
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onPointerOver() override;

    void drawLineTo(Vec2 world) { Lr->points = {{}, object().toLocal(world)}; }
};

/// Two rows show the same three animals of one home, and the child joins each to its twin.
class MatchTheAnimalGameManager : public AnimalGame {
public:
    /// The animals of every turn. Each row has a tile for each of them.
    static constexpr int kPairs = 3;
    static inline Ref<MatchTheAnimalGameManager> instance;

    List<Ref<MatchTheAnimalTile>> TileUp;
    List<Ref<MatchTheAnimalTile>> TileBottom;
    /// The cries and names that go with `AnimalsSP`.
    List<Clip> AnimalsSounds;
    List<Clip> AnimalsName;
    Ref<Text> txtObjName;
    Ref<Object> canvasAnimalName;

    MatchTheAnimalGameManager() : AnimalGame(kPairs) {}

    void PlayAnimalSound(int index);
    void AllTileAnim();

private:
    void onWake() override { instance = this; }
    void onStart() override;

    void ShowMatchObject();
    void deal(const List<Ref<MatchTheAnimalTile>>& row);
    void showHint() override;
    void MoveOut() override;
    void playSoundAgain() { SoundHelperCS::instance->playSound(AnimalsSounds[selectedAnimal]); }
    void MoveIn() override;
    void ReloadObjects() override;
};

void buildMatchTheAnimal(Object& root);

}  // namespace chimewood
