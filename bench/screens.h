#pragma once

#include "core/core.h"
#include "drive/tour.h"
#include "support/real_app.h"

namespace chimewood::bench {

/// A screen that the figures at rest are given for.
struct Screen {
    std::string name;
    /// How a driver opens it.
    drive::Stop stop;
    /// The names to tap from launch to reach it in the real app, the last of which is on it.
    std::vector<std::string> taps;
    /// For the real app's processor use at rest, in % of one core.
    std::string processorTarget = "50";
};

inline std::vector<Screen> screensAtRest() {
    using test::throughTheMenu;
    return {
        {"start-up screen", {"SplashScreen"}, {"Start"}},
        {"language screen", {"LanguageSelection"}, {"Start", "Close", "English"}},
        {"main screen", {"MainScreen"}, throughTheMenu({}), "40"},
        {"level screen", {"LevelScreen", {DataManager::kMainMenu}}, throughTheMenu({"Instruments"}), "25"},
        {"mini-games view", {"LevelScreen", {DataManager::kMiniGames}}, throughTheMenu({"Mini-games", "Animal home"})},
        {"instruments menu", {"LevelScreen", {DataManager::kInstruments}}, throughTheMenu({"Instruments", "Piano"})},
        {"piano", {"MusicalInstrument", {1, 0}}, throughTheMenu(test::kMenuToPiano), "17"},
        {"sound page", {"SoundLevel", {0}}, throughTheMenu({"Sounds", "Close", "Page 0", "Back"})},
        {"colouring page", {"ColoringPage", {0}}, throughTheMenu({"Colouring", "Page 0", "Close", "Reset"}), "9"},
        {"dress-up", {"DressupGirl"}, throughTheMenu({"Dress up", "Close", "Girl", "Dress tab"})},
        {"mini-game (Animal home)", {"AnimalIdentify"}, throughTheMenu({"Mini-games", "Animal home", "Close", "Back"})},
    };
}

}  // namespace chimewood::bench
