#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "platform/service.h"

namespace chimewood::platform {

enum class Reachability { NotReachable, CarrierData, LocalAreaNetwork };

enum class AppState { Background, Foreground };

/// The machine that the app runs on, and its operating system.
class Device : public Service {
public:
    /// Whether the app runs inside an editor, where it leaves the outside services alone. False as shipped.
    virtual bool isEditor() const = 0;

    /// A static integer of one of the system's classes, which is how the system tells its level.
    virtual int systemConstant(std::string_view className, std::string_view field) const = 0;

    /// The wall clock. Unlike the game's time, it runs on while the app is in the background.
    virtual std::chrono::system_clock::time_point now() const = 0;

    /// Pixels to the inch. At 160, a pixel is one density-independent pixel.
    virtual float screenDpi() const = 0;

    /// What the device knows of the network without sending anything.
    virtual Reachability reachability() const = 0;

    /// Whether the system's back key was pressed for this frame.
    virtual bool backKeyDown() const = 0;

    /// Sets who hears of the app leaving and returning. An empty listener unsubscribes.
    virtual void setAppStateListener(std::function<void(AppState)> listener) = 0;

    /// Opens an http, https or market link in the browser or the store. Anything else is logged and refused.
    virtual void openLink(const std::string& url) = 0;

    /// Saves a file, whole or not at all, under a plain name in the app's data folder. A failure is logged.
    virtual bool saveFile(const std::string& name, std::string_view bytes) = 0;
};

}  // namespace chimewood::platform
