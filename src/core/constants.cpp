/*
 * Translates between levels, their names and the numbers of the mini-games. Both name lookups
 * search one table, so a level has to be listed there to be found by name.
 */
#include "core/constants.h"

#include <algorithm>

namespace chimewood {
namespace {

using enum Constants::WhichLevel;

struct NamedLevel {
    Constants::WhichLevel level;
    std::string_view name;
};

constexpr NamedLevel kLevels[] = {
    {NONE, "NONE"},
    {MusicalInstrument, "MusicalInstrument"},
    {Dressup, "Dressup"},
    {DressupBoy, "DressupBoy"},
    {DressupGirl, "DressupGirl"},
    {SubLevelSounds, "SubLevelSounds"},
    {SoundLevel, "SoundLevel"},
    {SubLevelTapToFill, "SubLevelTapToFill"},
    {ColoringPage, "ColoringPage"},
    {SubLevelFreeHand, "SubLevelFreeHand"},
    {ColoringFreeHand, "ColoringFreeHand"},
    {AnimalIdentify, "AnimalIdentify"},
    {BigToSmallSort, "BigToSmallSort"},
    {CollectObjects, "CollectObjects"},
    {CollectMusicalNotes, "CollectMusicalNotes"},
    {SwapBell, "SwapBell"},
    {ConnectDots, "ConnectDots"},
    {MatchTheAnimal, "MatchTheAnimal"},
    {WhackAMoleScene, "WhackAMoleScene"},
    {ShapeSorting, "ShapeSorting"},
    {CardMatch, "CardMatch"},
    {MixAndMatch, "MixAndMatch"},
    {ScratchGuess, "ScratchGuess"},
    {SubScreenFindDifference, "SubScreenFindDifference"},
    {FindTheDifference, "FindTheDifference"},
    {PianoTiles, "PianoTiles"},
    {MusicalNotes, "MusicalNotes"},
    {MORE_APPS, "MORE_APPS"},
};

}  // namespace

std::string levelName(Constants::WhichLevel level) {
    const auto* found = std::ranges::find(kLevels, level, &NamedLevel::level);
    // A level that is not in the table yields its number as text, so a value of 7 gives "7".
    // `levelNamed` does not turn that text back into a level.
    return found == std::end(kLevels) ? std::to_string(static_cast<int>(level)) : std::string(found->name);
}

std::optional<Constants::WhichLevel> levelNamed(std::string_view name) {
    const auto* found = std::ranges::find(kLevels, name, &NamedLevel::name);
    if (found == std::end(kLevels)) return std::nullopt;
    return found->level;
}

std::optional<Constants::WhichLevel> miniGameLevel(int number) {
    if (number < 0 || number >= kMiniGameCount) return std::nullopt;
    // Relies on the mini-games' values running without a gap from `AnimalIdentify`: 0 gives 1001
    // and 14 gives 1015, `MusicalNotes`. Number 15 is refused above. `FindTheDifference`, at
    // 10131, lies outside the run and cannot be reached by number.
    return static_cast<Constants::WhichLevel>(static_cast<int>(AnimalIdentify) + number);
}

}  // namespace chimewood
