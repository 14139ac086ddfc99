/*
 * Drives a DesktopDevice over a temporary folder and checks which links it passes on, where it
 * writes files and how long a back press lasts, with each mailbox.deliver() standing for one
 * frame.
 */
#include "desktop/services/desktop_device.h"

#include <gmock/gmock.h>

#include "support/temp_dir.h"

namespace chimewood::desktop {
namespace {

using testing::ElementsAre;

struct DesktopDeviceTest : testing::Test {
    test::TempDir dir;
    Mailbox mailbox;
    DesktopDevice device{dir / "data", mailbox};
};

TEST_F(DesktopDeviceTest, OpensOnlyWebAndStoreLinks) {
    std::vector<std::string> opened;
    device.interceptLinks([&](const std::string& url) { opened.push_back(url); });
    // Upper case in the scheme is accepted, while a scheme with nothing after it, or a space
    // within the link, is refused.
    for (const char* url :
         {"https://example.com/a?b=c", "HTTP://example.com", "market://details?id=a.b", "", "https://",
          "file:///etc/passwd", "--help", "javascript:go('http://a')", "https://a.example --flag"}) {
        device.openLink(url);
    }
    EXPECT_THAT(opened, ElementsAre("https://example.com/a?b=c", "HTTP://example.com", "market://details?id=a.b"));
}

TEST_F(DesktopDeviceTest, SavesOnlyInsideTheDataFolder) {
    EXPECT_TRUE(device.saveFile("picture.png", "first, and longer"));
    // The second text is shorter, so a tail of the first would show if the old contents were not
    // cut off.
    EXPECT_TRUE(device.saveFile("picture.png", "second"));
    EXPECT_FALSE(device.saveFile("../picture.png", "astray"));
    EXPECT_THAT(dir.files(), ElementsAre("data/picture.png"));
    EXPECT_EQ(test::readFile(dir / "data/picture.png"), "second");
}

TEST_F(DesktopDeviceTest, TheBackKeyIsDownForOneFrame) {
    device.pressBack();
    mailbox.deliver();
    EXPECT_TRUE(device.backKeyDown());
    mailbox.deliver();
    EXPECT_FALSE(device.backKeyDown());
}

}  // namespace
}  // namespace chimewood::desktop
