/*
 * Plays the catching game through to its end popup: things fall, a tap catches one, and each kind
 * fills a bar of its own. Ten catches fill a bar and pay 20 coins, so six full bars take 60
 * catches and pay 120.
 */
#include "minigames/collect_objects/collect_objects.h"

#include "shell/popups/complete_popup.h"
#include "support/menus.h"

namespace chimewood {
namespace {

/// Waits until a press can reach a falling thing that is wanted, and taps it.
void catchOne(test::Player& player, const std::function<bool(int kind)>& wanted) {
    Ref<DropObjCS> found;
    ASSERT_TRUE(player.waitUntil(
        [&] {
            test::dismissPraise(player);
            for (const Ref<DropObjCS>& drop : player.allLive<DropObjCS>()) {
                if (wanted(drop->objIndex) && std::abs(drop->object().position().y) < 2) found = drop;
            }
            // Height alone is not enough, as something may cover the thing. If it falls away
            // meanwhile, the Ref turns empty and the search goes on.
            return found && drive::targetIn(found->object());
        },
        120));
    player.tap(found->object());
    EXPECT_FALSE(found);
}

TEST(CollectObjects, SixtyCatchesWinAndAFullBarCountsNoMore) {
    test::Player player;
    test::enterMiniGame(player, 2);
    auto& game = player.waitFor<CollectObjectManager>();
    const int& coins = DataManager::instance->currentCoin;

    // The eleventh catch goes to a bar that is already full: coins stay at 20 and count at 1.
    for (int i = 0; i < 11; ++i) catchOne(player, [](int kind) { return kind == 0; });
    player.wait(1);
    EXPECT_EQ(coins, 20);
    EXPECT_EQ(game.count, 1);
    EXPECT_LT(game.SliderMark[0]->scale.x, 0.02f);
    EXPECT_TRUE(player.heard("sfx/pop"));

    for (int i = 0; i < 50; ++i) {
        EXPECT_FALSE(DataManager::instance->isBallonPopup);
        // Asks only for kinds whose bar has room, so 50 more catches fill the other five bars
        // exactly.
        catchOne(player, [&](int kind) { return game.Sliders[kind]->value() < 100; });
    }
    EXPECT_EQ(coins, 120);
    test::dismissPraise(player);
    player.waitFor<CompletePopCs>(60);
    EXPECT_FALSE(player.live<DropObjCS>()) << "things go on falling";
}

}  // namespace
}  // namespace chimewood
