/*
 * Finds the differences between two pictures through markers that exist in pairs, one on each
 * side. The first test plays a picture to the end, by tapping and by following hints, and looks
 * for its tick in the menu. Another makes sure that an open popup shields the markers. The last
 * compares the two pictures pixel by pixel on each page, so that the artwork and the markers are
 * known to agree.
 */
#include "minigames/spot_the_difference/spot_the_difference.h"

#include "shell/catalogue.h"
#include "shell/screens/page_menus.h"
#include "support/menus.h"

namespace chimewood {
namespace {

TEST(SpotTheDifference, FiveFindsLeadBackToATickedMenu) {
    // The last page is used so that the tick check at the end covers the far end of the menu's
    // list.
    constexpr int kLastPicture = catalogue::kDifferencePages.count - 1;
    test::Player player;
    test::enterMiniGame(player, catalogue::kSpotTheDifference);
    test::tapTile(player, fmt::format("Page {}", kLastPicture));
    player.arriveAt("FindTheDifference");
    auto& pair = player.waitFor<spotDifferenceScript>();
    auto& status = player.waitFor<cmpStatusScript>();
    const Ref<Object>& hand = HintHelperCS::instance->HandHint;
    const auto find = [&](const SpriteRenderer& marker) {
        const int before = pair.unmarkedDifferences.count();
        test::bringOnPraise();
        player.tap(marker.object().position());
        player.wait(0.6f);
        const int after = pair.unmarkedDifferences.count();
        // Praise follows a new find unless it was the last: going from 5 to 4 opens it, while a
        // repeat (4 to 4) and the final find (1 to 0) do not.
        EXPECT_EQ(DataManager::instance->isAppreciationPopOpen, after < before && after > 0) << after << " left";
        test::dismissPraise(player);
        player.wait(0.6f);
    };

    find(pair.RightSprites[0]);
    // Finding the right marker also shows its partner on the left, so tapping that one next is a
    // repeat.
    EXPECT_TRUE(pair.LeftSprites[0]->isEnabled());
    find(pair.LeftSprites[0]);
    find(pair.LeftSprites[2]);
    EXPECT_EQ(status.differenceCount, 2) << "a pair counts once";
    // Ticks fill from the start of the row whichever markers were found: markers 0 and 2 give
    // ticks 0 and 1, and place 2 keeps its dot.
    EXPECT_EQ(status.TickSprites[1]->sprite, status.sprtTick);
    EXPECT_EQ(status.TickSprites[2]->sprite, status.sprtDot);

    for (int left = 3; left > 0; --left) {
        player.tap("Hint");
        ASSERT_TRUE(hand);
        // The hint points to the first marker not yet found. With 0 and 2 done, left = 3, 2, 1
        // gives markers 1, 3 and 4.
        const SpriteRenderer& first = pair.LeftSprites[left == 3 ? 1 : 5 - left];
        EXPECT_EQ(hand->position(), first.object().position());
        find(first);
        EXPECT_FALSE(hand);
    }
    ASSERT_TRUE(player.waitUntil([] { return DataManager::instance->isBallonPopup; }, 1));

    auto& menu = player.waitFor<sublevelDifference>(60);
    player.wait(1);
    for (int page = 0; page <= kLastPicture; ++page) {
        const Object& tick = menu.listTick[page];
        // A tick may be active but still scaled down, so it counts as shown only above half size.
        EXPECT_EQ(tick.isActive() && tick.scale.x > 0.5f, page == kLastPicture) << page;
    }
}

TEST(SpotTheDifference, APressOnAPopupFindsNothingBehindIt) {
    test::Player player;
    player.open("FindTheDifference", {0});
    auto& pair = player.waitFor<spotDifferenceScript>();
    player.tap("Back");
    player.wait(1);
    // The press lands where a marker lies behind the popup, and all five differences must remain.
    player.press(pair.LeftSprites[0]->object().position());
    EXPECT_EQ(pair.unmarkedDifferences.count(), 5);
}

/// The places of the left picture whose colour is plainly not that of the right one.
std::vector<Vec2> differingPixels(test::Player& player, const Rect& left, Vec2 toRight) {
    const desktop::Surface screen = player.look();
    const auto channel = [&](Vec2 pixel, int index) -> int {
        // Rows are stepped by the surface's pitch, since a row may take more bytes than its pixels
        // need.
        const auto* row = static_cast<const std::uint8_t*>(screen->pixels) + std::lround(pixel.y) * screen->pitch;
        // Each pixel takes four bytes, and callers read the first three.
        return row[std::lround(pixel.x) * 4 + index];
    };
    std::vector<Vec2> places;
    const Rect box = Rect::around(camera::toScreen(left.centre()), left.size() * kPixelsPerUnit);
    for (Vec2 pixel = box.min; pixel.y < box.max.y; ++pixel.y) {
        for (pixel.x = box.min.x; pixel.x < box.max.x; ++pixel.x) {
            int gap = 0;
            for (int i = 0; i < 3; ++i)
                gap += std::abs(channel(pixel, i) - channel(pixel + toRight * kPixelsPerUnit, i));
            // The three channel gaps are added up, so a change of 31 in each (93) counts and one
            // of 30 in each (90) does not. This ignores slight differences such as those from
            // smoothing.
            if (gap > 90) places.push_back(camera::toWorld(pixel));
        }
    }
    return places;
}

TEST(SpotTheDifference, EveryPairDiffersPlainlyAtItsFiveMarkersAndNowhereElse) {
    test::Player player;
    for (int page = 0; page < catalogue::kDifferencePages.count; ++page) {
        SCOPED_TRACE(page);
        player.open("FindTheDifference", {page});
        auto& pair = player.waitFor<spotDifferenceScript>();
        // The status row needs exactly one place for each difference.
        ASSERT_EQ(pair.LeftSprites.count(), player.waitFor<cmpStatusScript>().TickSprites.count());
        const Object& left = pair.object().find("left");
        std::vector<Vec2> places = differingPixels(player, left.get<SpriteRenderer>()->bounds(),
                                                   pair.object().find("right")->position() - left.position());

        for (const SpriteRenderer& marker : pair.LeftSprites) {
            EXPECT_GE(marker.bounds().size().x, 0.8f);
            const Ref<Collider> own = marker.object().get<Collider>();
            // Places under this marker's collider are removed and counted, so what remains after
            // the loop lies under none of the markers.
            const auto pixels = std::erase_if(places, [&](Vec2 place) { return colliderAt(place) == own; });
            // A marker needs more than 1500 differing pixels, or the difference would be too small
            // to see.
            EXPECT_GT(pixels, 1500) << "marker " << pair.LeftSprites.indexOf(marker.object().get<SpriteRenderer>());
        }
        EXPECT_LT(places.size(), 300) << "more than the tips of things lie outside the markers";
    }
}

}  // namespace
}  // namespace chimewood
