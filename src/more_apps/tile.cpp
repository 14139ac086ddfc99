/*
 * Fills one tile and finds its icon: first in the cache of the panel's loader, then at the store's
 * address, then once on the publisher's server. A downloaded icon goes into that cache under the
 * app's name. The panel's shared copy must therefore exist before a tile is filled.
 */
#include "more_apps/tile.h"

#include "core/core.h"
#include "more_apps/fetch.h"
#include "more_apps/panel.h"

namespace chimewood {

void KestroMoreAppScrollTileCS::setLinkAndText(const std::string& url, const std::string& name,
                                               const std::string& imageLink, const std::string& icon_PlayStore,
                                               Color color) {
    // The name is also the cache key, so it must be set before findIcon() runs.
    gameText->text = name;
    gameUTMLink = url;
    gameImageLink = imageLink;
    gameImageLink_Playstore = icon_PlayStore;
    findIcon();
    btnTint->color = color;
}

void KestroMoreAppScrollTileCS::OnTapBtn() {
    FirebaseInit::instance->logEvent("MoreAppIconClick", "Open", "Success");
    platform::services().device->openLink(gameUTMLink);
}

void KestroMoreAppScrollTileCS::onEnable() {
    if (!isIconFailedToLoad) return;
    findIcon();
    log::info("Tile OnEnable Icon Request");
}

void KestroMoreAppScrollTileCS::onDisable() {
    // Closing the panel abandons a request under way. Unless that counts as a failure, the icon never comes.
    if (std::exchange(awaitsIcon_, false)) isIconFailedToLoad = true;
}

void KestroMoreAppScrollTileCS::findIcon() {
    if (const Sprite cached = KestroMoreApp::instance->MoreAppData->getImage(gameText->text)) {
        gameImage->sprite = cached;
        log::info(" Loaded From Cache image {}", gameText->text);
    } else {
        run(loadIcon(gameImageLink_Playstore));
    }
}

// The address is taken by value because the routine outlives the temporary string that the second
// attempt passes.
Routine KestroMoreAppScrollTileCS::loadIcon(std::string address) {
    isIconFailedToLoad = false;
    awaitsIcon_ = true;
    Sprite loaded;
    co_await more_apps::fetchIcon(address, loaded);
    awaitsIcon_ = false;
    isIconFailedToLoad = !loaded;

    if (loaded) {
        log::info("MoreTile Success image Download  {}", address);
        gameImage->sprite = loaded;
        KestroMoreApp::instance->MoreAppData->addImage(gameText->text, loaded);
    } else if (!FirebaseFailed) {
        // Raised before the second attempt, so if that fails too, the chain ends with
        // isIconFailedToLoad left true.
        FirebaseFailed = true;
        run(loadIcon(MoreAppsConstants::ombriskServerLink + gameImageLink));
    }
}

}  // namespace chimewood
