#pragma once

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

/// Something to press, and how the screen looks around it when it is ready for that.
struct Landmark {
    std::string name;
    Vec2 at;
    std::vector<int> look;
};

/// For each list of names, the route from launch through the targets of those names, tapped in turn, to the last,
/// where it ends. Each is learnt by playing the app without a window in a child process of its own, since a process
/// can play the app only once; they are learnt at the same time. Throws if a target never appears.
std::vector<std::vector<Landmark>> learnRoutes(const std::vector<std::vector<std::string>>& routes);
/// The names to tap from launch to the menu of activities, and then `then`.
std::vector<std::string> throughTheMenu(const std::vector<std::string>& then);
/// From the menu of activities to a piano key, which comes last.
inline const std::vector<std::string> kMenuToPiano{"Instruments", "Piano", "Close", "3"};
std::vector<Landmark> learnRouteToPiano();

/// The real program in a real window.
class RealApp {
public:
    /// `environment` holds NAME=value words.
    RealApp(const VirtualDisplay& display, std::vector<std::string> environment);

    Process& process() { return process_; }
    std::string output() const { return readFile(dir_ / "output"); }
    /// Its XDG_DATA_HOME.
    const std::filesystem::path& dataHome() const { return dir_.path(); }

    /// Clicks each landmark but the last as it appears, however slow the machine, and waits for the last.
    /// Throws if one never appears.
    void follow(const std::vector<Landmark>& route) const;

private:
    void await(const Landmark& landmark) const;

    const VirtualDisplay& display_;
    TempDir dir_;
    Process process_;
};

}  // namespace chimewood::test
