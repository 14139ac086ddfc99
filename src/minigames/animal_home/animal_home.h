#pragma once

#include "minigames/animals/animal_game.h"

namespace chimewood {

/// One of the three answers.
class FindAnimalHomeScript : public Component {
public:
    /// Where the current press began.
    static inline Ref<FindAnimalHomeScript> selectedTile;

    /// The animal's index among those of its home, and that home.
    int ObjType = 0;
    int catType = 0;
    Ref<SpriteRenderer> sRAnimalImage;
    bool tileTouch = true;

    void setSprite(Sprite picture);

private:
    void onPointerDown() override;
    void onPointerUp() override { selectedTile = nullptr; }

    void answerRight();
    void answerWrong();
};

/// A home is shown with an animal from each of the three, and the child taps the one that lives there. Every turn is a
/// new load of the scene.
class AnimalIdentitfyScript : public AnimalGame {
public:
    static inline Ref<AnimalIdentitfyScript> instance;

    List<Ref<FindAnimalHomeScript>> TileUp;
    /// The home of each animal of `AnimalIndex`.
    List<int> AnimalCatNo;

    AnimalIdentitfyScript() : AnimalGame(1) {}

    /// A `catNo` that is no home does nothing.
    void PlayAnimalSound(int index, int catNo);
    void AllTileAnim() { countAnswer(); }

private:
    void onWake() override { instance = this; }
    void onStart() override { ShowMatchObject(); }

    /// Orders the tiles, and nothing else. It lasts for the run.
    static Random& rng();
    static void ShuffleList(List<int>& list);

    void ShowMatchObject();
    void drawAnimal(int home);
    void showHint() override;
    void MoveIn() override;
    void ReloadObjects() override;
    void ReloadSelf() { scenes::load(scenes::activeName()); }
};

void buildAnimalHome(Object& root);

}  // namespace chimewood
