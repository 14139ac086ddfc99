/*
 * Fills icon slots in other screens with apps that the loader has already chosen. On start a group
 * copies the names and links of those apps, then deals them out at random to its slots. Each slot
 * takes its icon from the loader's cache or fetches it and adds it there, so that tiles and other
 * slots can reuse it. Slots or groups left without an app are hidden in the way their settings
 * say.
 */
#include "more_apps/icon_ads.h"

#include <numeric>

#include "core/core.h"
#include "more_apps/fetch.h"
#include "more_apps/panel.h"

namespace chimewood {
namespace {

/// Answers whether `fate` is one that does something.
bool apply(Constants::IfNoData fate, Object& object) {
    using enum Constants::IfNoData;
    // `DoNothing` yields false, which is how `hideIcons` learns that the group itself was left
    // alone and its slots need handling.
    switch (fate) {
        case Inactive: object.setActive(false); return true;
        case Destory: destroy(object); return true;
        case HideWithScaleZero: object.scale = {}; return true;
        case SetPosOutSideCamera: object.setPosition({5000, 5000}); return true;
        case DoNothing: break;
    }
    return false;
}

}  // namespace

void MoreAppIconAdCS::setLinkAndText(const std::string& url, const std::string& name, const std::string& imageLink,
                                     const std::string& imageLink_PlayStore, Color color) {
    log::info("icon Ad set {} {} {}", name, url, imageLink);
    gameText = name;
    gameUTMLink = url;
    gameImageLink = imageLink;
    gameImageLink_PlayStore = imageLink_PlayStore;
    isIconAdActive = true;
    if (FrontBorder) FrontBorder->color = color;

    // The cache is keyed by app name, the same key under which `loadIcon` stores what it fetched.
    if (const Sprite cached = KestroMoreApp::instance->MoreAppData->getImage(name)) {
        icon->sprite = cached;
        log::info(" ICON AD Loaded From Cache image {}", name);
    } else {
        log::info(" ICON AD Loading Image {} {}", name, gameImageLink);
        run(loadIcon(imageLink_PlayStore));
    }
}

void MoreAppIconAdCS::OnTapBtn() {
    log::info("icon Ad Taped {} {} {}", gameText, gameUTMLink, gameImageLink);
    FirebaseInit::instance->logEvent(firebaseLogEvent, "Open", "Success");
    platform::services().device->openLink(gameUTMLink);
}

// Tries the store's address first and the publisher's server second. `FirebaseFailed` is set
// before the second try, so a failure there ends the matter and the slot keeps the sprite it had.
Routine MoreAppIconAdCS::loadIcon(std::string address) {
    Sprite loaded;
    co_await more_apps::fetchIcon(address, loaded);
    if (loaded) {
        icon->sprite = loaded;
        log::info("IconAds Success image Download  {}", address);
        KestroMoreApp::instance->MoreAppData->addImage(gameText, loaded);
    } else if (!FirebaseFailed) {
        FirebaseFailed = true;
        run(loadIcon(MoreAppsConstants::ombriskServerLink + gameImageLink));
    }
}

void MoreAppIconGridDataCS::getData() {
    const Ref<FirebaseJsonLoad> loader = KestroMoreApp::instance->MoreAppData;
    // A missing loader counts as having no apps. So does one that has not finished choosing, and
    // apps chosen later do not reach this group.
    NumOfMoreApps = loader ? loader->getNumberOfMoreAppCount() : 0;
    if (NumOfMoreApps == 0) return hideIcons();

    isIconAdActive = true;
    MainColor = loader->Maincolor;
    // The four lists grow in step, so one index means the same app in all of them. `setData`
    // relies on that.
    for (int index = 0; index < NumOfMoreApps; ++index) {
        IconName.push_back(loader->getIconName(index));
        IconLink.push_back(loader->getIconLink(index));
        UtmLink.push_back(loader->getUtmIconAdLink(index));
        IconLink_PlayStore.push_back(loader->getIconLink_PlayStore(index));
    }
    setData();
}

void MoreAppIconGridDataCS::setData() {
    // Holds the indices of apps not yet handed out. `takeAt` removes the one it returns, so no
    // index is dealt twice. With three apps and five slots, the first three slots get the apps in
    // random order and the last two find the list empty and are treated by
    // `ifNoMoreAppDataForChild`.
    List<int> unused(IconName.size());
    std::iota(unused.begin(), unused.end(), 0);
    for (const Ref<MoreAppIconAdCS>& slot : IconAdList) {
        if (unused.empty()) {
            apply(ifNoMoreAppDataForChild, slot->object());
        } else {
            const int app = unused.takeAt(random::index(unused));
            slot->setLinkAndText(UtmLink[app], IconName[app], IconLink[app], IconLink_PlayStore[app], MainColor);
        }
    }
}

void MoreAppIconGridDataCS::hideIcons() {
    if (apply(ifNoMoreAppDataForParent, object())) return;
    for (const Ref<MoreAppIconAdCS>& slot : IconAdList) apply(ifNoMoreAppDataForChild, slot->object());
}

}  // namespace chimewood
