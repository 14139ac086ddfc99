#pragma once

#include <filesystem>
#include <optional>

#include "desktop/services/mailbox.h"
#include "platform/device.h"

namespace chimewood::desktop {

/// A desktop computer as the game's device. The window, or the driver in its place, tells it what happens.
class DesktopDevice final : public platform::Device {
public:
    DesktopDevice(std::filesystem::path dataDir, Mailbox& mailbox) : dataDir_(std::move(dataDir)), mailbox_(mailbox) {}

    /// Holds the back key down for the whole of the next frame.
    void pressBack();

    /// Tells the game at the start of the next frame, unless the app is in that state already.
    void setAppState(platform::AppState state);

    /// Answers this in place of what the network interfaces say.
    void forceNetwork(bool reachable) { forcedNetwork_ = reachable; }

    /// Hands the links that pass the check to `opener` in place of the browser.
    void interceptLinks(std::function<void(const std::string&)> opener) { linkOpener_ = std::move(opener); }

    bool isEditor() const override { return false; }
    int systemConstant(std::string_view className, std::string_view field) const override;
    std::chrono::system_clock::time_point now() const override { return std::chrono::system_clock::now(); }
    float screenDpi() const override;
    platform::Reachability reachability() const override;
    bool backKeyDown() const override { return backPresses_ > 0; }
    void setAppStateListener(std::function<void(platform::AppState)> listener) override;
    void openLink(const std::string& url) override;
    bool saveFile(const std::string& name, std::string_view bytes) override;

private:
    std::filesystem::path dataDir_;
    Mailbox& mailbox_;
    int backPresses_ = 0;
    platform::AppState state_ = platform::AppState::Foreground;
    std::function<void(platform::AppState)> stateListener_;
    std::optional<bool> forcedNetwork_;
    std::function<void(const std::string&)> linkOpener_;
};

}  // namespace chimewood::desktop
