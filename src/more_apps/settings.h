#pragma once

#include <string>

#include "platform/settings.h"

namespace chimewood {

/// Which app this is, and where its publisher keeps the list of the others. A loader copies them when it is built.
struct MoreAppsConstants {
    static inline std::string packageName = platform::settings::kPackageName;
    /// The bucket in which both files are looked up first.
    static inline std::string firebaseStorateURL = platform::settings::kStorageBucket;
    /// Chooses the account file, and is the top-level key inside it.
    static inline std::string AccountName = "MoreAppsIbrelDrelk";
    /// The server that has the two files and the icons when their first address fails. Ends in a slash.
    static inline std::string ombriskServerLink = platform::settings::kServerUrl;
    static inline std::string ombriskServerAllAppLink = "qzr_android_all_apps.json";
    /// The account file's name and the account's page in the store. The loader sets its copies from `AccountName`.
    static inline std::string ombriskServerAccountLink;
    static inline std::string MoreAppPlaystore;
    /// Whether that page opens when the panel cannot.
    static inline bool RedirectToPlayStore = true;
    static inline bool isKids = false;
    /// Asked for its front page, to learn whether the network works.
    static inline std::string probeHost = platform::settings::kProbeHost;
};

}  // namespace chimewood
