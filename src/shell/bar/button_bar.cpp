/*
 * Builds the bar of buttons and counters over an activity and stores its parts in the manager,
 * whose methods the clicks call. The style decides which places are shown, where the left corner
 * sits and whether there is a clock. The left corner holds the back button and the coins; the
 * right corner is laid out from its outer edge inwards.
 */
#include "shell/bar/button_bar.h"

#include <string>
#include <utility>

#include "kit/kit.h"
#include "shell/bar/counter.h"
#include "shell/bar/time_panel.h"
#include "shell/bar/ui_manager.h"

namespace chimewood {
namespace {

using kit::Hue;

constexpr float kButtonPitch = 1.12f;
constexpr Vec2 kTopRight{6.13f, 3.17f};

/// Swells its object for a moment whenever a text changes.
class SwellOnChange : public Component {
public:
    explicit SwellOnChange(const Text& watched) : watched_(watched) {}

private:
    // Takes the text as it stands at the start, so that only later changes cause a swell.
    void onStart() override { seen_ = watched_->text; }

    void onUpdate() override {
        if (watched_->text == seen_) return;
        seen_ = watched_->text;
        // A swell still running is stopped first; otherwise it would go on changing the scale
        // alongside the new one.
        tween::killAll(object());
        object().scale = uniform(1.35f);
        tween::scale(object(), 1, 0.35f).ease(Ease::OutBack);
    }

    Ref<const Text> watched_;
    std::string seen_;
};

/// The bar's rules switch the buttons on and off, so the style switches the places in which they stand.
Object& addPlace(Object& row, float x, bool shown) {
    Object& place = row.addChild("Place", {x, 0});
    place.setActive(shown);
    return place;
}

Button& addButton(Object& place, std::string name, Hue hue, std::string icon, Action onClick) {
    return kit::roundButton(place, std::move(name), {.hue = hue, .icon = std::move(icon)}, std::move(onClick));
}

void addLeftCorner(UiManager& bar, const BarStyle& style) {
    Object& row = bar.object().addChild("Left", style.back.at);
    row.anchor = style.back.anchor;
    // The back button stands directly in the row, without a place, so no style setting hides it.
    bar.backBtn = addButton(row, "Back", Hue::Red, "icons/back", bar.action(&UiManager::BackBtn));

    const Counter coins = addCounter(addPlace(row, 1.56f, style.coins), "icons/coin");
    // The number is watched, but it is the coin icon that swells.
    coins.icon.add<SwellOnChange>(coins.text);
    bar.CoinText = coins.text;
}

void addRightCorner(UiManager& bar, const BarStyle& style) {
    Object& row = bar.object().addChild("Right", kTopRight);
    row.anchor = {1, 1};
    float x = 0;
    // Each shown place takes the current x and moves it 1.12 to the left; a hidden one leaves it
    // alone, so no gap appears. With the next button hidden and the others shown, the shortcuts
    // stand at 0 and the more button at -1.12.
    const auto nextPlace = [&](bool shown) -> Object& {
        return addPlace(row, std::exchange(x, shown ? x - kButtonPitch : x), shown);
    };

    bar.nextBtn = addButton(nextPlace(style.next), "Next", Hue::Green, "icons/next", bar.action(&UiManager::NextBtn));
    // Two buttons share this place and its position, so together they take up one step of the row.
    Object& shortcut = nextPlace(style.shortcuts);
    bar.minigameBtn =
        addButton(shortcut, "To mini-games", Hue::Purple, "icons/minigames", bar.action(&UiManager::MinigameBtn));
    bar.instrumentBtn =
        addButton(shortcut, "To instruments", Hue::Purple, "icons/instruments", bar.action(&UiManager::InstrumentBtn));
    bar.moreBtn = addButton(nextPlace(style.more), "More", Hue::Orange, "icons/more", bar.action(&UiManager::MoreBtn));

    if (style.clock) {
        // By now x is one step past the last shown place: after three of them it is -3.36, which
        // puts the clock at -3.76.
        Object& clock = row.addChild("Clock", {x - 0.4f, 0});
        clock.add<TimePanel>().TimerGui = addCounter(clock, "icons/clock").text;
    }
}

}  // namespace

UiManager& addButtonBar(Object& root, BarStyle style) {
    Object& object = root.addChild("UiBtns");
    object.layer = Layer::Ui;
    object.order = 100;
    auto& bar = object.add<UiManager>();
    addLeftCorner(bar, style);
    addRightCorner(bar, style);

    bar.animator = object.add<Animator>();
    // The state starts the bar 1.5 above its resting position and lets it drop in. The captured
    // reference holds because the animator belongs to the same object.
    bar.animator->addState("UiAnim2", [&object](const Tween& timeline) {
        object.localPosition.y = 1.5f;
        timeline.append(tween::moveLocal(object, {}, 0.6f).ease(Ease::OutBack));
    });
    return bar;
}

}  // namespace chimewood
