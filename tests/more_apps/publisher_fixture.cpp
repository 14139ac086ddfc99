/*
 * Runs the app with only its core and cross-promotion, pointed at a loopback server. The
 * constructor sets the global addresses, a test then publishes files, and boot builds the player
 * with the test's window. From there runUntil steps the app frame by frame until the server's
 * answers have taken effect. The free functions look up whatever panel is alive at that moment, so
 * they need an app that has been started.
 */
#include "more_apps/publisher_fixture.h"

namespace chimewood::test {

drive::Driver::Options promotionAlone() {
    const Prefab boot = [](Object& root) {
        addCoreServices(root);
        more_apps::addToBootScene(root);
    };
    const Prefab game = [](Object& root) { root.addChild("Game").add<Button>(kCanvas.size()); };
    return {.app = {.ads = desktop::AdMode::Instant, .scenes = {{"Boot", boot}, {"Game", game}}, .firstScene = "Boot"}};
}

void tapMore() {
    // The spinner is up before the panel exists. The panel's load takes it down when it ends, and
    // openPanel waits for that.
    LoadingTimerCS::show();
    instantiate(more_apps::buildPanel);
}

bool isPanelOpen() {
    return KestroMoreApp::instance->MoreLayout->isActiveInScene();
}

bool isSpinning() {
    return LoadingTimerCS::instance->isLive();
}

FirebaseJsonLoad& loader() {
    return KestroMoreApp::instance->MoreAppData;
}

List<Ref<KestroMoreAppScrollTileCS>> tiles() {
    return scenes::all().getAll<KestroMoreAppScrollTileCS>();
}

Texts tileNames() {
    Texts names;
    for (const auto& tile : tiles()) names.push_back(tile->gameText->text);
    return names;
}

PublisherTest::PublisherTest() {
    MoreAppsConstants::packageName = "own";
    // The bucket's name becomes part of the path. With the storage endpoint set in boot, a file is
    // asked for under "/storage/shelf/".
    MoreAppsConstants::firebaseStorateURL = "bucket://shelf/";
    MoreAppsConstants::ombriskServerLink = server.url("/server/");
    MoreAppsConstants::probeHost = server.host();
    // Without an answer here the probe fails, and no file is requested at all.
    server.serve("/", "Hello");
}

Json PublisherTest::record(const std::string& package, const Json& changes) const {
    // Icon is a path below the publisher's server link, so "icons/a.png" is fetched from
    // "/server/icons/a.png". The store's link is a full address, to which the app adds "=s200".
    Json app{{"App_ID", 7},
             {"AppName", package},
             {"AppBundleID", package},
             {"Icon", "icons/" + package + ".png"},
             {"ColorCode", "#ff8000"},
             {"Age", 5},
             {"UTM_Link", "https://example.com/tile/" + package},
             {"UTM_Link_IconAds", "market://icon/" + package},
             {"Icon_Link_Playstore", server.url("/store/" + package)}};
    // Replaces only the keys that are named, so a change of Age leaves all the other fields
    // usable.
    app.update(changes);
    return app;
}

std::string PublisherTest::catalogue(const std::vector<Json>& records) {
    return Json{{"AllAppsTavorin", records}}.dump();
}

std::string PublisherTest::account(const Texts& listed) {
    Json file;
    // Indexing an empty Json value creates the lists and objects on the way. The explicit array
    // makes an account with no apps write [] and not null.
    Json& entries = file["MoreAppsIbrelDrelk"][0]["own"] = Json::array();
    for (const std::string& package : listed) entries.push_back({{"bundle_name", package}});
    return file.dump();
}

void PublisherTest::publish(const Texts& packages) {
    // A catalogue that lacks the running app is rejected, so its record is put in first. It does
    // not appear in the panel unless the account lists it too.
    std::vector<Json> records{record("own")};
    for (const std::string& package : packages) {
        records.push_back(record(package));
        server.serve(storeIcon(package), iconOf(package));
    }
    server.serve(kStoredCatalogue, catalogue(records));
    server.serve(kStoredAccount, account(packages));
}

std::string PublisherTest::iconOf(const std::string& package) {
    // The first letter's code sets the width: "a" is 97, which gives 8 + 97 = 105 pixels. The
    // package name must not be empty.
    const desktop::Surface picture(SDL_CreateRGBSurfaceWithFormat(0, 8 + package[0], 8, 32, SDL_PIXELFORMAT_RGBA32));
    return desktop::encodePng(*picture);
}

void PublisherTest::boot(bool inBackground) {
    drive::Driver::Options options = promotionAlone();
    options.app.publisher = {.isConfigured = true, .storageEndpoint = server.url("/storage")};
    options.app.window = window;
    if (!inBackground) {
        // Builds the boot scene as usual and then removes its first panel. The old prefab is
        // captured by value, since a reference would lead the new one to call itself.
        options.app.scenes["Boot"] = [asShipped = options.app.scenes["Boot"]](Object& root) {
            asShipped(root);
            destroy(root.getBelow<KestroMoreApp>()->object());
        };
    }
    // The player is declared after the server, so it is destroyed first and the app never outlives
    // the server it talks to.
    player.emplace(options);
}

void PublisherTest::start() {
    boot(false);
    runUntil([] { return FirebaseInit::instance->firebaseinitSuccess; });
}

void PublisherTest::startAndLoad() {
    boot(true);
    // A count of 2 means that both files have been dealt with. A load that fails may remove its
    // loader before that, so its disappearance ends the wait as well.
    runUntil([] { return loader().CheckEndBlockCount == 2 || !loader().isLive(); });
}

void PublisherTest::runUntil(const std::function<bool()>& condition) {
    if (!pollUntil([this] { player->step(); }, condition)) throw std::runtime_error("waited in vain");
}

void PublisherTest::openPanel() {
    tapMore();
    runUntil([] { return !isSpinning(); });
}

void PublisherTest::waitForIcons() {
    const auto isSettled = [](const auto& tile) {
        return tile->isIconFailedToLoad || tile->gameImage->sprite->name.empty();
    };
    runUntil([&] { return std::ranges::all_of(tiles(), isSettled); });
}

Texts PublisherTest::events() const {
    Texts names;
    for (const auto& [name, parameter, value] : player->events().analytics) {
        if (name.starts_with("MoreApp") || name.starts_with("IconAd")) names.push_back(name);
    }
    return names;
}

int PublisherTest::requestsFor(const std::string& path) const {
    return static_cast<int>(std::ranges::count(server.requests(), path));
}

}  // namespace chimewood::test
