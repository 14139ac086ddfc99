#pragma once

#include <map>
#include <string>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/list.h"
#include "more_apps/settings.h"
#include "platform/storage.h"

namespace chimewood {

/// Fetches the publisher's catalogue and account file, chooses the apps to promote, and keeps their icons.
///
/// A loader fetches once. When that fails, the next More tap replaces it together with its panel.
class FirebaseJsonLoad : public Component {
public:
    /// One app of the catalogue. The fields are named as the file's keys.
    struct AllAppsTavorin {
        int App_ID = 0;
        std::string AppName;
        std::string AppBundleID;
        /// A path on the publisher's server.
        std::string Icon;
        std::string Link;
        std::string Account;
        std::string ColorCode;
        int Age = 0;
        /// What a tile opens, and what an icon ad opens.
        std::string UTM_Link;
        std::string UTM_Link_IconAds;
        std::string Icon_Link_Playstore;
        std::string IsCoppa;

        bool isForChildren() const { return IsCoppa == "YES"; }
        /// The icon on the store's image server, at the size that tiles need.
        std::string storeIconAddress() const { return Icon_Link_Playstore + "=s200"; }
    };

    struct AllAppList {
        /// In file order.
        List<AllAppsTavorin> records;
    };

    /// Fetch without showing anything: no spinner, no store page, no panel. Cleared by a successful selection.
    bool LoadInBackground = false;
    platform::Storage* storage = nullptr;
    platform::StorageReference storageReference;

    std::string packageName = MoreAppsConstants::packageName;
    std::string firebaseStorateURL = MoreAppsConstants::firebaseStorateURL;
    std::string AccountName = MoreAppsConstants::AccountName;
    std::string ombriskServerLink = MoreAppsConstants::ombriskServerLink;
    std::string ombriskServerAllAppLink = MoreAppsConstants::ombriskServerAllAppLink;
    std::string ombriskServerAccountLink = MoreAppsConstants::ombriskServerAccountLink;
    std::string MoreAppPlaystore = MoreAppsConstants::MoreAppPlaystore;
    bool RedirectToPlayStore = MoreAppsConstants::RedirectToPlayStore;

    /// These three come from this app's own record.
    bool isKids = MoreAppsConstants::isKids;
    int AgeID = 0;
    Color Maincolor{0, 0, 0, 0};

    bool AllAppLoaded = false;
    /// The account file listed at least one app for this one.
    bool AccountAppsLoaded = false;
    /// Attempts at each file that have ended, a failed storage lookup included.
    int AllAppRequestCount = 0;
    int AccountAppsRequestCount = 0;
    /// How many of the two files are done with, for better or worse.
    int CheckEndBlockCount = 0;
    bool isMoreAppDataLoaded = false;

    AllAppList allAppList;
    /// The chosen apps are the first `indexCount` of `MoreAppShowData`, which has a slot for each listed package.
    static inline int indexCount = 0;
    List<AllAppsTavorin> MoreAppShowData;
    List<std::string> PackageToShow;
    /// Icons by app name, shared by the tiles and the icon ads.
    std::map<std::string, Sprite> GameImages;

    /// Opens the panel, after building it or fetching its data if need be.
    void LoadMoreApp();
    /// Opens the publisher's page in the store in place of the panel.
    void LoadAccountPlaystore();
    /// Builds the tiles and opens the panel.
    void createMoreAppLayout();

    /// Asks `url` for anything at all, and starts on both files if it answers.
    Routine checkInternet(std::string url);
    /// Each file is looked up in storage, fetched with the server as its fallback, read, and reported to
    /// `CheckAPISuccess` exactly once.
    void callFirebaseAllAppJson();
    void callFirebaseAccountJson();
    Routine getAllAppData(std::string url);
    Routine getAccountData(std::string url);
    void loadAllAppJson(const std::string& str);
    void loadAccountJson(const std::string& str);
    /// The second call chooses the apps, or reports that it cannot.
    void CheckAPISuccess();

    /// Zero until the apps have been chosen.
    int getNumberOfMoreAppCount() const { return isMoreAppDataLoaded ? indexCount : 0; }
    /// Each is empty unless `index` is below that count.
    std::string getIconName(int index) const;
    std::string getIconLink(int index) const;
    std::string getIconLink_PlayStore(int index) const;
    std::string getUtmIconAdLink(int index) const;

    /// Empty when no icon is stored under `key`.
    Sprite getImage(const std::string& key) const;
    /// The first icon stored under a key stays.
    void addImage(const std::string& key, const Sprite& iconTexture);

private:
    struct File;
    static const File kCatalogueFile;
    static const File kAccountFile;

    void onWake() override;
    void onDestroy() override;

    void lookUp(const File& file);
    void downloadFrom(const File& file, const platform::DownloadAddress& address);
    Routine download(const File& file, std::string url);
    std::string serverAddress(const File& file) const;

    AllAppsTavorin ownRecord() const;
    void chooseApps(const AllAppsTavorin& own);
    void offer(const AllAppsTavorin& app);
    bool isChosen(int index) const { return index >= 0 && index < getNumberOfMoreAppCount(); }
};

}  // namespace chimewood
