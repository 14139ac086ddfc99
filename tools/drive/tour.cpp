/*
 * Builds the list of stops by pairing each scene in the table, except the first and the loading
 * scene, with the argument lists worth trying. Each list becomes one stop that `Driver::open` can
 * take.
 */
#include "drive/tour.h"

#include "app/scene_table.h"
#include "core/core.h"
#include "shell/catalogue.h"

namespace chimewood::drive {
namespace {

std::vector<std::vector<int>> argumentsFor(const std::string& scene) {
    // Pages count from 0, so a set of 12 gives {0} and {11}.
    const auto firstAndLast = [](const catalogue::Pages& pages) {
        return std::vector<std::vector<int>>{{0}, {pages.count - 1}};
    };
    if (scene == "LevelScreen")
        return {{DataManager::kMainMenu}, {DataManager::kInstruments}, {DataManager::kMiniGames}};
    if (scene == "ColoringPage") return firstAndLast(catalogue::kColouringPages);
    if (scene == "ColoringFreeHand") return firstAndLast(catalogue::kFreeHandPages);
    if (scene == "FindTheDifference") return firstAndLast(catalogue::kDifferencePages);

    std::vector<std::vector<int>> all;
    if (scene == "SoundLevel") {
        for (int page = 0; page < catalogue::kSoundPages.count; ++page) all.push_back({page});
    } else if (scene == "MusicalInstrument") {
        // One counter runs through both numbers: 15 gives {6, 0}, 17 gives {6, 2} and 18 gives {7,
        // 0}.
        for (int i = 0; i < std::ssize(catalogue::kInstruments) * 3; ++i) all.push_back({i / 3 + 1, i % 3});
    } else {
        // One empty list, not an empty result, since a scene without any list would get no stop.
        all.emplace_back();
    }
    return all;
}

}  // namespace

std::string Stop::name() const {
    std::string words = scene;
    for (const int argument : arguments) words += ' ' + std::to_string(argument);
    return words;
}

std::vector<Stop> tour() {
    std::vector<Stop> stops;
    for (const auto& [scene, build] : sceneTable()) {
        if (scene == kFirstScene || scene == LoadingNextScene::kSceneName) continue;
        for (std::vector<int>& arguments : argumentsFor(scene)) stops.push_back({scene, std::move(arguments)});
    }
    return stops;
}

}  // namespace chimewood::drive
