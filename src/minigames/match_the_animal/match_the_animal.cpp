/*
 * Runs the matching game from the deal to the end of a turn. A press stores its tile in the shared
 * selectedTile, dragging stretches that tile's line, and reaching the twin settles the match and
 * clears selectedTile; letting go anywhere else takes the line back. The manager deals the same
 * animals to both rows in different orders, and after each match names the animal and counts the
 * answer.
 */
#include "minigames/match_the_animal/match_the_animal.h"

namespace chimewood {

void MatchTheAnimalTile::ResetTile() {
    sRAnimalImage->object().localPosition = posAnim;
    Mask->localPosition = posMask;
    Mask->scale = scaleMask;
}

void MatchTheAnimalTile::spriteAnim() {
    tween::moveLocal(sRAnimalImage->object(), {}, 0.5f);
    tween::moveLocal(Mask, {}, 0.5f);
    tween::scale(Mask, 2, 0.5f);
}

void MatchTheAnimalTile::ResetLine() {
    // Two equal points make a line of no length, so nothing shows until a drag moves the far end.
    Lr->points.assign(2, {});
    ResetTile();
    if (selectedTile) selectedTile->Lr->points.assign(2, {});
}

void MatchTheAnimalTile::onPointerDown() {
    if (DataManager::instance->checkBackTouch()) return;
    // A press already under way keeps its tile, so a second finger cannot take over the line.
    if (!selectedTile) selectedTile = this;
    HintHelperCS::instance->hideHandHint();
    log::info("Down");
}

void MatchTheAnimalTile::onPointerDrag() {
    if (DataManager::instance->checkBackTouch() || !selectedTile || !tileTouch) return;
    log::info("Drag");
    selectedTile->drawLineTo(pointer::position());
}

// The touch gate is not asked: a line let go over a button or under a popup would stay, and match without a press.
void MatchTheAnimalTile::onPointerUp() {
    if (selectedTile && tileTouch) {
        ResetLine();
        log::info("Up");
    }
    selectedTile = nullptr;
}

void MatchTheAnimalTile::onPointerOver() {
    if (DataManager::instance->checkBackTouch() || !selectedTile || selectedTile.get() == this) return;
    // Twins lose tileTouch together, so a press that began on a matched tile finds no partner
    // here, and no pair counts twice.
    if (!tileTouch || ObjType != selectedTile->ObjType) return;

    // Cleared before the finger lifts, so that onPointerUp finds no selected tile and leaves the
    // finished line in place.
    MatchTheAnimalTile& twin = *std::exchange(selectedTile, nullptr);
    twin.drawLineTo(object().position());
    for (MatchTheAnimalTile* tile : {this, &twin}) {
        tile->spriteAnim();
        tile->tileTouch = false;
        ParticleHelperCS::instance->showEventParticle(tile->object().position());
    }
    SoundHelperCS::instance->playParticleSounds();
    MatchTheAnimalGameManager::instance->PlayAnimalSound(ObjType);
    MatchTheAnimalGameManager::instance->AllTileAnim();
}

void MatchTheAnimalGameManager::onStart() {
    ShowMatchObject();
    canvasAnimalName->setActive(false);
}

void MatchTheAnimalGameManager::ShowMatchObject() {
    beginTurn();
    const Residents home = residents(selectAnimalType);
    AnimalsSP = home.pictures;
    AnimalsSounds = home.cries;
    AnimalsName = home.names;

    // Every home has more than enough animals for a turn: at least eight.
    while (AnimalIndex.count() < kPairs) {
        int animal = random::index(AnimalsSP);
        // A row must not show an animal twice, or a tile would have more than one twin. With eight
        // animals and two taken, a draw repeats one time in four.
        while (AnimalIndex.contains(animal)) {
            animal = random::index(AnimalsSP);
            log::info("GENRATED {}", animal);
        }
        AnimalIndex.push_back(animal);
    }
    deal(TileUp);
    // From here on AnimalIndex holds the order of the bottom row, which showHint relies on. If 5,
    // 2, 7 went to the top and the shuffle gives 7, 5, 2, the first top tile's twin is found at
    // index 1.
    MathHelperCS::Shuffle(AnimalIndex);
    deal(TileBottom);
    presentTiles();
}

void MatchTheAnimalGameManager::deal(const List<Ref<MatchTheAnimalTile>>& row) {
    for (int i = 0; i < kPairs; ++i) {
        MatchTheAnimalTile& tile = row[i];
        tile.ObjType = AnimalIndex[i];
        tile.setSprite(AnimalsSP[tile.ObjType]);
        // Tiles are used again from turn to turn, so the old line goes and the peep-hole closes
        // before touch is allowed again.
        tile.ResetLine();
        tile.tileTouch = true;
    }
}

void MatchTheAnimalGameManager::showHint() {
    const MatchTheAnimalTile& first = TileUp[0];
    const MatchTheAnimalTile& twin = TileBottom[AnimalIndex.indexOf(first.ObjType)];
    HintHelperCS::instance->showOneWayHandHint(first.object().position(), twin.object().position());
}

void MatchTheAnimalGameManager::PlayAnimalSound(int index) {
    introduce(index);
    txtObjName->text = AnimalsName[index].shortName();
}

void MatchTheAnimalGameManager::AllTileAnim() {
    countAnswer() ? awardCoins(20) : askForPraise();
}

void MatchTheAnimalGameManager::MoveOut() {
    AnimalGame::MoveOut();
    // The name pops in after one second and the cry follows a second later, so the two do not
    // start together.
    callAfter("showName", 1, [this] {
        log::info("Movement Complete!");
        canvasAnimalName->setActive(true);
        kit::popIn(canvasAnimalName);
    });
    callAfter("playSoundAgain", 2, &MatchTheAnimalGameManager::playSoundAgain);
}

void MatchTheAnimalGameManager::MoveIn() {
    AnimalGame::MoveIn();
    canvasAnimalName->setActive(false);
    tween::scale(AnimalAnimate, 0, 0.5f);
}

void MatchTheAnimalGameManager::ReloadObjects() {
    AnimalGame::ReloadObjects();
    // When the count of turns is reached the round ends here; otherwise new animals are dealt
    // after a second.
    if (countTurn(2)) return celebrateAndReplay();
    callAfter("ShowMatchObject", 1, &MatchTheAnimalGameManager::ShowMatchObject);
}

}  // namespace chimewood
