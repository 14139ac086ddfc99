/*
 * Builds the level-complete popup: a panel with rays, three stars that pop in one by one, two
 * musicians and a row of four buttons. The stars run on their own tweens from the moment they are
 * built, in step with the sounds that CompletePopCs plays.
 */
#include "shell/popups/complete_popup.h"
#include "shell/popups/popup_parts.h"
#include "shell/screens/mascots.h"

namespace chimewood {
namespace {

using kit::Hue;

/// They land with the first three claps.
void addStars(Object& panel) {
    // The place is both the side and the turn of a star. The middle one is higher and larger, and
    // the outer ones lean opposite ways.
    for (const int place : {-1, 0, 1}) {
        const Vec2 at{place * 1.75f, place == 0 ? 1.05f : 0.7f};
        const Vec2 size = uniform(place == 0 ? 2.1f : 1.6f);
        // A pale star marks the place until the bright one pops in. The bright one is its child
        // and leans with it.
        SpriteRenderer& socket = kit::picture(panel, "effects/star", at, size * 0.86f);
        socket.color = kit::kInk.withAlpha(0.12f);
        socket.object().rotation = place * -14.0f;

        Object& star = kit::picture(socket.object(), "popups/star", {}, size).object();
        auto& sparks = socket.object().add<ParticleSystem>(popups::confetti({"effects/star", "effects/dot"}, 18, 6));
        sparks.oneShot = false;
        // The waits come to 1.15, 1.65 and 2.15 s, each 0.1 s before a clap, so that the clap
        // falls within the 0.3 s of the star's popping in.
        tween::sequence(star)
            .wait(1.65f + place * 0.5f)
            .call({sparks, &ParticleSystem::play})
            .append(kit::popIn(star, 0.3f));
        kit::sway(star, 5, 2);
    }
}

}  // namespace

void buildCompletePopup(Object& root) {
    root.name = "Level-complete popup";
    auto& popup = root.add<CompletePopCs>();
    popup.Clap = clip("popups/clap");
    popup.CompleteSound = clip("sfx/fanfare");

    Object& panel = kit::popup(root, {0, 0.15f}, {8.2f, 5.7f}, "Level complete!", Hue::Pink).panel;
    popups::addRays(panel, {0, 0.85f}, 3.8f, kit::color(Hue::Yellow).withAlpha(0.7f));
    addStars(panel);
    // At 5.2 from the middle the musicians stand outside the panel, whose half width is 4.1.
    screens::addMusician(panel, screens::kBear, {-5.2f, -2.7f}, 0.9f);
    screens::addMusician(panel, screens::kFrog, {5.2f, -2.7f}, 0.9f);

    constexpr float kRowY = -1.1f;
    // The buttons are kept in the component because its handlers pulse them.
    popup.btn_Restart = popups::addAnswer(panel, {-2.7f, kRowY}, "Restart", "icons/restart", Hue::Blue,
                                          popup.action(&CompletePopCs::restartBtn));
    popup.btn_Level = popups::addAnswer(panel, {-0.9f, kRowY}, "Levels", "icons/levels", Hue::Purple,
                                        popup.action(&CompletePopCs::levelBtn));
    popup.btn_More = popups::addAnswer(panel, {0.9f, kRowY}, "More", "icons/more", Hue::Orange,
                                       popup.action(&CompletePopCs::MoreBtn));
    popup.btn_Next = popups::addAnswer(panel, {2.7f, kRowY}, "Next", "icons/next", Hue::Green,
                                       popup.action(&CompletePopCs::nextBtn));
    kit::popIn(panel, 0.5f);
}

}  // namespace chimewood
