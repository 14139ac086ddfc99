// The routes from one activity to the next.

#include "core/ads/google_ads.h"
#include "core/data_manager.h"
#include "core/loading_next_scene.h"
#include "core/sound_helper.h"

namespace chimewood {
namespace {

using Level = Constants::WhichLevel;

// Instrument types run from 1 to this number.
constexpr int kInstrumentCount = 7;

}  // namespace

void DataManager::redirToMiniGamesLevels() {
    isBallonPopup = false;
    SoundHelperCS::instance->playBGM();
    lastMinigameLvlNo = -1;
    log::info("minigames{}", MinigameLvlNo);
    // CurrentMiniGameLevel is a position in mingameSeqNo, and MinigameLvlNo is the game number
    // found there. A position outside the list leaves the current scene in place.
    if (!mingameSeqNo.hasIndex(CurrentMiniGameLevel)) {
        log::error("The order of the mini-games has no position {}", CurrentMiniGameLevel);
        return;
    }

    MinigameLvlNo = mingameSeqNo[CurrentMiniGameLevel];
    const std::optional<Level> level = miniGameLevel(MinigameLvlNo);
    // An empty optional equals no level, so an unknown number passes on to the error below. This
    // one game loads directly, without the overlay and without the delayed startVocal.
    if (level == Level::SubScreenFindDifference) {
        scenes::load(levelName(*level));
        return;
    }
    if (!level) log::error("Invalid level number");
    LoadingNextScene::launch(level ? levelName(*level) : "");
    callAfter("startVocal", 0.5f, &DataManager::startVocal);
}

void DataManager::redirectToMusicalInstrument() {
    SoundHelperCS::instance->BGM->pause();
    // The exit popup's strip can lead here from a game with music of its own.
    SoundHelperCS::instance->pauseCustomBGM();
    log::info("Inside level instru redirect");
    log::info("Sub instru no{}", whichSubInstrument);
    scenes::load(levelName(Level::MusicalInstrument));
}

void DataManager::redirToSoundsLevel() {
    scenes::load(levelName(Level::SoundLevel));
}

int DataManager::GetMinigameIndex(int minigameNo) const {
    // The reverse of the lookup in redirToMiniGamesLevels: in the order 4, 2, 7, game 7 has
    // position 2. A missing number gives a negative result, which callers must expect.
    const int position = mingameSeqNo.indexOf(minigameNo);
    if (position < 0) log::error("Minigame number {0} not found in the sequence.", minigameNo);
    return position;
}

void DataManager::stopStartVocal() {
    // Cancels by name, so the text must match the one given to callAfter.
    cancelCall("startVocal");
}

void LoadingNextScene::RedirectFunc() {
    GoogleAds::instance->ShowInterstitialAd();
    DataManager& data = DataManager::instance;
    log::info("current lvl no {}", data.CurrentMainLevel);
    switch (data.CurrentMainLevel) {
        case DataManager::kInstruments:
            // Counts from 1: after 7 comes 8, which wraps to 1.
            if (++data.whichInstrumentType > kInstrumentCount) data.whichInstrumentType = 1;
            data.whichSubInstrument = 0;
            data.redirectToMusicalInstrument();
            break;
        case DataManager::kMiniGames:
            SoundHelperCS::instance->playBGM();
            // Counts from 0: with five games, position 4 becomes 5, the count, and wraps to 0.
            if (++data.CurrentMiniGameLevel == data.mingameSeqNo.count()) data.CurrentMiniGameLevel = 0;
            data.redirToMiniGamesLevels();
            break;
        case DataManager::kSubLevels:
            // The pages wrap just before kColourPage, so Next does not lead to it.
            if (++data.whichSoundLvls >= DataManager::kColourPage) data.whichSoundLvls = 0;
            data.redirToSoundsLevel();
            break;
    }
}

}  // namespace chimewood
