/*
 * Loads the kit's pictures, sounds and backdrops to prove they exist, then works its widgets with
 * a simulated finger. Both kinds of test share a fixture that starts a player in a scene with
 * nothing in it and adds one root object, under which a test builds what it needs.
 */
#include "kit/kit.h"

#include <span>

#include "kit/animals.h"
#include "support/player.h"

namespace chimewood {
namespace {

class KitTest : public testing::Test {
protected:
    test::Player player{{.app = {.scenes = {{"Empty", [](Object& /*root*/) {}}}, .firstScene = "Empty"}}};
    Object& root = instantiate([](Object& /*root*/) {});
};

TEST_F(KitTest, EveryAnimalPlaceAndHueHasItsAssets) {
    for (const kit::Animal& animal : kit::animals()) {
        EXPECT_NO_THROW(sprite(animal.picture()));
        EXPECT_NO_THROW(sprite(animal.bigPicture()));
        EXPECT_GT(clip(animal.cry())->duration(), 0.2f);
        EXPECT_GT(clip(animal.spokenName())->duration(), 0.2f);
    }
    for (const kit::Habitat habitat : {kit::Habitat::Farm, kit::Habitat::Sea, kit::Habitat::Wild}) {
        EXPECT_GE(kit::animals(habitat).size(), 8U);
    }
    // This loop and the next run from 0 to a named last value, so Stage and Grey must stay last in
    // their enums for a new value to be covered.
    for (int place = 0; place <= static_cast<int>(kit::Place::Stage); ++place) {
        EXPECT_NO_THROW(kit::backdrop(root, static_cast<kit::Place>(place)));
    }
    for (int hue = 0; hue <= static_cast<int>(kit::Hue::Grey); ++hue) {
        EXPECT_NO_THROW(kit::slabSprite(static_cast<kit::Hue>(hue)));
        EXPECT_NO_THROW(kit::roundSprite(static_cast<kit::Hue>(hue)));
    }
}

TEST_F(KitTest, TheMainThemeIsLongAndRingsOnToItsLastSample) {
    const Clip theme = clip("music/main");
    EXPECT_GE(theme->duration(), 40);
    const auto& samples = theme->samples();
    const auto lastTenth = std::span(samples).last(kSampleRate / 10 * theme->channels);
    const auto loudest = [](std::span<const std::int16_t> part) {
        int most = 0;
        // Widening to int first matters: the magnitude of -32768 does not fit in 16 bits.
        for (const int sample : part) most = std::max(most, std::abs(sample));
        return most;
    };
    EXPECT_GT(loudest(lastTenth), loudest(samples) / 10) << "a loop must not fade out";
}

TEST_F(KitTest, AButtonSinksAndASliderFollowsTheFingerButABarTakesNoPress) {
    const Object& face = kit::face(kit::slabButton(root, "Go", {.at = {0, 2}, .text = "Go"}, {})).object();
    const Slider& width = kit::slider(root, {}, {4, 0.3f}, kit::Hue::Blue, 1, 5);
    kit::progressBar(root, {0, -2}, {4, 0.4f}, kit::Hue::Red);

    player.press({0, 2});
    EXPECT_LT(face.position().y, 2);
    player.up();
    EXPECT_EQ(face.position().y, 2);

    // The track runs from x = -2 to 2 for values 1 to 5, so x = 1 is three quarters along and
    // gives 4. The finger ends above the track, and the slider still follows it.
    player.drag({}, {1, 1});
    EXPECT_NEAR(width.value(), 4, 0.01f);
    player.tap(Vec2{0, -2});
    EXPECT_FALSE(pointer::isOverUi());
}

}  // namespace
}  // namespace chimewood
