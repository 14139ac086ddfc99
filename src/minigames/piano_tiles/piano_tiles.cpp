/*
 * Runs the falling tiles from the first count-down to the result. The manager holds the speed, the
 * score and the list of rows; each row asks it for the speed in every update and reports back when
 * it has left the screen. A tile reports a hit or a mistake to the manager, and a missed tile
 * takes the same path as a wrong tap. The first mistake leads to an offer, a later one to the
 * result. One flag, isTileTouchEnbled, stops both the taps and the movement.
 */
#include "minigames/piano_tiles/piano_tiles.h"

#include "platform/services.h"

namespace chimewood {
namespace {

constexpr const char* kBestScoreKey = "PianoTileHighScore";
constexpr int kRows = 12;
constexpr float kRowGap = 0.2f;
// As long as the canvas's count-down, which shows four pictures for a second each.
constexpr float kCountDown = 4;
constexpr float kFailPause = 2;
// The speed is cut by a fifth for a second chance: 10 becomes 8.
constexpr float kSlowingAfterFail = 0.8f;
/// A tile is missed this many half screens below the centre.
constexpr float kFailLine = 1.25f;
constexpr float kRowsEndAt = -15;

}  // namespace

void NormalPianoTile::onWake() {
    tapEffect->setEnabled(false);
    // The picture is picked first, because the collider below takes its size from it. A tile's
    // origin is its bottom edge, so the collider is raised by half its height: 1.5 for a tile 3
    // high.
    sR->sprite = random::pick(tileImages);
    boxCollider2D->size = sR->bounds().size();
    boxCollider2D->offset = {0, boxCollider2D->size.y / 2};
}

void NormalPianoTile::onPointerDown() {
    // The exit popup and the more-apps panel leave the taps switched on.
    if (!pointer::isOverUi()) Tap();
}

void NormalPianoTile::Tap() {
    if (!PianoTileManager::instance->isTileTouchEnbled) return;
    // A tile takes one tap only. The check above comes first, so a tap that is ignored does not
    // use the tile up.
    boxCollider2D->setEnabled(false);
    if (isTileHidden) {
        setWrongTile();
        return;
    }
    sR->color = {0.5f, 0.5f, 0.5f, 1};
    tapEffect->setEnabled(true);
    // Marks the tile as used, so that its row does not count it as missed on the way down.
    isTileHidden = true;
    log::info("Normal Tile Tapped");
    AddScore();
}

// Only the looks go. The collider stays as it is, so a tap on an empty cell is still noticed and
// counts as a mistake.
void NormalPianoTile::setHiddenTile() {
    isTileHidden = true;
    sR->sprite = wrongSprite;
    sR->color.a = 0;
    NoteSR->setEnabled(false);
}

void NormalPianoTile::setWrongTile() {
    sR->sprite = wrongSprite;
    AnimHelperCS::fadeAnim(sR, 1, 1, 1);
    log::info("Disabled Tile Tapped");
    tapEffect->setEnabled(false);
    NoteSR->setEnabled(false);
    // Without this the row would report the same miss again in its next update.
    isTileHidden = true;
    PianoTileManager::instance->WrongTileTap(*this);
}

void NormalPianoTile::AddScore() {
    const Vec2 at = object().position();
    PianoTileManager::instance->showParticleAndSound(at.x, at.y);
    PianoTileManager::instance->addscore();
}

void pianoTileRow::onWake() {
    setTiles();
    currentSpeed = PianoTileManager::instance->getSpeed();
}

void pianoTileRow::setTiles() {
    // Drawn again until it differs from the column of the row before, which is why a row needs at
    // least two columns. The index is shared by all rows, and -1 lets the first row use any
    // column.
    int column = random::index(tiles);
    while (column == lastSpawnedIndex) column = random::index(tiles);
    for (int i = 0; i < tiles.count(); ++i) {
        tiles[i]->object().localPosition = spawnPositions[i];
        if (i != column) tiles[i]->setHiddenTile();
    }
    visibleTile = tiles[column];
    lastSpawnedIndex = column;
}

void pianoTileRow::onUpdate() {
    Object& row = object();
    currentSpeed = PianoTileManager::instance->getSpeed();
    row.localPosition += currentSpeed * time::delta();

    const float y = row.position().y;
    // With a camera size of 5 the line is at -6.25. The scale test leaves out rows that
    // destroyRows has shrunk, whose tiles may never have been tapped.
    if (y < -kFailLine * camera::size() && row.scale.x > 0.5f && !visibleTile->isTileHidden) {
        visibleTile->setWrongTile();
    }
    if (y < kRowsEndAt) {
        // The row leaves the list while it still exists, and the list is filled up again before
        // the row is destroyed.
        PianoTileManager::instance->removeTileObject(row);
        destroy(row);
    }
}

void PianoTileManager::onStart() {
    // The index is static and outlives the scene, so a new game has to clear it.
    pianoTileRow::lastSpawnedIndex = -1;
    canvasAnim->play("Idle");
}

void PianoTileManager::startGame() {
    canvasAnim->play("CountDownAnim");
    callAfter("RestartSpawn", kCountDown, &PianoTileManager::RestartSpawn);
}

void PianoTileManager::RestartSpawn() {
    isTileTouchEnbled = true;
    // On a first start this fills the list. After a second chance the rows are still there, and
    // nothing is added.
    spawnTiles();
}

Vec2 PianoTileManager::getSpeed() const {
    const DataManager& data = *DataManager::instance;
    const bool covered = data.isExitPopOpen || data.isMoreAppOpen || LoadingNextScene::isLeavingScene();
    return isTileTouchEnbled && !covered ? speed : Vec2{};
}

void PianoTileManager::spawnTiles() {
    while (tileList.count() < kRows) {
        log::info("Spawn Tile");
        Vec2 at = spawnPositions[0];
        if (!tileList.empty()) {
            const Object& last = tileList.back();
            // Measured from where the top row is now, so the gap holds however far the rows have
            // moved. A top row at 10 that is 3 high puts the next at 13.2.
            at.y = last.position().y + last.get<pianoTileRow>()->getSpriteSize().y + kRowGap;
        }
        Object& row = instantiate(tileRowPrefab, object());
        row.setPosition(at);
        tileList.emplace_back(row);
    }
}

void PianoTileManager::removeTileObject(Object& row) {
    std::erase(tileList, Ref(row));
    spawnTiles();
}

void PianoTileManager::showParticleAndSound(float x, float y) {
    instantiate(random::pick(particlesPrefab), Vec2{x, y});
    SoundHelperCS::instance->playSound(random::pick(tileSounds));
}

void PianoTileManager::addscore() {
    speed.y += increaseSpeed.y;
    scoreText->text = std::to_string(++score);
}

void PianoTileManager::WrongTileTap(NormalPianoTile& tile) {
    // This also stops the rows at once, because getSpeed returns zero while it is off.
    isTileTouchEnbled = false;
    SoundHelperCS::instance->playSound(wrongTapSound);
    speed.y *= kSlowingAfterFail;
    // The exchange returns the old value while setting the flag. The first fail finds false and
    // leads to the offer; the next finds true and ends the game. Either follows after two seconds,
    // which leaves time to see the wrong tile.
    AnimHelperCS::runAction(kFailPause, std::exchange(isVideoPopDone, true)
                                            ? action(&PianoTileManager::endGame)
                                            : action(&PianoTileManager::offerSecondChance, Ref(tile)));
}

void PianoTileManager::offerSecondChance(Ref<NormalPianoTile> failed) {
    GoogleAds::instance->ShowInterstitialAd();
    // Clears the mark of the mistake. The tile's parent is its row, and that row and the ones
    // below it are then taken out of play.
    failed->setHiddenTile();
    destroyRows(failed->object().parent());
    WatchVideoAD_Popup(true);
}

void PianoTileManager::endGame() {
    GoogleAds::instance->ShowInterstitialAd();
    CompletePopupShow(true);
}

void PianoTileManager::destroyRows(const Object& row) {
    for (Object& each : tileList) {
        // Shrunk but not destroyed, the rows stay in the list, move on with the rest and are
        // removed in the usual way at the bottom. The loop relies on the list being ordered from
        // the lowest row up.
        each.scale = {};
        if (&each == &row) break;
    }
}

void PianoTileManager::WatchVideoAD_Popup(bool YesNo) {
    canvasAnim->play(YesNo ? "FailPopupShow" : "FailPopup Close");
    if (!YesNo) CompletePopupShow(true);
}

void PianoTileManager::WatchVideoAD_YES() {
    // The result waits behind the video, in case no reward comes.
    WatchVideoAD_Popup(false);
    GoogleAds::instance->ShowRewardedAd(action(&PianoTileManager::resumeGame));
}

void PianoTileManager::resumeGame() {
    // Lifting the rows by half a screen gives the child time before the next tile. Score and speed
    // are kept, and taps stay off until the start button and its count-down have run.
    for (Object& row : tileList) row.localPosition.y += camera::size();
    canvasAnim->play("Idle");
}

void PianoTileManager::CompletePopupShow(bool YesNo) {
    platform::Preferences& preferences = *platform::services().preferences;
    // Read before the new score is saved, so the popup shows the greater of the two: with a best
    // of 40 and a score of 55, both figures are 55.
    const int best = preferences.getInt(kBestScoreKey);
    if (best < score) preferences.setInt(kBestScoreKey, score);
    ScoreText->text = std::to_string(score);
    HighScoreText->text = std::to_string(std::max(best, score));
    canvasAnim->play(YesNo ? "CompletePopupShow" : "CompletePopup Close");
}

void BackgroundFadeLoop::onStart() {
    // An empty list would make the remainders here and in fadeLoop divide by zero. A single
    // picture works, since 1 % 1 is 0.
    if (backgrounds.empty()) return;
    background1->sprite = backgrounds[0];
    background2->sprite = backgrounds[1 % backgrounds.count()];
    run(fadeLoop());
}

Routine BackgroundFadeLoop::fadeLoop() {
    Ref<SpriteRenderer> front = background1;
    Ref<SpriteRenderer> back = background2;
    // After each fade the renderers change roles: the one just brought in is the next to fade out,
    // and the unseen one takes the next picture.
    for (;; std::swap(front, back)) {
        spriteIndex = (spriteIndex + 1) % backgrounds.count();
        back->sprite = backgrounds[spriteIndex];
        co_await crossFade(front, back);
        co_await seconds(waitTime);
    }
}

Routine BackgroundFadeLoop::crossFade(Ref<SpriteRenderer> outgoing, Ref<SpriteRenderer> incoming) {
    float t = 0;
    while (t < fadeDuration) {
        const float k = t / fadeDuration;
        // An eased curve that starts and ends gently: a quarter of the way through, alpha is 0.16,
        // and halfway it is 0.5. The two alphas add up to 1.
        incoming->color.a = k * k * (3 - 2 * k);
        outgoing->color.a = 1 - incoming->color.a;
        co_await nextFrame();
        t += time::delta();
    }
    // The last frame seldom falls exactly on the end, so the final values are set here. With a
    // duration of zero the loop is skipped and the pictures change at once.
    outgoing->color.a = 0;
    incoming->color.a = 1;
}

}  // namespace chimewood
