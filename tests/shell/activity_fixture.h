#pragma once

#include <algorithm>
#include <string>

#include "shell/shell.h"
#include "support/player.h"

namespace chimewood::test {

/// Plays the real shell around activities that are only a backdrop.
class ActivityFixture : public ::testing::Test {
protected:
    /// Loads a scene directly, as the given section would have.
    void enter(const std::string& scene, int section) {
        data().CurrentMainLevel = section;
        data().resetAllRectNativeVariable();
        GoogleAds::instance->showStaticAd();
        scenes::load(scene);
        player.wait(0.1f);
    }

    void enterMiniGame(int number = 4) {
        data().MinigameLvlNo = number;
        data().CurrentMiniGameLevel = data().GetMinigameIndex(number);
        enter(levelName(*miniGameLevel(number)), DataManager::kMiniGames);
    }

    /// Runs until the loading overlay, if any, has gone, and gives the scene that is then up.
    std::string destination() {
        player.wait(0.1f);
        player.waitUntil([] { return !LoadingNextScene::instance; });
        return scenes::activeName();
    }

    /// How often an analytics event was sent since the events were last taken. An empty parameter matches any.
    int reports(std::string_view event, std::string_view parameter = {}) const {
        return static_cast<int>(std::ranges::count_if(player.events().analytics, [&](const auto& sent) {
            return sent[0] == event && (parameter.empty() || sent[1] == parameter);
        }));
    }

    /// Whether a text is on the screen, or comes up within a second.
    bool shows(const std::string& text) {
        return player.waitUntil([&] { return std::ranges::count(drive::visibleTexts(), text) > 0; }, 1);
    }

    static std::vector<platform::AdFormat> adsOnScreen() {
        std::vector<platform::AdFormat> formats;
        for (const drive::ShownAd& ad : drive::shownAds()) formats.push_back(ad.format);
        return formats;
    }

    /// Every request for an interstitial starts the wait again, so `isAdDue` tells whether one was made since.
    static void makeAdDue() {
        GoogleAds::instance->InterAdTimerDone = true;
        GoogleAds::instance->InterAdTimer = 0;
    }
    static bool isAdDue() { return GoogleAds::instance->InterAdTimerDone; }

    static DataManager& data() { return *DataManager::instance; }
    static CommonPrefabHandler& provider() { return *CommonPrefabHandler::instance; }

    void setOnline(bool online) { player.app().services().forceNetwork(online); }

    /// What the next activity scene is filled with.
    Prefab buildScene = [](Object& root) {
        buildActivity(root, [](Object& content) { kit::backdrop(content, kit::Place::Meadow); }, {.clock = true});
    };
    Player player{options()};

private:
    Player::Options options() {
        Player::Options options{.app = {.ads = desktop::AdMode::Instant}};
        const Prefab standIn = [this](Object& root) { buildScene(root); };
        for (const char* scene :
             {"MusicalInstrument", "Dressup", "SoundLevel", "ColoringPage", "ColoringFreeHand", "FindTheDifference"}) {
            options.app.scenes[scene] = standIn;
        }
        for (int number = 0; number < kMiniGameCount; ++number) {
            const Constants::WhichLevel level = *miniGameLevel(number);
            if (level != Constants::WhichLevel::SubScreenFindDifference) options.app.scenes[levelName(level)] = standIn;
        }
        return options;
    }
};

}  // namespace chimewood::test
