/*
 * Checks rows of icon ads, which take their apps from the same loader as the More panel. A test
 * publishes apps, starts the app, lets the background load finish and then adds a row. The row
 * chooses its apps in the next frame, so a setting such as what to do without apps must be made
 * between addRow and that step.
 */
#include <set>

#include "more_apps/publisher_fixture.h"

namespace chimewood::test {
namespace {

using testing::ElementsAre;
using enum Constants::IfNoData;

class IconAds : public PublisherTest {
protected:
    /// A row that will fill itself in the next frame.
    static MoreAppIconGridDataCS& addRow(int slots) {
        return instantiate([=](Object& root) { more_apps::addIconAds(root, slots); }).getBelow<MoreAppIconGridDataCS>();
    }

    static Texts shownApps(const MoreAppIconGridDataCS& row) {
        Texts names;
        for (const auto& slot : row.IconAdList) {
            // Slots left without an app are no longer live, so five slots and three apps give
            // three names.
            if (slot->isLive()) names.push_back(slot->gameText);
        }
        return names;
    }
};

TEST_F(IconAds, DrawDifferentAppsAtRandomAndHideSpareSlots) {
    publish({"a", "b", "c"});
    startAndLoad();

    const auto& wide = addRow(5);
    player->step();
    EXPECT_THAT(shownApps(wide), testing::UnorderedElementsAre("a", "b", "c"));

    // Three apps in two slots give 3 x 2 = 6 ordered pairs. If the draws are even, a given pair is
    // missed by all sixty with a chance of (5/6)^60, so some pair is missing in about one run in
    // 10,000.
    std::set<Texts> draws;
    for (int i = 0; i < 60; ++i) {
        const auto& narrow = addRow(2);
        player->step();
        draws.insert(shownApps(narrow));
        destroy(narrow.object());
    }
    EXPECT_EQ(draws, (std::set<Texts>{{"a", "b"}, {"a", "c"}, {"b", "a"}, {"b", "c"}, {"c", "a"}, {"c", "b"}}));
}

TEST_F(IconAds, OpenTheirOwnLinkAndShareIconsWithThePanel) {
    publish({"a"});
    // The store answers with something that is not an image, so the icon has to come from the
    // server instead.
    server.serve(storeIcon("a"), "no picture");
    server.serve(serverIcon("a"), iconOf("a"));
    startAndLoad();

    const MoreAppIconAdCS& slot = addRow(1).IconAdList[0];
    runUntil([&] { return slot.icon->sprite->file == iconOf("a"); });
    EXPECT_EQ(slot.FrontBorder->color, Color::hex(0xff8000));
    player->takeEvents();
    player->tap(slot.object());
    EXPECT_THAT(events(), ElementsAre("IconAdClick"));
    // The fixture gives each record one link for tiles and another for icon ads, so this shows
    // which of them was used.
    EXPECT_THAT(player->events().links, ElementsAre("market://icon/a"));

    const MoreAppIconAdCS& later = addRow(1).IconAdList[0];
    openPanel();
    // The row added later and the panel's tile both show the sprite the first slot got, although
    // the store still answers with no picture.
    EXPECT_EQ(later.icon->sprite, slot.icon->sprite);
    EXPECT_EQ(tiles()[0]->gameImage->sprite, slot.icon->sprite);
}

TEST_F(IconAds, WithoutAppsDealWithTheGroupOrElseWithEachSlot) {
    using Check = bool (*)(const Ref<Object>&);
    const std::pair<Constants::IfNoData, Check> fates[] = {
        {Inactive, [](const Ref<Object>& object) { return !object->isActive(); }},
        {Destory, [](const Ref<Object>& object) { return !object; }},
        {HideWithScaleZero, [](const Ref<Object>& object) { return object->scale == Vec2{}; }},
        {SetPosOutSideCamera,
         [](const Ref<Object>& object) {
             return object->position() == Vec2{5000, 5000};
         }},
    };
    startAndLoad();
    for (const auto& [fate, hasMetIt] : fates) {
        SCOPED_TRACE(static_cast<int>(fate));
        // Nothing was published, so both rows find no apps. The first applies the fate to the
        // whole group, the second to each slot.
        auto& whole = addRow(1);
        whole.ifNoMoreAppDataForParent = fate;
        auto& bySlot = addRow(2);
        bySlot.ifNoMoreAppDataForChild = fate;
        // These references are taken before the step, because the fate may destroy what they point
        // at. A Ref to a destroyed object tests false, which is what the check for Destory looks
        // at.
        const Ref<Object> group = whole.object();
        const Ref<Object> spared = whole.IconAdList[0]->object();
        const Ref<Object> slots[] = {bySlot.IconAdList[0]->object(), bySlot.IconAdList[1]->object()};
        player->step();

        EXPECT_TRUE(hasMetIt(group));
        // A fate for the group leaves the slot itself active. The slot may be gone only because it
        // was destroyed along with its group.
        EXPECT_TRUE(!spared || spared->isActive());
        EXPECT_TRUE(std::ranges::all_of(slots, hasMetIt));
        EXPECT_FALSE(hasMetIt(bySlot.object()));
    }
}

TEST_F(IconAds, HaveNoAppsWithoutALoader) {
    publish({"a"});
    startAndLoad();
    KestroMoreApp::instance->MoreAppData = nullptr;
    auto& row = addRow(2);
    // The row is told of two apps while the loader is gone, so it must not go by the count alone.
    row.NumOfMoreApps = 2;
    player->step();
    EXPECT_FALSE(row.AdActive());
    EXPECT_THAT(shownApps(row), testing::IsEmpty());
}

}  // namespace
}  // namespace chimewood::test
