#pragma once

#include "minigames/animals/big_animal.h"
#include "shell/shell.h"

namespace chimewood {

/// What the two animal games share: three homes with their animals, and tiles that make way for a big animal after each
/// right answer. A home's number, its category, is 0 for the farm, 1 for the sea and 2 for the wild.
class AnimalGame : public Component {
public:
    static constexpr int kHomes = 3;

    List<Ref<Object>> BG;
    /// An animal has the same index in the three lists of its home.
    List<Sprite> FarmAnimals, WaterAnimals, WildAnimals;
    List<Clip> FarmAnimalsSounds, WaterAnimalsSounds, WildAnimalsSounds;
    List<Clip> FarmAnimalsName, WaterAnimalsName, WildAnimalsName;
    /// The home that is shown, and its animal of the latest right answer.
    int selectAnimalType = 0;
    int selectedAnimal = 0;
    /// The pictures that this turn deals from, and its three animals.
    List<Sprite> AnimalsSP;
    List<int> AnimalIndex;
    /// Holds the tiles.
    Ref<Object> MainTile;
    Ref<Object> AnimalAnimate;
    /// Right answers in this turn.
    int TotalCheckCount = 0;

    /// Adds the homes, the big animal and an empty `MainTile` to the game's object, and fills the animal lists.
    void buildStage();

protected:
    struct Residents {
        List<Sprite>& pictures;
        List<Clip>& cries;
        List<Clip>& names;
    };

    explicit AnimalGame(int answersPerTurn) : answersPerTurn_(answersPerTurn) {}

    Residents residents(int home);

    /// Shows a random home, and forgets the last turn.
    void beginTurn();
    /// Grows the tiles. Touches are taken, and the hint is shown if one is due, when they are at full size.
    void presentTiles();
    /// Speaks the name of one of the home's animals, and sets the big animal going as that one.
    void introduce(int index);
    /// Counts a right answer and clears the stage for the big animal. True if it is the last of the turn.
    bool countAnswer();

    /// The tiles leave, and the big animal appears.
    virtual void MoveOut();
    /// The tiles come back.
    virtual void MoveIn();
    /// The turn is over.
    virtual void ReloadObjects();
    virtual void showHint() = 0;

private:
    int answersPerTurn_;
};

}  // namespace chimewood
