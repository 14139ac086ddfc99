#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace chimewood {

/// The app's fixed catalogues.
struct Constants {
    /// Each member's name is also the name of its scene.
    enum class WhichLevel {
        NONE = 0,
        MusicalInstrument = 1,
        Dressup = 2,
        DressupBoy = 2001,
        DressupGirl = 2002,
        SubLevelSounds = 3,
        SoundLevel = 3001,
        SubLevelTapToFill = 4,
        ColoringPage = 4001,
        SubLevelFreeHand = 5,
        ColoringFreeHand = 5001,
        AnimalIdentify = 1001,
        BigToSmallSort = 1002,
        CollectObjects = 1003,
        CollectMusicalNotes = 1004,
        SwapBell = 1005,
        ConnectDots = 1006,
        MatchTheAnimal = 1007,
        WhackAMoleScene = 1008,
        ShapeSorting = 1009,
        CardMatch = 1010,
        MixAndMatch = 1011,
        ScratchGuess = 1012,
        SubScreenFindDifference = 1013,
        FindTheDifference = 10131,
        PianoTiles = 1014,
        MusicalNotes = 1015,
        MORE_APPS = 999,
    };

    /// What a cross-promotion icon, or its group, does when there is no app left to show.
    enum class IfNoData { DoNothing, Inactive, Destory, HideWithScaleZero, SetPosOutSideCamera };

    /// The dress-up items of the boy and of the girl: true is free, false is locked. Drawn afresh at every launch.
    static inline std::array<bool, 20> B_BGLocks{}, G_BGLocks{};
    static inline std::array<bool, 30> B_DressLocks{}, G_DressLocks{};
    static inline std::array<bool, 20> B_HairLocks{}, G_HairLocks{};
    static inline std::array<bool, 20> B_CapLocks{}, G_CapLocks{};
    static inline std::array<bool, 20> B_ShoesLocks{}, G_ShoesLocks{};
    static inline std::array<bool, 20> B_InstrumentLocks{}, G_InstrumentLocks{};
    static inline std::array<bool, 20> B_SunglassLocks{}, G_SunglassLocks{};
};

/// The level's name, which is also its scene's.
std::string levelName(Constants::WhichLevel level);

/// The level of exactly that name, if there is one.
std::optional<Constants::WhichLevel> levelNamed(std::string_view name);

/// Mini-games are numbered from 0, in the order of their levels' values.
inline constexpr int kMiniGameCount = 15;

/// The level that starts mini-game `number`, if there is such a game.
std::optional<Constants::WhichLevel> miniGameLevel(int number);

}  // namespace chimewood
