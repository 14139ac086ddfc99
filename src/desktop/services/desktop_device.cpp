/*
 * Answers the game's questions about the device from the network interfaces, the camera and a few
 * fixed values, and lets the window or a driver override some of them. Key presses and state
 * changes are posted to the mailbox, so the game sees them at a delivery and not in the middle of
 * a frame. Links and file names are checked before they are acted on.
 */
#include "desktop/services/desktop_device.h"

#include <memory>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "desktop/services/addresses.h"
#include "desktop/services/files.h"
#include "engine/log.h"
#include "engine/view.h"

namespace chimewood::desktop {
namespace {

using platform::Reachability;

/// A desktop passes for a system that is recent enough to ask before it posts notifications.
constexpr int kSystemLevel = 33;

bool leadsOutside(const ifaddrs& interface) {
    // Masking with all three flags and comparing with two demands that the interface is up and
    // running and also that it is not the loopback.
    const unsigned flags = interface.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK);
    return flags == (IFF_UP | IFF_RUNNING) && interface.ifa_addr != nullptr &&
           (interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6);
}

Reachability reachabilityOfInterfaces() {
    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0) return Reachability::NotReachable;
    // From here the list is freed on every way out, including the early return inside the loop.
    const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> interfaces(first, ::freeifaddrs);

    Reachability best = Reachability::NotReachable;
    for (const ifaddrs* interface = first; interface != nullptr; interface = interface->ifa_next) {
        if (!leadsOutside(*interface)) continue;
        const bool isModem = std::string_view(interface->ifa_name).starts_with("ww");
        // Any other interface settles the answer, while a modem is only remembered: "wwan0"
        // followed by "eth0" gives `LocalAreaNetwork`, and "wwan0" alone gives `CarrierData`.
        if (!isModem) return Reachability::LocalAreaNetwork;
        best = Reachability::CarrierData;
    }
    return best;
}

}  // namespace

void DesktopDevice::pressBack() {
    mailbox_.post([this] {
        ++backPresses_;
        // Posted during a delivery, this waits for the next one, so the key stays down from one
        // delivery to the following one. A count rather than a flag lets presses overlap without
        // the first release ending the second press.
        mailbox_.post([this] { --backPresses_; });
    });
}

void DesktopDevice::setAppState(platform::AppState state) {
    // The new state is stored at once, though the listener hears of it later. Setting the same
    // state twice posts one message.
    if (std::exchange(state_, state) == state) return;
    mailbox_.post([this, state] {
        // The listener is looked up at delivery, so one set after the change was posted still
        // hears of it. The copy stays alive even if the call replaces `stateListener_`.
        if (const auto listener = stateListener_) listener(state);
    });
}

int DesktopDevice::systemConstant(std::string_view /*className*/, std::string_view field) const {
    return field == "SDK_INT" ? kSystemLevel : 0;
}

float DesktopDevice::screenDpi() const {
    // The design canvas is taken to be a tablet's screen, however large the window shows it.
    return 160 * camera::pixelsPerUnit() / kPixelsPerUnit;
}

Reachability DesktopDevice::reachability() const {
    // This tests whether an answer was forced at all; the next line reads which one. A forced
    // `false` must not fall through to the interfaces.
    if (!forcedNetwork_) return reachabilityOfInterfaces();
    return *forcedNetwork_ ? Reachability::LocalAreaNetwork : Reachability::NotReachable;
}

void DesktopDevice::setAppStateListener(std::function<void(platform::AppState)> listener) {
    stateListener_ = std::move(listener);
}

void DesktopDevice::openLink(const std::string& url) {
    if (!hasScheme(url, {"http", "https", "market"})) {
        log::error("Refused to open {:?}: not a web or store link", url);
    } else if (linkOpener_) {
        linkOpener_(url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        log::error("Cannot open {}: {}", url, SDL_GetError());
    }
}

bool DesktopDevice::saveFile(const std::string& name, std::string_view bytes) {
    // The check comes before the join, because a name with a separator could lead out of
    // `dataDir_`.
    if (isPlainFileName(name)) return saveOrLog(dataDir_ / name, bytes);
    log::error("Refused to save {:?}: not a plain file name", name);
    return false;
}

}  // namespace chimewood::desktop
