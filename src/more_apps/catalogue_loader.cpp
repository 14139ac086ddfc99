// The loader's way to its two files. What it makes of them is in selection.cpp.

#include "more_apps/catalogue_loader.h"

#include "core/core.h"
#include "more_apps/catalogue_files.h"
#include "more_apps/fetch.h"
#include "more_apps/panel.h"
#include "more_apps/spinner.h"

namespace chimewood {
namespace {

// The members are views, so the text behind them has to last as long as the table does. String
// literals do.
struct Account {
    std::string_view name;
    std::string_view file;
    std::string_view developerPage;
};

// `onWake` compares these names with `AccountName` exactly. A name that is not listed changes
// nothing, and the loader keeps the file and store page it got from the settings.
constexpr Account kAccounts[] = {
    {"MoreAppsTavorin", "qzr_tavorin_android_more_apps.json", platform::settings::kDeveloperPageTavorin},
    {"MoreAppsVarneldrelk", "qzr_varnel_android_more_apps.json", platform::settings::kDeveloperPageVarnel},
    {"MoreAppsIbrelDrelk", "qzr_celmarox_android_more_apps.json", platform::settings::kDeveloperPageIbrel},
};

/// While the panel is open the game takes no touches, and no static ad is chosen.
void announceOpening() {
    FirebaseInit::instance->logEvent("MoreAppLayoutOpen", "MoreAppLayoutOpen", "Success");
    DataManager::instance->isMoreAppOpen = true;
}

}  // namespace

/// All that differs between fetching the catalogue and fetching the account file.
struct FirebaseJsonLoad::File {
    // These are pointers to members because the two `File` constants are static and shared, while
    // the loader is supplied at each use, as in `this->*file.name`. The name is therefore read at
    // the moment of use, after `onWake` may have replaced it.
    std::string FirebaseJsonLoad::*name;
    int FirebaseJsonLoad::*attempts;
    Routine (FirebaseJsonLoad::*get)(std::string);
    void (FirebaseJsonLoad::*load)(const std::string&);

    /// The log lines of its stages. The two that only one of the files has are empty for the other.
    std::string_view lookingUp;
    std::string_view found;
    std::string_view notFound;
    std::string_view storageFailed;
    std::string_view tryingServer;
    std::string_view givingUp;
    std::string_view serverFailed;
    std::string_view fetched;
};

// Designated initialisers have to keep the order in which `File` declares its members. A log line
// left out, here `givingUp`, becomes an empty view, and `download` tests for that before logging
// it.
const FirebaseJsonLoad::File FirebaseJsonLoad::kCatalogueFile{
    .name = &FirebaseJsonLoad::ombriskServerAllAppLink,
    .attempts = &FirebaseJsonLoad::AllAppRequestCount,
    .get = &FirebaseJsonLoad::getAllAppData,
    .load = &FirebaseJsonLoad::loadAllAppJson,
    .lookingUp = "FirebaseJsonLoad 2-0 -> Firebase AllApp Ref Link Create",
    .found = "FirebaseJsonLoad 2-1 -> Firebase AllApp Ref Link Create Success Get Json Data",
    .notFound = "FirebaseJsonLoad 2-2 -> Ombrisk Server AllApp Ref Link Create Success Get Json Data",
    .storageFailed = "FirebaseJsonLoad 2-3 -> Firebase AllApp Get Json Data Fail ",
    .tryingServer = "FirebaseJsonLoad 2-4 -> Ombrisk Server AllApp Ref Link Create Success Get Json Data",
    .serverFailed = "FirebaseJsonLoad 2-5 -> OmbriskServer AllApp Get Json Data Fail ",
    .fetched = "FirebaseJsonLoad 2-6 -> Firebase Or OmbriskServer AllApp Get Json Data Success ",
};

const FirebaseJsonLoad::File FirebaseJsonLoad::kAccountFile{
    .name = &FirebaseJsonLoad::ombriskServerAccountLink,
    .attempts = &FirebaseJsonLoad::AccountAppsRequestCount,
    .get = &FirebaseJsonLoad::getAccountData,
    .load = &FirebaseJsonLoad::loadAccountJson,
    .lookingUp = "FirebaseJsonLoad 3-0 -> Firebase Account Ref Link Create",
    .found = "FirebaseJsonLoad 3-1 -> Firebase Account Ref Link Create Success Get Json Data",
    .notFound = "FirebaseJsonLoad 3-2 -> Ombrisk Server Account Ref Link Create Success Get Json Data",
    .storageFailed = "FirebaseJsonLoad 3-3 -> Firebase Account Get Json Data Fail ",
    .givingUp = "Ombrisk AccountApp Josn Fail",
    .serverFailed = "FirebaseJsonLoad 3-5 -> OmbriskServer Account Get Json Data Fail ",
    .fetched = "FirebaseJsonLoad 3-6 -> Firebase Or OmbriskServer Account Get Json Data Success ",
};

// Has to run before the account file is looked up, since `lookUp` and `serverAddress` both read
// `ombriskServerAccountLink`.
void FirebaseJsonLoad::onWake() {
    for (const Account& account : kAccounts) {
        if (account.name != AccountName) continue;
        ombriskServerAccountLink = account.file;
        MoreAppPlaystore = account.developerPage;
    }
}

void FirebaseJsonLoad::onDestroy() {
    log::info("FirebaseJsonLoad instance Destoryed");
}

// Picks one of three stages from the panel's flags. Without data it starts the fetch, and the
// panel is then built by `CheckAPISuccess`. With data but no tiles, as after a fetch in the
// background, it builds them. With both it only shows the layout again.
void FirebaseJsonLoad::LoadMoreApp() {
    const KestroMoreApp& panel = *KestroMoreApp::instance;
    if (!panel.isJsonLoaded) {
        log::info("FirebaseJsonLoad 0-0 -> CheckInternet");
        panel.MoreLayout->setActive(false);
        run(checkInternet(MoreAppsConstants::probeHost));
    } else if (!panel.MoreLayoutCreated) {
        log::info("FirebaseJsonLoad MoreAppLayoutCreated");
        createMoreAppLayout();
    } else {
        log::info("FirebaseJsonLoad MoreAppLayoutOpen");
        announceOpening();
        panel.MoreLayout->setActive(true);
        // Reopening does not pass through `AdjustContentSize`, which hides the spinner when the
        // panel is first built.
        LoadingTimerCS::hide();
        GoogleAds::instance->showStaticAd();
    }
}

void FirebaseJsonLoad::LoadAccountPlaystore() {
    // A background fetch that fails also ends up here, and it must not throw the player out to the
    // store.
    if (LoadInBackground) return;
    if (RedirectToPlayStore) {
        platform::services().device->openLink(MoreAppPlaystore);
        FirebaseInit::instance->logEvent("MoreAppPlayStore", "MoreAppPlayStore", "TapSuccess");
        log::info("FirebaseJsonLoad Playstore MoreApps opened");
    }
    // Reached even when `RedirectToPlayStore` is off, so a static ad is asked for whether or not
    // the store was opened.
    if (GoogleAds::instance) GoogleAds::instance->showStaticAd();
}

void FirebaseJsonLoad::createMoreAppLayout() {
    KestroMoreApp& panel = *KestroMoreApp::instance;
    FirebaseInit::instance->logEvent("MoreAppLayoutCreated", "MoreLayoutCreated", "Success");
    // Comes before `showStaticAd`, so that the ad code already finds `isMoreAppOpen` set.
    announceOpening();
    // From now on `LoadMoreApp` takes its reopening branch. Without this flag the next opening
    // would add every tile a second time.
    panel.MoreLayoutCreated = true;
    log::info("FirebaseJsonLoad 4-4 Final App Packages Count : {}", indexCount);
    log::info("FirebaseJsonLoad 4-4 App load Success");
    GoogleAds::instance->showStaticAd();
    panel.MoreLayout->setActive(true);

    panel.ImageBG->color = Maincolor;
    // Bounded by `indexCount` and not by the list's size, because slots past it hold blank
    // records. With five packages listed and three apps chosen, slots 0 to 2 become tiles.
    for (int slot = 0; slot < indexCount; ++slot) {
        const AllAppsTavorin& app = MoreAppShowData[slot];
        panel.addTile(app.UTM_Link, app.AppName, app.Icon, app.storeIconAddress(), Maincolor);
    }
    log::info("FirebaseJsonLoad 4-5 AdjustContentSize");
    // Has to follow the loop, as the row is laid out from the number of tiles added.
    panel.AdjustContentSize();
}

Routine FirebaseJsonLoad::checkInternet(std::string url) {
    platform::WebRequest answer;
    co_await more_apps::fetch(url, answer);
    co_await nextFrame();

    // Neither file is started here and `CheckAPISuccess` is not called, so `isJsonLoaded` stays
    // false and the next panel to start replaces this one.
    if (answer.failed()) {
        log::info("FirebaseJsonLoad 0-1 -> Internet Not Connected {}", answer.error);
        log::info("FirebaseJsonLoad 0-2 -> Destory MoreApp");
        LoadingTimerCS::hide();
        KestroMoreApp::instance->object().setActive(false);
        LoadAccountPlaystore();
        FirebaseInit::instance->logEvent("MoreAppNoInternet", "NoInternet", "Failed");
        co_return;
    }

    if (!LoadInBackground) LoadingTimerCS::show();
    log::info("FirebaseJsonLoad 1-0 -> Internet Connected Get Firebase Storage Ref Link");
    storage = platform::services().storage;
    // Both `storage` and this reference have to be set before the two calls below, which use them
    // at once.
    storageReference = {.bucket = firebaseStorateURL};
    // The two files proceed independently and may finish in either order. `CheckAPISuccess` is
    // where they meet.
    callFirebaseAllAppJson();
    callFirebaseAccountJson();
}

void FirebaseJsonLoad::callFirebaseAllAppJson() {
    lookUp(kCatalogueFile);
}

void FirebaseJsonLoad::callFirebaseAccountJson() {
    lookUp(kAccountFile);
}

Routine FirebaseJsonLoad::getAllAppData(std::string url) {
    return download(kCatalogueFile, std::move(url));
}

Routine FirebaseJsonLoad::getAccountData(std::string url) {
    return download(kAccountFile, std::move(url));
}

// The callback holds `file` by reference, which is sound because the only `File` objects are the
// two static constants. The answer may come after this loader has been replaced, so the callback
// is tied to the loader's life by `whileAlive`.
void FirebaseJsonLoad::lookUp(const File& file) {
    log::info("{}", file.lookingUp);
    const auto onAnswer = [this, &file](const platform::DownloadAddress& address) { downloadFrom(file, address); };
    storage->findDownloadAddress(storageReference.child(this->*file.name), whileAlive(*this, onAnswer));
}

void FirebaseJsonLoad::downloadFrom(const File& file, const platform::DownloadAddress& address) {
    if (address.url.empty()) {
        // Counting the failed lookup as an attempt tells `download` that the server is already its
        // last resort. The count goes to 1 here and to 2 in `download`, so a failure there is
        // final.
        ++(this->*file.attempts);
        log::info("{}{}", file.notFound, address.error);
        run((this->*file.get)(serverAddress(file)));
    } else {
        log::info("{}{}", file.found, address.url);
        run((this->*file.get)(address.url));
    }
}

// Tries `url` and, if that was the first attempt, the server. When storage gave an address, a
// failed fetch makes the count 1 and the routine awaits itself with the server's address; a second
// failure makes it 2 and ends the file. The counts are not reset, so a loader can go through this
// only once. `url` is taken by value because the routine outlives its caller's string.
Routine FirebaseJsonLoad::download(const File& file, std::string url) {
    platform::WebRequest answer;
    co_await more_apps::fetch(url, answer);
    const bool wasFirstAttempt = ++(this->*file.attempts) == 1;
    if (answer.failed() && wasFirstAttempt) log::warning("{}{}", file.storageFailed, answer.error);
    co_await nextFrame();

    if (!answer.failed()) {
        log::info("{}", file.fetched);
        (this->*file.load)(answer.body);
    } else if (wasFirstAttempt) {
        if (!file.tryingServer.empty()) log::info("{}", file.tryingServer);
        // The inner call loads the file or reports its failure, so nothing may be reported after
        // it here, or the file would count twice.
        co_await download(file, serverAddress(file));
    } else {
        if (!file.givingUp.empty()) log::warning("{}{}", file.givingUp, answer.error);
        log::warning("{}{}", file.serverFailed, answer.error);
        // A file that cannot be had must still be reported, or the other one would wait for it for
        // ever. On success the `load` method does the reporting.
        CheckAPISuccess();
    }
}

std::string FirebaseJsonLoad::serverAddress(const File& file) const {
    // Nothing is put between the two parts, so any separator has to be in one of the settings.
    return ombriskServerLink + this->*file.name;
}

void FirebaseJsonLoad::loadAllAppJson(const std::string& str) {
    log::info("FirebaseJsonLoad 2-7 -> AllApp Get Json Data Load And Parse");
    try {
        // If reading throws, the assignment does not happen and the flag stays down. The report
        // below is made either way.
        allAppList = more_apps::readCatalogue(str);
        AllAppLoaded = true;
    } catch (const std::exception& error) {
        log::warning("FirebaseJsonLoad 2-8 -> Error Parse AllApp Get Json Data Load And Parse {}", error.what());
        AllAppLoaded = false;
    }
    CheckAPISuccess();
}

void FirebaseJsonLoad::loadAccountJson(const std::string& str) {
    try {
        // The callback runs for each package that is listed for this app, and the order of those
        // calls becomes the order of the tiles. If the reader throws after some calls, the
        // packages gathered so far are kept and `AccountAppsLoaded` stays true, so the selection
        // goes on with a shorter list. A file that lists nothing leaves the flag false and counts
        // as failed.
        more_apps::readAccountFile(str, AccountName, packageName, [this](const std::string& listed) {
            PackageToShow.push_back(listed);
            log::info("Object Name: {}, Bundle Name: {}", packageName, listed);
            AccountAppsLoaded = true;
        });
    } catch (const std::exception& error) {
        log::warning("FirebaseJsonLoad 3-7 -> Error Account Failed Json Data Load And Parse {}", error.what());
    }
    if (AccountAppsLoaded) {
        log::info("FirebaseJsonLoad 3-7 -> Account Get Json Data Load And Parse");
    } else {
        log::warning("FirebaseJsonLoad 3-8 -> Account Failed Json Data Load And Parse");
    }
    CheckAPISuccess();
}

}  // namespace chimewood
