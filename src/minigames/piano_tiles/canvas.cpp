/*
 * Builds the interface that lies over the falling tiles: the running score, and four views of
 * which one is shown at a time. Each view gets its content first, and then the animator gets
 * states that open or close it. The manager knows the views only by the names of these states, so
 * a name changed here must be changed where it is played. The buttons lead back to the manager's
 * methods, which play the next state.
 */
#include "minigames/piano_tiles/piano_tiles.h"
#include "shell/popups/popup_parts.h"

namespace chimewood {
namespace {

using kit::Hue;

constexpr Vec2 kBigButton{1.6f, 1.66f};

// The tap sound is the button's first action and the caller's is added after it, so every button
// made here sounds alike without its caller seeing to it.
Button& addButton(Object& parent, std::string name, const kit::ButtonStyle& style, Action onClick) {
    Button& button = kit::roundButton(parent, std::move(name), style,
                                      Action::unowned([] { SoundHelperCS::instance->playTapSounds(); }));
    button.onClick.add(std::move(onClick));
    return button;
}

/// A figure on a pill, below the picture of what it counts.
Text& addScore(Object& parent, std::string_view picture, Vec2 at) {
    // Picture, pill and figure are placed relative to this holder, so a caller only has to give
    // one position.
    Object& place = parent.addChild("Score", at);
    kit::sway(kit::picture(place, picture, {0, 0.55f}, uniform(1.5f)).object());
    kit::slab(place, Hue::Purple, {0, -0.55f}, {1.9f, 1});
    return kit::label(place, "0", {0, -0.49f}, 0.62f, 1.5f);
}

/// Shows without words what there is to do: a hand that taps three tiles in turn.
void addDemonstration(Object& panel) {
    Object& hand = kit::picture(panel, "hints/hand", {-1.4f, 0.75f}, uniform(1)).object();
    hand.order = 1;
    // The tweens added below run one after another on this single timeline. A tile takes 0.5 +
    // 0.12 + 0.25 = 0.87 seconds, and a round of three 2.61.
    const Tween taps = tween::sequence(hand).loops(kForever);
    for (int i = 0; const char* colour : {"blue", "pink", "orange"}) {
        // The feet stand at x -1.4, 0 and 1.4. The hand aims a little right of and above each one,
        // so for the first tile it goes to (-1.3, 0.7).
        const Vec2 foot = kit::gridCell(i++, 3, {1.4f, 0}, {0, 0.1f});
        Object& tile = kit::picture(panel, fmt::format("aurora/tile/{}", colour), foot, uniform(1.45f)).object();
        kit::picture(tile, "aurora/note", {0, 0.75f}, uniform(0.65f));
        taps.append(tween::moveLocal(hand, foot + Vec2{0.1f, 0.6f}, 0.5f))
            .append(tween::scale(tile, 0.88f, 0.12f))
            .append(tween::scale(tile, 1, 0.25f));
    }
}

Object& addStartScreen(Object& root, PianoTileManager& game) {
    const kit::PopupFrame frame = kit::popup(root, {0, 0.1f}, {5.8f, 5}, "Piano tiles", Hue::Pink);
    // The bar stays within reach until the game begins.
    frame.backing.object().setActive(false);
    addDemonstration(frame.panel);
    const Button& start = addButton(frame.panel, "Start", {{0, -1.15f}, kBigButton, Hue::Green, "icons/play"},
                                    game.action(&PianoTileManager::startGame));
    kit::breathe(start.object(), 0.06f, 1.2f);
    return frame.panel;
}

Object& addFailOffer(Object& root, PianoTileManager& game) {
    Object& panel = kit::popup(root, {0, 0.15f}, {6.6f, 5.5f}, "Keep playing?", Hue::Orange).panel;
    popups::addRays(panel, {0, 1}, 3, kit::color(Hue::Yellow).withAlpha(0.7f));
    kit::breathe(kit::picture(panel, "aurora/heart", {0, 1}).object(), 0.07f, 1);
    // Declining passes false, which closes the offer and goes on to the result.
    addButton(panel, "No", {{-1.4f, -1}, kBigButton, Hue::Red, "icons/close", "No"},
              game.action(&PianoTileManager::WatchVideoAD_Popup, false));
    addButton(panel, "Watch video", {{1.4f, -1}, kBigButton, Hue::Green, "icons/video", "Watch video"},
              game.action(&PianoTileManager::WatchVideoAD_YES));
    return panel;
}

Object& addResult(Object& root, PianoTileManager& game) {
    Object& panel = kit::popup(root, {0, 0.1f}, {7, 5.9f}, "Well played!", Hue::Pink).panel;
    // These two figures belong to the popup and are written when it opens. The manager's
    // scoreText, which differs only in its first letter, is the one that counts during play.
    game.ScoreText = addScore(panel, "aurora/star", {-1.4f, 1.05f});
    game.HighScoreText = addScore(panel, "aurora/trophy", {1.4f, 1.05f});
    kit::caption(panel, "Score", {-1.4f, -0.18f});
    kit::caption(panel, "Best", {1.4f, -0.18f});

    int column = 0;
    // Each call takes the next of three columns, at x -1.9, 0 and 1.9, so the order of the calls
    // is the order on the screen.
    const auto addWayOn = [&](const char* text, const char* icon, Hue hue, void (PianoTileManager::*press)()) {
        const Vec2 at = kit::gridCell(column++, 3, {1.9f, 0}, {0, -1.3f});
        addButton(panel, text, {at, {1.4f, 1.45f}, hue, icon, text}, game.action(press));
    };
    addWayOn("Levels", "icons/levels", Hue::Purple, &PianoTileManager::levelScreen);
    addWayOn("Restart", "icons/restart", Hue::Green, &PianoTileManager::Restart);
    addWayOn("More", "icons/more", Hue::Orange, &PianoTileManager::moreapps);
    return panel;
}

/// Three, two, one, go: a second each.
void countDown(const Tween& timeline, SpriteRenderer& number) {
    Object& disc = number.object();
    // Starting from nothing lets the first number grow in like the later ones, which begin where
    // the one before has shrunk away.
    disc.scale = {};
    // A round lasts 0.3 + 0.5 + 0.2 = 1 second, so the four take 4. The manager starts the rows
    // after its own kCountDown of 4 seconds, and the two have to agree.
    for (int i = 1; i <= 4; ++i) {
        // The name is made now and kept in the callback, because the loop has long finished when
        // the callback runs.
        timeline
            .call({number,
                   [&number, name = fmt::format("aurora/count{}", i)] {
                       number.sprite = sprite(name);
                       SoundHelperCS::instance->playSound(clip(name));
                   }})
            .append(tween::scale(disc, 1, 0.3f).ease(Ease::OutBack))
            .wait(0.5f)
            .append(tween::scale(disc, 0, 0.2f).ease(Ease::InBack));
    }
}

/// Switches on the view that holds `content`, and switches off all the others.
void showOnly(const Object& content) {
    // The content must be a direct child of its view, and the view a child of the common holder.
    // Anything deeper would switch the wrong objects.
    const Ref<Object> shown = content.parent();
    for (const Ref<Object>& view : shown->parent()->children()) view->setActive(view == shown);
}

void addOpening(Animator& animator, std::string state, Object& panel) {
    // The view is switched when the state is played, not when it is added, so building the canvas
    // does not show the panel.
    animator.addState(std::move(state), [&panel](const Tween& timeline) {
        showOnly(panel);
        popups::popIn(timeline, panel);
    });
}

void addClosing(Animator& animator, std::string state, Object& panel) {
    animator.addState(std::move(state), [&panel](const Tween& timeline) {
        popups::popOut(timeline, panel, 0.25f);
        // The view goes off only after the panel has shrunk; switched off earlier, it would vanish
        // at once.
        timeline.call({panel, [&panel] { panel.parent()->setActive(false); }});
    });
}

}  // namespace

void addPianoTilesCanvas(Object& root, PianoTileManager& game) {
    Object& canvas = root.addChild("Canvas");
    canvas.layer = Layer::Ui;
    // Placed on the canvas and not among the views, so showOnly leaves it visible.
    game.scoreText = addScore(canvas, "aurora/star", {5.2f, 1.3f});

    Object& views = canvas.addChild("Views");
    Object& start = addStartScreen(views.addChild("Start screen"), game);
    // It has no picture until the count-down sets the first number.
    SpriteRenderer& number = kit::picture(views.addChild("Count-down"), Sprite(), {0, 0.4f});
    Object& offer = addFailOffer(views.addChild("Fail offer"), game);
    Object& result = addResult(views.addChild("Result"), game);

    auto& animator = canvas.add<Animator>();
    // Played when the scene starts, and again when a reward is earned, so a second chance also
    // begins at the start button.
    addOpening(animator, "Idle", start);
    animator.addState("CountDownAnim", [&number](const Tween& timeline) {
        showOnly(number.object());
        countDown(timeline, number);
    });
    addOpening(animator, "FailPopupShow", offer);
    addClosing(animator, "FailPopup Close", offer);
    addOpening(animator, "CompletePopupShow", result);
    addClosing(animator, "CompletePopup Close", result);
    // The manager plays a state as soon as it starts, so this has to be set by then.
    game.canvasAnim = animator;
}

}  // namespace chimewood
