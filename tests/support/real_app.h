#pragma once

#include <map>

#include "engine/math.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace chimewood::test {

/// The program as it is installed, beside the running test or benchmark.
std::filesystem::path appProgram();

/// An X server in memory, with a screen of 1366 x 768.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// For DISPLAY.
    const std::string& name() const { return name_; }
    /// The screen as it is now, four bytes a pixel.
    std::string pixels() const;
    void xdotool(const std::vector<std::string>& words) const;
    void click(Vec2 pixel) const;

private:
    TempDir dir_;
    Process server_;
    std::string name_;
};

/// Where to press on the way from launch to the piano, by the names of the targets. It is learnt by playing the app
/// without a window, which a process can do only once.
using Route = std::map<std::string, Vec2>;
Route learnRouteToPiano();

/// The real program in a real window. It is followed through the analytics that it writes.
class RealApp {
public:
    /// `environment` holds NAME=value words.
    RealApp(const VirtualDisplay& display, std::vector<std::string> environment);

    Process& process() { return process_; }
    std::string output() const { return readFile(dir_ / "output"); }

    bool hasShown(const std::string& scene) const;
    /// Clicks the targets in turn, and again if need be, until the scene is up. Throws if it never is.
    void clickThrough(const Route& route, const std::vector<std::string>& targets, const std::string& scene) const;
    /// All the way from launch.
    void reachPiano(const Route& route) const;

private:
    void closeAd(const Route& route) const;

    const VirtualDisplay& display_;
    TempDir dir_;
    Process process_;
};

}  // namespace chimewood::test
