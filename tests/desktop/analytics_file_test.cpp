/*
 * Checks that events reach the disk only once collection is switched on, and that the log stays
 * within two files of bounded size.
 */
#include "desktop/services/analytics_file.h"

#include <gmock/gmock.h>

#include "support/temp_dir.h"

namespace chimewood::desktop {
namespace {

TEST(AnalyticsFileTest, RecordsOnlyWhenSwitchedOnAndStaysWithinItsBound) {
    const test::TempDir dir;
    Mailbox mailbox;
    AnalyticsFile analytics(dir / "events", mailbox);
    analytics.logEvent("Early", "When", "Before");
    EXPECT_THAT(dir.files(), testing::IsEmpty());

    analytics.setCollectionEnabled(true);
    // Each text is a twentieth of the bound, so a hundred make five times kMaxBytes: two files
    // cannot hold them all, and some events must go.
    for (int count = 0; count < 100; ++count) {
        analytics.logEvent("Large", "Text", std::string(AnalyticsFile::kMaxBytes / 20, 'x'));
    }
    analytics.logEvent("Last", "Text", "two\nlines");

    ASSERT_THAT(dir.files(), testing::ElementsAre("events", "events.old"));
    for (const std::string& name : dir.files()) EXPECT_LE(file_size(dir / name), AnalyticsFile::kMaxBytes);
    EXPECT_THAT(test::readFile(dir / "events"),
                testing::HasSubstr(R"({"event":"Last","parameters":{"Text":"two\nlines"},"time":)"));
}

}  // namespace
}  // namespace chimewood::desktop
