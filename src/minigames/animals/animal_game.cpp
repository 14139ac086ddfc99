/*
 * Keeps the three homes and the clock of a turn. beginTurn and presentTiles open the turn; after a
 * right answer introduce picks the animal whose cry MoveOut plays later, and countAnswer starts
 * the timers. MoveOut itself schedules MoveIn, so an override that leaves out the base version
 * breaks the chain. The timers call virtual methods, which is how a game adds its own steps.
 */
#include "minigames/animals/animal_game.h"

#include "kit/animals.h"

namespace chimewood {

void AnimalGame::buildStage() {
    constexpr std::array<kit::Place, kHomes> kPlaces{kit::Place::Farm, kit::Place::Sea, kit::Place::Jungle};
    for (int home = 0; home < kHomes; ++home) {
        BG.emplace_back(kit::backdrop(object(), kPlaces.at(home)))->setActive(false);
        // Holds references, so the loop below fills the member lists themselves.
        const Residents lists = residents(home);
        for (const kit::Animal& animal : kit::animals(static_cast<kit::Habitat>(home))) {
            lists.pictures.push_back(sprite(animal.picture()));
            lists.cries.push_back(clip(animal.cry()));
            lists.names.push_back(clip(animal.spokenName()));
        }
    }
    MainTile = object().addChild("Tiles");
    MainTile->scale = uniform(0.05f);
    AnimalAnimate = addBigAnimal(object());
    AnimalAnimate->order = 10;
}

AnimalGame::Residents AnimalGame::residents(int home) {
    if (home == 0) return {FarmAnimals, FarmAnimalsSounds, FarmAnimalsName};
    if (home == 1) return {WaterAnimals, WaterAnimalsSounds, WaterAnimalsName};
    return {WildAnimals, WildAnimalsSounds, WildAnimalsName};
}

void AnimalGame::beginTurn() {
    selectAnimalType = random::integer(0, kHomes);
    for (int home = 0; home < kHomes; ++home) BG[home]->setActive(home == selectAnimalType);
    AnimalsSP.clear();
    AnimalIndex.clear();
    TotalCheckCount = 0;
}

void AnimalGame::presentTiles() {
    tween::scale(MainTile, 1, 1).onComplete(action([this] {
        // The flag is cleared as it is read, so one request gives one hint.
        if (std::exchange(DataManager::instance->isHintShow, false)) showHint();
    }));
    DataManager::instance->disableTouch();
    DataManager::instance->enableTouch(1);
}

void AnimalGame::introduce(int index) {
    selectedAnimal = index;
    AnimalAnimate->get<AnimalAnimationCS>()->playAnim(AnimalAnimationCS::stateName(selectAnimalType, index));
    SoundHelperCS::instance->playSound(residents(selectAnimalType).names[index]);
}

bool AnimalGame::countAnswer() {
    DataManager::instance->disableTouch();
    callAfter("MoveOut", 1, &AnimalGame::MoveOut);
    if (++TotalCheckCount != answersPerTurn_) return false;
    // Counted from the answer, the tiles leave at 1, MoveIn starts at 1 + 5 = 6 and its move is
    // over at 7, so at 8 the tiles are back in place before they shrink away.
    callAfter("ReloadObjects", 8, &AnimalGame::ReloadObjects);
    return true;
}

void AnimalGame::MoveOut() {
    tween::move(MainTile, {0, 10}, 1);
    DataManager::instance->disableTouch();
    tween::scale(AnimalAnimate, 1, 0.5f);
    SoundHelperCS::instance->playSound(residents(selectAnimalType).cries[selectedAnimal]);
    callAfter("MoveIn", 5, &AnimalGame::MoveIn);
}

void AnimalGame::MoveIn() {
    tween::move(MainTile, {}, 1);
    DataManager::instance->enableTouch(1);
    if (TotalCheckCount != answersPerTurn_) return;
    log::info("FullScreenPart");
    ParticleHelperCS::instance->showFullScreenParticle();
    SoundHelperCS::instance->playParticleSounds();
}

void AnimalGame::ReloadObjects() {
    tween::scale(MainTile, 0, 0.5f);
    DataManager::instance->disableTouch();
}

}  // namespace chimewood
