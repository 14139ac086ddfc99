/*
 * Builds the picture of the loading overlay: a train that moves right as the bar fills, a status
 * line and a close button. Everything hangs below one screen object that also carries
 * LoadingNextScene, so destroying that object takes the whole overlay with it. The component must
 * have its slider, label and button before it starts, because loading writes to them.
 */
#include "core/loading_next_scene.h"
#include "core/scene.h"
#include "kit/kit.h"

namespace chimewood {
namespace {

using kit::Hue;

constexpr float kRailY = -1.36f;
constexpr float kWagonPitch = 1.84f;
constexpr int kWagons = 3;
/// Where the engine stands when the bar is empty and when it is full.
constexpr float kDeparture = 0.6f;
constexpr float kArrival = 4.4f;

/// Puts a carriage on its wheels.
void addCarriage(Object& train, std::string_view picture, float x) {
    // The wheels are children of the train and not of the bobbing body, so they stay level on the
    // rail.
    kit::bob(kit::picture(train, picture, {x, 0.14f}).object(), 0.02f, 0.45f);
    for (const float side : {-0.52f, 0.52f}) {
        kit::spin(kit::picture(train, "loading/wheel", {x + side, 0.26f}).object(), -240);
    }
}

Object& addTrain(Object& parent) {
    Object& train = parent.addChild("Train", {kDeparture, kRailY});
    for (int number = 1; number <= kWagons; ++number) {
        // The wagons trail to the left of the engine, which is at 0 within the train: -1.98, -3.82
        // and -5.66.
        const float x = -0.14f - kWagonPitch * static_cast<float>(number);
        Object& player = kit::picture(train, fmt::format("loading/player{}", number), {x, 1.5f}).object();
        kit::sway(kit::bob(player, 0.07f, 0.7f), 7, 1.4f);
        addCarriage(train, fmt::format("loading/wagon{}", number), x);
    }
    train.addChild("Steam", {0.53f, 2.15f})
        .add<ParticleSystem>(ParticleStyle{
            .sprites = {sprite("effects/note1"), sprite("effects/note2")},
            .colors = {kit::color(Hue::Red), kit::color(Hue::Purple), kit::kInk, kWhite},
            .burst = 1,
            .rate = 3.5f,
            .duration = -1,
            .lifetime = {1.6f, 2.1f},
            .size = {0.36f, 0.54f},
            .speed = {1.1f, 1.5f},
            .direction = {110, 145},
            .spin = {-25, 25},
        });
    addCarriage(train, "loading/engine", 0);
    return train;
}

}  // namespace

// The rectangle ad has the top left corner, so only sky lies there.
void buildLoadingPlayarea(Object& root) {
    Object& screen = root.addChild("Loading");
    screen.layer = Layer::Cover;
    auto& overlay = screen.add<LoadingNextScene>();

    kit::backing(screen);
    kit::backdrop(screen, "loading/backdrop", kit::Ambience::Clouds).layer = Layer::Inherit;
    Object& train = addTrain(screen);

    Slider& bar = kit::progressBar(screen, {0, -2.35f}, {7.6f, 0.56f}, Hue::Yellow);
    // Wraps the bar's own drawing so that one value moves both: at 0.5 the train stands at 0.6 +
    // 0.5 * 3.8 = 2.5. The old look is copied into fill, as the assignment replaces it.
    bar.look = [&train, fill = bar.look](float fraction) {
        fill(fraction);
        train.localPosition.x = mix(kDeparture, kArrival, fraction);
    };
    overlay.slider = bar;
    overlay.Statuslabel = kit::label(screen, "", {0, -3.08f}, 0.5f, 8.4f);

    // It appears at three quarters of this size.
    const kit::ButtonStyle closeStyle{
        .at = {6.05f, 3.06f}, .size = {1.44f, 1.5f}, .hue = Hue::Red, .icon = "icons/close"};
    Button& close = kit::roundButton(screen, "Close", closeStyle, overlay.action(&LoadingNextScene::close));
    close.object().anchor = {1, 1};
    // Scale 0 hides the button until showCloseButton; at 0.75 it measures 1.08 x 1.125.
    close.object().scale = {};
    overlay.CloseButton = close;
}

}  // namespace chimewood
