/*
 * Keeps the coin balance and the progress marks in the preferences, and answers which content pack
 * a level belongs to. `onStart` reads the saved balance and fills the pack table, so lookups
 * before that find nothing unless `setupAssetPackData` has been called. The balance in memory
 * mirrors the stored one, while progress marks are written straight to the preferences.
 */
#include "core/data_manager.h"

#include <limits>

#include "engine/engine.h"
#include "platform/services.h"

namespace chimewood {
namespace {

constexpr char kCoinKey[] = "currentCoin";

platform::Preferences& preferences() {
    return *platform::services().preferences;
}

}  // namespace

void DataManager::onStart() {
    currentCoin = preferences().getInt(kCoinKey);
    setupAssetPackData();
}

void DataManager::setupAssetPackData() {
    using enum Constants::WhichLevel;
    const std::pair<const char*, std::vector<Constants::WhichLevel>> packs[] = {
        {"Pack_Dressup", {Dressup, DressupBoy, DressupGirl}},
        {"Pack_Sounds", {SubLevelSounds, SoundLevel}},
        {"Pack_ColorPage", {SubLevelTapToFill, SubLevelFreeHand, ColoringPage, ColoringFreeHand}},
        {"MiniGame_Pack_1", {AnimalIdentify, BigToSmallSort, CollectObjects}},
        {"MiniGame_Pack_2", {CollectMusicalNotes, SwapBell, ConnectDots}},
        {"MiniGame_Pack_3", {MatchTheAnimal, WhackAMoleScene, ShapeSorting}},
        {"MiniGame_Pack_4", {CardMatch, MixAndMatch}},
        {"MiniGame_Pack_5", {ScratchGuess, SubScreenFindDifference, FindTheDifference}},
        {"MiniGame_Pack_6", {PianoTiles, MusicalNotes}},
    };
    // The table is static and may be filled already, so it is emptied to leave exactly the links
    // above.
    assetPackLink.clear();
    for (const auto& [pack, levels] : packs) {
        for (const auto level : levels) assetPackLink[level] = pack;
    }
}

std::optional<std::string> DataManager::getPackName(Constants::WhichLevel levelIndex) {
    if (const auto found = assetPackLink.find(levelIndex); found != assetPackLink.end()) return found->second;
    log::error("Asset Pack Not Found!{}", levelName(levelIndex));
    return std::nullopt;
}

std::optional<std::string> DataManager::getPackName(const std::string& levelName) {
    // A name can fail in two ways. An unknown one is logged here, while "MORE_APPS" is a level but
    // has no pack, so the other overload logs it.
    if (const auto level = levelNamed(levelName)) return getPackName(*level);
    log::error("No level is named \"{}\"", levelName);
    return std::nullopt;
}

bool DataManager::checkBackTouch() const {
    return IsPointerOverUIObject() || !TouchedEnabled || isMoreAppOpen || isExitPopOpen || isBallonPopup;
}

bool DataManager::IsPointerOverUIObject() const {
    return pointer::isOverUi();
}

void DataManager::enableTouch(float t) {
    // The inner call has no argument and so picks the overload that opens the gate at once,
    // instead of scheduling another delay.
    callAfter("enableTouch", t, [this] { enableTouch(); });
}

void DataManager::disableTouch(float t) {
    callAfter("disableTouch", t, [this] { disableTouch(); });
}

void DataManager::setCurrentCoin(int coin) {
    preferences().setInt(kCoinKey, coin);
    // Read back, so that the balance in memory is what the preferences hold.
    currentCoin = preferences().getInt(kCoinKey);
}

void DataManager::addToCurrentCoin(int coin) {
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits, because the sum may not fit an `int`: 2147483600 + 100 would overflow, but
    // here it is cut to 2147483647. There is no stop at zero: 50 and -100 store -50.
    const std::int64_t sum = std::int64_t{currentCoin} + coin;
    setCurrentCoin(static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())));
}

// Marks both the instrument and the variant: 3 and 1 set "instrument3" and "instrument3of1".
void DataManager::unlockInstrument(int instrument, int subinstrument) {
    preferences().setInt(instrumentKey(instrument), 1);
    preferences().setInt(variantKey(instrument, subinstrument), 1);
}

void DataManager::completedDifference(int whichLevel) {
    preferences().setInt(differenceKey(whichLevel), 1);
    log::info("cmp spotdifference index {}is{}", whichLevel, preferences().getInt(differenceKey(whichLevel)));
}

std::string DataManager::instrumentKey(int instrument) {
    return "instrument" + std::to_string(instrument);
}

std::string DataManager::variantKey(int instrument, int subinstrument) {
    // The word between the numbers keeps pairs apart: 1 and 12 give "instrument1of12", 11 and 2
    // give "instrument11of2". Progress is saved under these texts, so changing them would lose it.
    return instrumentKey(instrument) + "of" + std::to_string(subinstrument);
}

std::string DataManager::differenceKey(int whichLevel) {
    return "spotdifference" + std::to_string(whichLevel);
}

// Leaves `isMoreAppOpen` alone. With that false, the next `showStaticAd` chooses the normal
// banner; nothing on the screen changes before that call.
void DataManager::resetAllRectNativeVariable() {
    isAppreciationPopOpen = false;
    isExitPopOpen = false;
    isNativeAdShown = false;
    isRectAdShown = false;
}

}  // namespace chimewood
