// What the loader makes of its two files: the apps to promote, and their icons.

#include "core/core.h"
#include "more_apps/catalogue_files.h"
#include "more_apps/catalogue_loader.h"
#include "more_apps/panel.h"
#include "more_apps/spinner.h"

namespace chimewood {
namespace {

// Needs a live panel. Closing it also clears `isMoreAppOpen` and asks for a static ad, even if the
// panel was never shown.
void reportFailure(std::string_view message) {
    log::warning("{}", message);
    LoadingTimerCS::hide();
    KestroMoreApp::instance->CloseMoreApp();
    FirebaseInit::instance->logEvent("MoreAppAPIFailed", "MoreAppAPIFailed", "Failed");
}

}  // namespace

void FirebaseJsonLoad::CheckAPISuccess() {
    // The count is advanced inside the log call, so removing that line would stop the selection
    // from ever running.
    log::info("FirebaseJsonLoad 4-x -> CheckEndBlockCount {}", ++CheckEndBlockCount);
    if (CheckEndBlockCount == 1) return;

    log::info("FirebaseJsonLoad 4-0 -> Checking API success");
    // Judged only once both files have ended, so a failure of the first is not acted on until the
    // second is in.
    if (!AllAppLoaded || !AccountAppsLoaded) {
        reportFailure("FirebaseJsonLoad 4-1 -> API failed");
        if (RedirectToPlayStore) LoadAccountPlaystore();
        return;
    }

    const AllAppsTavorin own = ownRecord();
    if (own.App_ID == 0) {
        log::info("FirebaseJsonLoad 4-1 -> App Id  :  {}", own.App_ID);
        reportFailure("FirebaseJsonLoad 4-1 -> All app json Does not contain current package Game");
        LoadAccountPlaystore();
        return;
    }

    chooseApps(own);
    KestroMoreApp::instance->isJsonLoaded = true;
    FirebaseInit::instance->logEvent("MoreAppAPISuccess", "MoreAPILoad", "Success");
    // Opens the getters to the icon ads, so it has to come after `chooseApps` has filled the list.
    isMoreAppDataLoaded = true;
    // After a background fetch the tiles are left for `LoadMoreApp` to build. The flag is cleared
    // only after this test, and from then on the loader may show things.
    if (!LoadInBackground) createMoreAppLayout();
    LoadInBackground = false;
}

FirebaseJsonLoad::AllAppsTavorin FirebaseJsonLoad::ownRecord() const {
    const auto& records = allAppList.records;
    // Searches from the end, so the last of several records for this package wins. When there is
    // none, a blank record is returned, whose `App_ID` of 0 is what `CheckAPISuccess` tests for.
    const auto last = std::ranges::find(records.rbegin(), records.rend(), packageName, &AllAppsTavorin::AppBundleID);
    return last == records.rend() ? AllAppsTavorin{} : *last;
}

void FirebaseJsonLoad::chooseApps(const AllAppsTavorin& own) {
    isKids = own.isForChildren();
    log::info("{}", isKids ? "FirebaseJsonLoad 4-2 -> App load Kids Yes" : "FirebaseJsonLoad 4-2 -> App load Kids No");
    AgeID = own.Age;
    // A colour that cannot be read becomes black.
    Maincolor = more_apps::readHtmlColor(own.ColorCode).value_or(kBlack);

    MoreAppShowData.assign(PackageToShow.size(), {});
    // The count is static and may still hold the result of an earlier loader.
    indexCount = 0;
    log::info("FirebaseJsonLoad 4-3 App Packages Count : {}   All APP Count : {}", PackageToShow.count(),
              allAppList.records.count());
    // The outer loop gives the result the order of the account file, not that of the catalogue. If
    // packages A and B are listed and the catalogue has A twice, both records of A can take the
    // two slots, and the search ends before B.
    for (const std::string& package : PackageToShow) {
        for (const AllAppsTavorin& app : allAppList.records) {
            // A catalogue that has a package twice can offer more apps than there are slots.
            if (indexCount == MoreAppShowData.count()) return;
            if (app.AppBundleID == package && !app.UTM_Link.empty()) offer(app);
        }
    }
}

void FirebaseJsonLoad::offer(const AllAppsTavorin& app) {
    if (isKids) log::info("UTM LINK {}", app.UTM_Link);
    // An app must not be rated older than this one, and a children's app promotes only children's
    // apps. If this app has age 8 and is for children, one of age 12 is refused, as is one of age
    // 6 without the "YES" mark. If it is not for children, the latter is accepted.
    if (app.Age > AgeID || (isKids && !app.isForChildren())) return;
    if (!isKids) log::info("Moreapp indexCount {}", indexCount);
    MoreAppShowData[indexCount++] = app;
}

std::string FirebaseJsonLoad::getIconName(int index) const {
    // The index is checked against the chosen apps and not the list's size, as the list can end in
    // blank slots.
    return isChosen(index) ? MoreAppShowData[index].AppName : "";
}

std::string FirebaseJsonLoad::getIconLink(int index) const {
    return isChosen(index) ? MoreAppShowData[index].Icon : "";
}

std::string FirebaseJsonLoad::getIconLink_PlayStore(int index) const {
    return isChosen(index) ? MoreAppShowData[index].storeIconAddress() : "";
}

std::string FirebaseJsonLoad::getUtmIconAdLink(int index) const {
    return isChosen(index) ? MoreAppShowData[index].UTM_Link_IconAds : "";
}

Sprite FirebaseJsonLoad::getImage(const std::string& key) const {
    // A lookup must not create an entry, because an empty sprite stored under the key would keep
    // `addImage` from ever storing the real one.
    const auto found = GameImages.find(key);
    return found == GameImages.end() ? Sprite() : found->second;
}

void FirebaseJsonLoad::addImage(const std::string& key, const Sprite& iconTexture) {
    GameImages.try_emplace(key, iconTexture);
}

}  // namespace chimewood
