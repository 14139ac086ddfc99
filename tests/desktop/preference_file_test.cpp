/*
 * Runs the preference store against a real folder: it kills a process while it saves, hands the
 * store broken files and puts a file where its folder should be. A fresh PreferenceFile on the
 * same path plays the part of the next start, so a check on it sees what reached the disk and not
 * what the first object remembers.
 */
#include "desktop/services/preference_file.h"

#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace chimewood::desktop {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct PreferenceFileTest : testing::Test {
    test::TempDir dir;
    std::filesystem::path path = dir / "preferences.json";
};

TEST_F(PreferenceFileTest, AKillAtAnyMomentLeavesTheOldOrTheNewValue) {
    // The two values differ in length, so a file overwritten in place could show up as mixed
    // digits or broken text.
    constexpr int kShort = 7;
    constexpr int kLong = -2'000'000'000;
    PreferenceFile(path).setInt("other", 1);

    for (int round = 0; round < 40; ++round) {
        PreferenceFile(path).setInt("coins", kShort);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        // The child never leaves its loop, so it cannot run on into the rest of the test; the kill
        // ends it.
        if (writer == 0) {
            PreferenceFile preferences(path);
            for (bool flip = true;; flip = !flip) preferences.setInt("coins", flip ? kLong : kShort);
        }
        // The wait grows from 500 to 7130 microseconds, so that the kills fall at different points
        // of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 170 * round));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);

        const PreferenceFile survivor(path);
        ASSERT_THAT(survivor.getInt("coins"), AnyOf(kShort, kLong));
        ASSERT_EQ(survivor.getInt("other"), 1);
    }
}

TEST_F(PreferenceFileTest, ADamagedFileIsSetAsideAndTheDefaultsHold) {
    // 4294967297 is 2^32 + 1, which would pass for 1 if it were cut to 32 bits.
    for (const char* damage : {"", R"({"coins": 1)", "[1]", R"({"coins": "1"})", R"({"coins": 4294967297})"}) {
        SCOPED_TRACE(damage);
        test::writeFile(path, damage);

        PreferenceFile preferences(path);
        EXPECT_EQ(preferences.getInt("coins"), 0);
        EXPECT_THAT(dir.files(), ElementsAre("preferences.json.damaged"));
        EXPECT_EQ(test::readFile(dir / "preferences.json.damaged"), damage);

        preferences.setInt("coins", 5);
        EXPECT_EQ(PreferenceFile(path).getInt("coins"), 5);
    }
}

TEST_F(PreferenceFileTest, AnUnwritableFolderIsLoggedAndTheValueStillHolds) {
    // A file in the folder's place stops even the superuser.
    test::writeFile(dir / "data", "");
    path = dir / "data/preferences.json";
    test::LogCapture log;

    PreferenceFile preferences(path);
    preferences.setInt("coins", 5);
    EXPECT_EQ(preferences.getInt("coins"), 5);
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("Cannot save")));

    std::filesystem::remove(dir / "data");
    // Memory holds 5 already, yet this call has to write: a value whose save failed must not be
    // skipped as unchanged.
    preferences.setInt("coins", 5);
    EXPECT_EQ(PreferenceFile(path).getInt("coins"), 5);
}

}  // namespace
}  // namespace chimewood::desktop
