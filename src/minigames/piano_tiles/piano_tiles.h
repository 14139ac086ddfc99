#pragma once

#include "shell/shell.h"

namespace chimewood {

/// One cell of a row. An empty cell is unseen, but takes taps.
class NormalPianoTile : public Component {
public:
    Ref<SpriteRenderer> sR;
    Ref<BoxCollider> boxCollider2D;
    List<Sprite> tileImages;
    Sprite wrongSprite;
    Ref<SpriteRenderer> tapEffect;
    Ref<SpriteRenderer> NoteSR;
    /// Empty, or already used.
    bool isTileHidden = false;

    virtual void Tap();
    void setHiddenTile();
    void setWrongTile();
    void AddScore();

private:
    void onWake() override;
    void onPointerDown() override;
};

/// A row with one playable cell, never in the column of the row below. Its position is its bottom edge.
class pianoTileRow : public Component {
public:
    static inline int lastSpawnedIndex = -1;

    /// One for each column, and at least two.
    List<Ref<NormalPianoTile>> tiles;
    Vec2 currentSpeed;
    List<Vec2> spawnPositions;
    Ref<NormalPianoTile> visibleTile;

    Vec2 getSpriteSize() const { return visibleTile->sR->bounds().size(); }

private:
    void onWake() override;
    void onUpdate() override;
    void setTiles();
};

/// Rows run down the screen, faster with every hit. The first fail offers a second chance for a video.
class PianoTileManager : public Component {
public:
    static inline Ref<PianoTileManager> instance;

    /// In units a second. A hit adds the y of `increaseSpeed`.
    Vec2 speed{1, 1};
    Vec2 increaseSpeed{1, 1};
    Prefab tileRowPrefab;
    /// The first is where the first row appears.
    List<Vec2> spawnPositions;
    /// Lowest first.
    List<Ref<Object>> tileList;
    List<Prefab> particlesPrefab;
    List<Clip> tileSounds;
    Clip wrongTapSound;
    /// While it is off, taps are ignored and the rows stand still.
    bool isTileTouchEnbled = false;
    int score = 0;
    Ref<Text> scoreText;
    /// The second chance has been offered.
    bool isVideoPopDone = false;
    Ref<Animator> canvasAnim;
    /// In the result popup.
    Ref<Text> ScoreText;
    Ref<Text> HighScoreText;

    void startGame();
    void WatchVideoAD_YES();
    /// Opens the offer of a second chance, or declines it.
    void WatchVideoAD_Popup(bool YesNo);
    /// Opens or closes the result popup. Either way the best score is saved.
    void CompletePopupShow(bool YesNo);
    void Restart() { scenes::load("PianoTiles"); }
    void levelScreen() { scenes::load("LevelScreen"); }
    void moreapps() { CommonPrefabHandler::instance->loadMoreApp(); }

    /// None while taps are off, or while something of the shell covers the tiles.
    Vec2 getSpeed() const;
    void addscore();
    void showParticleAndSound(float x, float y);
    void WrongTileTap(NormalPianoTile& tile);
    /// Takes a row off the list and stacks a new one on top.
    void removeTileObject(Object& row);
    /// Shrinks to nothing every row up to and including this one.
    void destroyRows(const Object& row);
    void resumeGame();

private:
    void onWake() override { instance = this; }
    void onStart() override;
    void RestartSpawn();
    void spawnTiles();
    void offerSecondChance(Ref<NormalPianoTile> failed);
    void endGame();
};

/// Shows its pictures in turn, for ever, fading from each to the next.
class BackgroundFadeLoop : public Component {
public:
    Ref<SpriteRenderer> background1;
    Ref<SpriteRenderer> background2;
    List<Sprite> backgrounds;
    float fadeDuration = 2;
    float waitTime = 1;
    /// The picture last brought in.
    int spriteIndex = 0;

private:
    void onStart() override;
    Routine fadeLoop();
    Routine crossFade(Ref<SpriteRenderer> outgoing, Ref<SpriteRenderer> incoming);
};

/// Adds the score, the start screen, the count-down and the two popups, and the animator that shows them.
void addPianoTilesCanvas(Object& root, PianoTileManager& game);

void buildPianoTiles(Object& root);

}  // namespace chimewood
