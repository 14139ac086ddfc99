/*
 * Builds the exit popup: the question with its three buttons, a musician, and a tray of promoted
 * apps. The activity strip is given as a prefab, which ExitPopScript creates only on the openings
 * that show it. The popup opens by its initial state and closes when the component plays
 * ExitPopClose.
 */
#include "more_apps/more_apps.h"
#include "shell/popups/exit_popup.h"
#include "shell/popups/exit_strip.h"
#include "shell/popups/popup_parts.h"
#include "shell/screens/mascots.h"

namespace chimewood {

void buildExitPopup(Object& root) {
    using kit::Hue;
    root.name = "Exit popup";
    root.order = popups::kExitOrder;
    auto& popup = root.add<ExitPopScript>();
    popup.IconScrollPrefab = buildExitStrip;

    Object& panel = kit::popup(root, {popups::kClearOfRectangleAd, 1.15f}, {7.2f, 4.3f}).panel;
    // This wording shows when ExitPopScript has none for the tapped button.
    popup.textTitle = kit::caption(panel, "LEAVE THIS GAME?", {0, 1.05f}, 0.58f, 5.4f);
    screens::addMusician(panel, screens::kPanda, {4.5f, -2.1f}, 0.8f);

    constexpr float kRowY = -0.48f;
    popup.btn_Yes =
        popups::addAnswer(panel, {-2, kRowY}, "Yes", "icons/tick", Hue::Green, popup.action(&ExitPopScript::yesBtn));
    popup.btn_No =
        popups::addAnswer(panel, {0, kRowY}, "No", "icons/close", Hue::Red, popup.action(&ExitPopScript::noBtn));
    popup.btn_More =
        popups::addAnswer(panel, {2, kRowY}, "More", "icons/more", Hue::Orange, popup.action(&ExitPopScript::MoreBtn));

    Object& promotions = root.addChild("Icon ads", {popups::kClearOfRectangleAd, 0});
    more_apps::addIconAds(popups::addTray(promotions, 8.1f), 4);
    // Off until ExitPopScript decides at its start whether this opening shows it.
    promotions.setActive(false);
    popup.ExitIconAds = promotions;

    auto& animator = root.add<Animator>();
    animator.addState("ExitPopOpen", [&panel](const Tween& timeline) { popups::popIn(timeline, panel); });
    // The panel shrinks while the whole popup fades, both in 0.15 s. DestroyFunc is called after
    // the same time, so the two must be changed together.
    animator.addState("ExitPopClose", [&root, &panel](const Tween& timeline) {
        popups::popOut(timeline, panel, 0.15f);
        timeline.join(tween::fade(root, 0, 0.15f).ease(Ease::InQuad));
    });
    animator.initialState = "ExitPopOpen";
}

}  // namespace chimewood
