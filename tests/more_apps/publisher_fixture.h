#pragma once

#include <nlohmann/json.hpp>

#include "core/core.h"
#include "desktop/images.h"
#include "more_apps/more_apps.h"
#include "more_apps/tile.h"
#include "support/loopback_server.h"
#include "support/player.h"

namespace chimewood::test {

using Json = nlohmann::json;
using Texts = std::vector<std::string>;

/// The app's core and cross-promotion, and a scene "Game" that is one large button of the same name.
drive::Driver::Options promotionAlone();

/// What a More button does.
void tapMore();

bool isPanelOpen();
bool isSpinning();
FirebaseJsonLoad& loader();
List<Ref<KestroMoreAppScrollTileCS>> tiles();
Texts tileNames();

/// An app whose publisher is a real server on this machine. The server has its probe page and nothing else yet.
class PublisherTest : public testing::Test {
protected:
    static constexpr char kStoredCatalogue[] = "/storage/shelf/qzr_android_all_apps.json";
    static constexpr char kStoredAccount[] = "/storage/shelf/qzr_celmarox_android_more_apps.json";
    static constexpr char kServerCatalogue[] = "/server/qzr_android_all_apps.json";
    static constexpr char kServerAccount[] = "/server/qzr_celmarox_android_more_apps.json";
    static constexpr const char* kDeveloperPage = platform::settings::kDeveloperPageIbrel;

    PublisherTest();

    /// A record that any promoter of age 5 would choose, with `changes` laid over it. This app's package is "own".
    Json record(const std::string& package, const Json& changes = Json::object()) const;
    static std::string catalogue(const std::vector<Json>& records);
    static std::string account(const Texts& listed);
    /// Puts both files in storage, and each app's icon on the store's image server.
    void publish(const Texts& packages);
    static std::string storeIcon(const std::string& package) { return "/store/" + package + "=s200"; }
    static std::string serverIcon(const std::string& package) { return "/server/icons/" + package + ".png"; }
    /// The bytes of a PNG file, different for each first letter.
    static std::string iconOf(const std::string& package);

    /// Starts the app without a first panel, so that the first More tap does the loading.
    void start();
    /// Starts the app as shipped, and runs until its first panel has loaded or failed in the background.
    void startAndLoad();
    /// Runs in real time until the condition holds. Throws if it never does.
    void runUntil(const std::function<bool()>& condition);
    /// Taps More and runs until the spinner has gone.
    void openPanel();
    void waitForIcons();

    /// The names of the events of cross-promotion, in order.
    Texts events() const;
    int requestsFor(const std::string& path) const;

    LoopbackServer server;
    /// Set before the app starts.
    desktop::Window::Options window;
    std::optional<Player> player;

private:
    void boot(bool inBackground);
};

}  // namespace chimewood::test
