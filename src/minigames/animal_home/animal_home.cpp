/*
 * Plays one turn: ShowMatchObject deals an animal of each home to the tiles in shuffled order, and
 * a tap compares the tile's home with the one on show. A right answer names the animal and is
 * counted, which starts the timers in AnimalGame that later call MoveIn and ReloadObjects here.
 * Tiles reach the game through its static instance, so it has to wake before one is pressed.
 */
#include "minigames/animal_home/animal_home.h"

#include <limits>

#include <fmt/ranges.h>

namespace chimewood {

void FindAnimalHomeScript::setSprite(Sprite picture) {
    sRAnimalImage->sprite = std::move(picture);
    sRAnimalImage->object().localPosition = {};
}

void FindAnimalHomeScript::onPointerDown() {
    if (DataManager::instance->checkBackTouch()) return;
    selectedTile = this;
    if (tileTouch) catType == AnimalIdentitfyScript::instance->selectAnimalType ? answerRight() : answerWrong();
    HintHelperCS::instance->hideHandHint();
    log::info("Down");
}

void FindAnimalHomeScript::answerRight() {
    Object& picture = sRAnimalImage->object();
    tween::jump(picture, picture.position(), 1, 2, 0.3f);
    ParticleHelperCS::instance->showEventParticle(object().position());
    awardCoins(10);
    // Keeps a second tap from counting the same answer twice.
    tileTouch = false;
    selectedTile = nullptr;
    SoundHelperCS::instance->playParticleSounds();
    AnimalIdentitfyScript::instance->PlayAnimalSound(ObjType, catType);
    AnimalIdentitfyScript::instance->AllTileAnim();
}

void FindAnimalHomeScript::answerWrong() {
    log::info("Wrong tap");
    SoundHelperCS::instance->playWrongSounds();
    const Tween shake = tween::sequence(object());
    for (const float angle : {10.0f, -10.0f, 0.0f}) shake.append(tween::rotate(object(), angle, 0.3f));
}

Random& AnimalIdentitfyScript::rng() {
    static Random generator(random::integer(0, std::numeric_limits<int>::max()));
    return generator;
}

void AnimalIdentitfyScript::ShuffleList(List<int>& list) {
    // Each place swaps with itself or a later one, which can give all 6 orders of three homes.
    for (int i = 0; i < list.count(); ++i) std::swap(list[i], list[rng().integer(i, list.count())]);
}

void AnimalIdentitfyScript::ShowMatchObject() {
    beginTurn();
    AnimalAnimate->setPosition(kBigAnimalEntrance);

    List<int> homes{0, 1, 2};
    ShuffleList(homes);
    // The lists grow in step, so position i is one animal in each. With homes 2, 0, 1 the first
    // tile shows a wild animal; if the farm is on show, the answer is the second tile, and
    // showHint finds it by looking for 0 in AnimalCatNo.
    for (const int home : homes) drawAnimal(home);
    log::info("{}", fmt::join(AnimalIndex, ", "));

    for (int i = 0; i < TileUp.count(); ++i) {
        FindAnimalHomeScript& tile = TileUp[i];
        tile.setSprite(AnimalsSP[i]);
        tile.ObjType = AnimalIndex[i];
        tile.catType = AnimalCatNo[i];
        tile.tileTouch = true;
    }
    presentTiles();
}

void AnimalIdentitfyScript::drawAnimal(int home) {
    const auto [pictures, cries, names] = residents(home);
    const int index = random::index(pictures);
    // One index has to serve for picture, cry and name, because introduce and MoveOut look up the
    // last two by it later.
    if (!pictures.hasIndex(index) || !cries.hasIndex(index) || !names.hasIndex(index)) return;
    AnimalsSP.push_back(pictures[index]);
    AnimalIndex.push_back(index);
    AnimalCatNo.push_back(home);
}

void AnimalIdentitfyScript::showHint() {
    // From above, so that the hand passes over no wrong answer.
    const Vec2 answer = TileUp[AnimalCatNo.indexOf(selectAnimalType)]->object().position();
    HintHelperCS::instance->showOneWayHandHint(answer + Vec2{0, 1.2f}, answer);
}

void AnimalIdentitfyScript::PlayAnimalSound(int index, int catNo) {
    if (catNo < 0 || catNo >= kHomes) return;
    selectAnimalType = catNo;
    introduce(index);
}

void AnimalIdentitfyScript::MoveIn() {
    AnimalGame::MoveIn();
    tween::sequence(AnimalAnimate)
        .append(tween::move(AnimalAnimate, {4.2f, AnimalAnimate->position().y}, 0.5f))
        .append(tween::scale(AnimalAnimate, 0, 0.2f));
}

void AnimalIdentitfyScript::ReloadObjects() {
    AnimalGame::ReloadObjects();
    if (countTurn(5)) return celebrateAndReplay();
    // The half second lets the tiles finish the shrinking that the base class has just begun,
    // before the scene loads again.
    askForPraise(action([this] { callAfter("ReloadSelf", 0.5f, &AnimalIdentitfyScript::ReloadSelf); }));
}

}  // namespace chimewood
