/*
 * Lays out the coin popup and the video popup from the same parts: a panel with a picture, a
 * caption and a row of buttons. The coin popup has two pages, a question and a notice, and
 * animator states that show one page and hide the other. Its component opens and closes it by
 * playing those states, so their names must match the ones played there. The video popup has a
 * single page, which opens by itself.
 */
#include <string>
#include <utility>

#include "shell/bar/counter.h"
#include "shell/popups/coin_popups.h"
#include "shell/popups/popup_parts.h"

namespace chimewood {
namespace {

using kit::Hue;

constexpr Vec2 kPanelAt{0, 0.15f};
constexpr Vec2 kPanelSize{7.2f, 5.4f};

/// A panel with a picture in beams of light, a text beneath it, and room for a row of buttons.
struct Offer {
    kit::PopupFrame frame;
    // Refers to the caption on the panel, so it is good for as long as the panel exists.
    Text& text;
};

// The caption starts empty, and the caller or the popup's component fills it in. The close button
// sits just inside the top right corner, at {3.6, 2.7} less 0.2 each way, which is {3.4, 2.5}.
Offer addOffer(Object& root, std::string title, Hue hue, std::string_view picture, Action onClose) {
    const kit::PopupFrame frame = kit::popup(root, kPanelAt, kPanelSize, std::move(title), hue);
    popups::addRays(frame.panel, {0, 1.1f}, 2.6f, kit::color(Hue::Yellow));
    kit::sway(kit::picture(frame.panel, picture, {0, 1.15f}, uniform(1.5f)).object(), 7, 2);
    kit::roundButton(frame.panel, "Close",
                     {.at = kPanelSize / 2 - uniform(0.2f), .hue = Hue::Red, .icon = "icons/close"},
                     std::move(onClose));
    return {frame, kit::caption(frame.panel, "", {0, -0.38f}, 0.38f, 6.4f)};
}

// At x = 1.55 a button 2.9 wide reaches from 0.1 to 3.0. A pair at -1.55 and 1.55 therefore has a
// gap of 0.2 in the middle and stays within the panel's half width of 3.6.
Object& addChoice(const Offer& offer, float x, const char* text, const char* icon, Hue hue, Action onClick) {
    const kit::ButtonStyle style{{x, -1.65f}, {2.9f, 1.1f}, hue, icon, text};
    return kit::slabButton(offer.frame.panel, text, style, std::move(onClick)).object();
}

Animator::State closing(const Offer& offer) {
    // The frame is copied into the state, because the state is played long after the builder and
    // its Offer are gone.
    return [frame = offer.frame](const Tween& timeline) {
        popups::popOut(timeline, frame.panel, 0.3f);
        timeline.append(tween::fade(frame.backing, 0, 0.15f));
    };
}

}  // namespace

void buildCoinPopup(Object& root) {
    root.name = "Coin popup";
    root.layer = Layer::Popups;
    auto& popup = root.add<CoinVideoPopCS>();
    const Action no = popup.action(&CoinVideoPopCS::noBtnClick);
    const Action watch = popup.action(&CoinVideoPopCS::WatchVideoAd);

    Object& questionPage = root.addChild("Question");
    const Offer question = addOffer(questionPage, "Unlock", Hue::Purple, "icons/lock", no);
    // Yes and Watch share one place. The opening states switch one of them on and the other off.
    Object& pay =
        addChoice(question, -1.55f, "Yes", "icons/tick", Hue::Green, popup.action(&CoinVideoPopCS::yesBtnClick));
    Object& watchInstead = addChoice(question, -1.55f, "Watch", "icons/video", Hue::Green, watch);
    addChoice(question, 1.55f, "No", "icons/close", Hue::Red, no);
    popup.PopText = question.text;

    Object& noticePage = root.addChild("Notice");
    const Offer notice = addOffer(noticePage, "Earn coins", Hue::Orange, "icons/coin", no);
    addChoice(notice, -1.55f, "Watch", "icons/video", Hue::Green, watch);
    addChoice(notice, 1.55f, "Games", "icons/minigames", Hue::Purple, popup.action(&CoinVideoPopCS::miniGamesBtnClick));
    popup.PopText2 = notice.text;

    // There is one purse for both pages. It is built on the question's panel and moves to
    // whichever panel opens.
    const Counter balance = addCounter(question.frame.panel, "icons/coin", {-2.3f, 1.2f}, 0.8f);
    Object& purse = balance.panel;
    popup.CoinText = balance.text;

    // Until it is opened, it is neither seen nor in the way.
    questionPage.setActive(false);
    noticePage.setActive(false);
    const auto opening = [&](const Offer& offer, bool forVideo) -> Animator::State {
        // The state outlives this function. What it captures are references to objects of the
        // scene, not to the builder's own variables, so they still hold when it is played.
        return [&, &panel = offer.frame.panel, forVideo](const Tween& timeline) {
            // Each panel is a direct child of its page, so its parent tells which page to show.
            // Opening the notice from the question thereby hides the question.
            questionPage.setActive(panel.parent() == questionPage);
            noticePage.setActive(panel.parent() == noticePage);
            pay.setActive(!forVideo);
            watchInstead.setActive(forVideo);
            purse.setParent(panel);
            popups::popIn(timeline, panel);
        };
    };
    // No initial state is set, so the popup stays hidden until one of the open methods plays a
    // state.
    popup.PopUpAnim = root.add<Animator>();
    popup.PopUpAnim->addState("openCoinPopAnim", opening(question, false));
    popup.PopUpAnim->addState("openVideoPop", opening(question, true));
    popup.PopUpAnim->addState("openNotEnoughCoinPopew", opening(notice, false));
    popup.PopUpAnim->addState("CloseCoinPopAnim", closing(question));
    popup.PopUpAnim->addState("CloseNotEnoughCoinPopew", closing(notice));
}

void buildVideoPopup(Object& root) {
    root.name = "Video popup";
    auto& popup = root.add<VideoPopCS>();
    const Offer offer =
        addOffer(root, "Film time", Hue::Teal, "popups/television", popup.action(&VideoPopCS::ClosePop));
    offer.text.text = "Watch a short video, then pick another game?";
    addChoice(offer, 0, "Watch", "icons/video", Hue::Green, popup.action(&VideoPopCS::WatchAd));

    auto& animator = root.add<Animator>();
    animator.addState("InitVideoPOp",
                      [&panel = offer.frame.panel](const Tween& timeline) { popups::popIn(timeline, panel); });
    animator.addState("InitVideoPOp_R", closing(offer));
    // Unlike the coin popup, this one needs no call to open.
    animator.initialState = "InitVideoPOp";
}

}  // namespace chimewood
