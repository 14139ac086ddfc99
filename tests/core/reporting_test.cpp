/*
 * Checks what is reported to analytics and which reminders are scheduled, with scripted services
 * in place of the platform's. The fakes are installed just before the core's services wake, and
 * they keep the pending callbacks, so a test decides when a check finishes or a permission is
 * answered. An empty callback means that the question was never asked.
 */
#include "core/core_fixture.h"
#include "core/scripted_services.h"

namespace chimewood::test {
namespace {

using namespace std::chrono_literals;
using platform::PermissionAnswer;
using testing::ElementsAre;
using testing::IsEmpty;

/// Analytics and reminders, with an ad provider that never starts and so reports nothing.
struct Reporting : testing::Test {
    // Boots on demand, so that a test can first set up the fakes that the services read while
    // waking.
    Player& start() {
        return player.emplace(coreAlone({}, [this] {
            platform::services().ads = &provider;
            platform::services().analytics = &analytics;
            platform::services().device = &device;
            platform::services().notifications = &notifications;
        }));
    }

    ScriptedAds provider;
    ScriptedAnalytics analytics;
    ScriptedDevice device;
    ScriptedNotifications notifications;
    // Declared after the fakes so that it is destroyed before them, since the platform services
    // point to them.
    std::optional<Player> player;
};

TEST_F(Reporting, EventsAreDroppedUntilAnalyticsIsReady) {
    notifications.opened = true;
    start().wait(1);
    // Logged before the check has finished, so it is lost and not queued. The boot view and the
    // tapped notification are still reported once analytics is ready.
    FirebaseInit::instance->logEvent("Early", "Show", "Success");
    analytics.finishCheck({.available = true});
    player->step();
    FirebaseInit::instance->logEvent("ExitPop", "Show", "Success");
    scenes::load("SwapBell");
    player->step();
    EXPECT_THAT(analytics.take(), ElementsAre("view Boot", "notification_tapped notification_tapped=Success",
                                              "ExitPop Show=Success", "view SwapBell"));
}

TEST_F(Reporting, AFailedCheckLeavesAnalyticsOff) {
    start();
    analytics.finishCheck({.status = "missing"});
    FirebaseInit::instance->logEvent("ExitPop", "Show", "Success");
    EXPECT_THAT(analytics.take(), IsEmpty());
    EXPECT_TRUE(player->logged("dependencies: missing"));
}

TEST_F(Reporting, TheEditorLeavesTheOutsideServicesAlone) {
    device.editor = true;
    // Three seconds go past the two-second delay of the reminders, so a permission request would
    // have shown up by now.
    start().wait(3);
    EXPECT_FALSE(analytics.finishCheck);
    EXPECT_FALSE(notifications.answer);
}

TEST_F(Reporting, TwoRemindersReplaceTheOldOnesAfterTwoSeconds) {
    device.level = 32;
    notifications.scheduled.resize(5);
    start().wait(1.9f);
    EXPECT_EQ(notifications.scheduled.size(), 5u);
    player->wait(0.2f);

    using testing::_;
    // The first reminder comes once, 38400 s (10 h 40 min) ahead; the second comes after 48 h and
    // repeats at that interval. The five old entries are gone.
    EXPECT_THAT(notifications.scheduled, ElementsAre(testing::FieldsAre(_, _, device.clock + 38400s, std::nullopt),
                                                     testing::FieldsAre(_, _, device.clock + 48h, 48h)));
    // At level 32 the reminders are scheduled without asking for permission.
    EXPECT_FALSE(notifications.answer);
}

TEST_F(Reporting, NewerSystemsNeedThePermissionAndEachLaterCopyAsksAgain) {
    start();
    for (const auto& [answer, reminders] : {std::pair{PermissionAnswer::Denied, 0u},
                                            {PermissionAnswer::DeniedForGood, 0u},
                                            {PermissionAnswer::Granted, 2u}}) {
        player->wait(2.1f);
        ASSERT_TRUE(notifications.answer);
        // Empties the stored callback before calling it, so the check in the next round can pass
        // only if a new copy has asked again.
        std::exchange(notifications.answer, {})(answer);
        EXPECT_EQ(notifications.scheduled.size(), reminders);
        // This copy asks in the next round. The one added after Granted is the exception: it finds
        // the permission given and stays silent, as the last check shows.
        place().add<NotificationsManager>();
    }
    player->wait(2.1f);
    EXPECT_FALSE(notifications.answer);
}

}  // namespace
}  // namespace chimewood::test
