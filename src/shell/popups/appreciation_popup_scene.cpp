/*
 * Builds the praise popup in two stages. The template adds only the component and hands it
 * `dress`, which `OpenPopup` calls once the popup is to be seen. `dress` then loads the words and
 * voices, lays out the panel and registers the two animations that the component plays by name, so
 * "OpenAnim" and "charAnim" must stay the same in both places.
 */
#include "shell/popups/appreciation_popup.h"
#include "shell/popups/popup_parts.h"
#include "shell/screens/mascots.h"

namespace chimewood {
namespace {

constexpr int kPraiseWords = 6;

void dress(Object& root) {
    AppreciationPopUpCS& popup = *root.get<AppreciationPopUpCS>();
    // The files count from 1 and the lists from 0, so word 1 and its voice both land at index 0.
    // Adding them in the same turn keeps `whichText` valid for both lists.
    for (int i = 1; i <= kPraiseWords; ++i) {
        popup.AppreciationTextList.push_back(sprite(fmt::format("praise/word{}", i)));
        popup.AppreciationTextSoundList.push_back(clip(fmt::format("voice/praise{}", i)));
    }
    popup.InitVocal = clip("popups/ta_da");

    Object& panel = kit::popup(root, {popups::kClearOfRectangleAd, -0.15f}, {7, 5.4f}).panel;
    popups::addRays(panel, {0, 0.05f}, 4.9f, kit::color(kit::Hue::Yellow));
    // Each turn places one large and one small star, mirrored about the middle: the large ones
    // stand at x = -2.35 and 2.35.
    for (const float side : {-1.0f, 1.0f}) {
        kit::sway(kit::picture(panel, "popups/star", {side * 2.35f, 0.55f}, uniform(1.25f)).object(), 14, 1.6f);
        kit::sway(kit::picture(panel, "popups/star", {side * 2.2f, -0.95f}, uniform(0.8f)).object(), 14, 1.3f);
    }
    Object& player = screens::addMusician(panel, random::pick(screens::kBand), {0, -1.75f}, 0.9f);
    // Left without a picture, because `OpenPopup` sets the sprite of the chosen word.
    popup.AppreciationText = kit::picture(panel, Sprite(), {0, 2.5f}, {6.9f, 1.7f});
    kit::sway(popup.AppreciationText->object(), 2, 2);

    Button& button = kit::slabButton(
        panel, "Continue", {.at = {0, -2.55f}, .size = {3.7f, 1.25f}, .icon = "icons/play", .text = "Continue"},
        popup.action(&AppreciationPopUpCS::continueTap));
    // Added after `continueTap`, because this handler destroys the popup.
    button.onClick.add(popup.action(&AppreciationPopUpCS::continueButton));
    kit::breathe(button.object(), 0.04f, 1.2f);

    popup.AnimCtrl = root.add<Animator>();
    popup.AnimCtrl->addState("OpenAnim", [&panel](const Tween& timeline) { popups::popIn(timeline, panel); });
    popup.AnimCtrl->addState("charAnim", [&panel, &player](const Tween& timeline) {
        // The confetti is created when the state plays, not with the panel, so it bursts as the
        // musician begins to jump.
        panel.addChild("Confetti", {0, 1})
            .add<ParticleSystem>(popups::confetti({"effects/confetti", "effects/star", "effects/note1"}, 60, 10));
        timeline.append(tween::jump(player, player.position(), 0.35f, 3, 1.2f).ease(Ease::Linear));
    });
}

}  // namespace

void buildAppreciationPopup(Object& root) {
    root.name = "Appreciation popup";
    root.add<AppreciationPopUpCS>().dress = dress;
}

}  // namespace chimewood
