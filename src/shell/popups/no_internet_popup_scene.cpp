/*
 * Builds the no-internet popup's picture and ties its button to the component that runs it.
 */
#include "shell/popups/no_internet_popup.h"
#include "shell/popups/popup_parts.h"

namespace chimewood {

void buildNoInternetPopup(Object& root) {
    root.name = "No-internet popup";
    root.order = popups::kGateOrder;
    auto& popup = root.add<NoInternetPopup>();

    // The menus that open it may have the native ad on their left 40%.
    const auto [backing, panel] = kit::popup(root, {2.3f, 0.2f}, {6.6f, 5.2f}, "No internet", kit::Hue::Blue);
    // The backing and the panel must be set before onWake gets as far as animating them, since it
    // goes through both references: it fades the one and scales the other up from nothing.
    popup.bg = backing;
    popup.Popup = panel;
    kit::bob(kit::picture(panel, "popups/offline", {-0.55f, 0.75f}).object());
    kit::sway(kit::picture(panel, "icons/no_network", {1.85f, 0.55f}, uniform(1.3f)).object(), 6, 2);
    kit::caption(panel, "Ask a grown-up to check the connection.", {0, -0.95f}, 0.42f, 4.6f);
    kit::slabButton(panel, "Try Again",
                    {.at = {0, -2.35f}, .size = {3.7f, 1.2f}, .icon = "icons/restart", .text = "Try Again"},
                    popup.action(&NoInternetPopup::TryAgain));
}

}  // namespace chimewood
