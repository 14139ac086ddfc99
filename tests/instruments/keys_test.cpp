#include "instruments/keys/variants.h"
#include "instruments/screen/instrument_screen.h"
#include "platform/services.h"
#include "support/menus.h"

namespace chimewood {
namespace {

using Screen = AllInstrumentController;

struct Variant {
    std::string name;
    int type;
    int number;
    std::string script;
    /// The keys from this one on move instead of showing a pressed picture. Zero when there are none.
    int firstMovingKey = 0;
};

const std::vector<Variant> kVariants{
    {"xylophone1", Screen::kXylophone, 0, "Xylophone1Script"},
};

KeyScript& enter(test::Player& player, int type, int number) {
    test::enterInstrument(player, type);
    player.tap(fmt::format("Variant {}", number + 1));
    player.wait(0.5f);
    return player.waitFor<KeyScript>();
}

class KeysTest : public testing::TestWithParam<Variant> {};

TEST_P(KeysTest, EveryKeyPlaysItsNoteAndComesBackToRest) {
    const Variant& variant = GetParam();
    test::Player player;
    KeyScript& script = enter(player, variant.type, variant.number);
    EXPECT_THAT(drive::componentsAbove(script.object()), testing::Contains(variant.script));
    const KeyScript::Pictures keys = script.pictures();
    const bool isDrum = variant.type == Screen::kDrum;
    ASSERT_GE(keys.renderers.count(), isDrum ? 5 : 7);

    for (int number = 1; number <= keys.renderers.count(); ++number) {
        SCOPED_TRACE(number);
        const SpriteRenderer& key = keys.renderers[number - 1];
        const Sprite atRest = key.sprite;
        const Transform restingPlace = key.object().worldTransform();
        const bool moves = variant.firstMovingKey > 0 && number >= variant.firstMovingKey;

        player.takeEvents();
        player.tap(key.object());
        player.wait(0.05f);
        EXPECT_THAT(player.events().sounds,
                    testing::Contains(fmt::format("instruments/{}/key{}", variant.name, number)));
        EXPECT_EQ(key.sprite == atRest, moves);
        EXPECT_EQ(DataManager::instance->TouchedEnabled, moves || isDrum);
        if (moves) {
            EXPECT_NE(key.object().worldTransform(), restingPlace);
        }

        player.wait(0.45f);
        test::dismissPraise(player);
        EXPECT_EQ(key.sprite, atRest);
        EXPECT_TRUE(DataManager::instance->TouchedEnabled);
        if (moves) {
            EXPECT_EQ(key.object().worldTransform(), restingPlace);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, KeysTest, testing::ValuesIn(kVariants), [](const auto& test) { return test.param.name; });

TEST(InstrumentScreen, AVariantPickedInMidPressLeavesTheGateOpenAndNothingLocked) {
    test::Player player;
    const Ref<KeyScript> first = enter(player, Screen::kXylophone, 0);
    player.tap(first->pictures().renderers[0]->object());
    player.takeEvents();
    player.tap(first->pictures().renderers[1]->object());
    EXPECT_FALSE(player.heard("instruments/")) << "one button key at a time";

    player.tap(Screen::Instance->listInstruBtn[0]);
    EXPECT_FALSE(first);
    EXPECT_TRUE(DataManager::instance->TouchedEnabled);
    EXPECT_FALSE(SoundHelperCS::instance->BGM->isPlaying());
    EXPECT_EQ(platform::services().preferences->getInt("instrument6of2"), 1);
    for (const Ref<Object>& lock : Screen::Instance->listSubInstrumentLocks) EXPECT_EQ(lock->scale, Vec2{});
}

}  // namespace
}  // namespace chimewood
