/*
 * Answers one line of text with one line of JSON. The first word is the command, and the rest of
 * the stream goes on as Arguments to carryOut, which either gathers a report or drives the app.
 * Reading an argument consumes it, so the order of the reads is the order in which a line must be
 * written. An exception thrown on the way becomes an answer with ok false, so a bad line does not
 * end the session, though frames that have run by then stay run.
 */
#include "drive/commands.h"

#include <sstream>

#include <malloc.h>
#include <nlohmann/json.hpp>
#include <sndfile.h>

#include "core/data_manager.h"
#include "drive/inspect.h"
#include "drive/monkey.h"
#include "drive/tour.h"
#include "engine/engine.h"

namespace chimewood::drive {
namespace {

using Json = nlohmann::ordered_json;

/// The words after a command.
class Arguments {
public:
    explicit Arguments(std::istringstream& line) : line_(line) {}

    template <class T>
    T next(const char* what) {
        T value;
        // Also fails when no words are left, so each argument read this way is a required one.
        if (!(line_ >> value)) throw std::runtime_error(std::string("expected ") + what);
        return value;
    }
    // Braces evaluate from left to right, which is what makes X the first number on the line.
    Vec2 point() { return {next<float>("X"), next<float>("Y")}; }
    float duration() {
        const auto value = next<float>("a number of seconds");
        if (value < 0 || value > 1e6f) throw std::runtime_error("that is no time to run for");
        return value;
    }
    /// The rest of the line, so that a name may hold blanks.
    std::string file() {
        std::string name;
        if (!std::getline(line_ >> std::ws, name)) throw std::runtime_error("expected a file");
        return name;
    }
    // Skips blanks before it looks, so trailing blanks do not pass for another argument.
    bool isEmpty() { return (line_ >> std::ws).eof(); }

private:
    // A reference, so a copy of Arguments reads on from the same place. The stream has to outlive
    // them all.
    std::istringstream& line_;
};

Json pixelBox(const Rect& box) {
    return {std::lround(box.min.x), std::lround(box.min.y), std::lround(box.size().x), std::lround(box.size().y)};
}

Json describe(const Target& target) {
    // Indexed by the value of Target::Kind, so the order here has to follow the enum. A kind past
    // the end throws.
    constexpr std::array kKinds{"collider", "ui", "ad"};
    return {{"name", target.object->name},
            {"kind", kKinds.at(static_cast<int>(target.kind))},
            {"at", {std::lround(target.at.x), std::lround(target.at.y)}},
            {"box", pixelBox(target.box)},
            {"sprite", spriteOf(*target.object)},
            {"components", componentsAbove(*target.object)}};
}

Json describe(const ShownAd& ad) {
    constexpr std::array kFormats{"banner", "rectangle", "native", "interstitial", "rewarded", "app-open"};
    return {{"format", kFormats.at(static_cast<int>(ad.format))}, {"box", pixelBox(ad.box)}};
}

Json state() {
    Json ads = Json::array();
    for (const ShownAd& ad : shownAds()) ads.push_back(describe(ad));
    Json reachable = Json::array();
    for (const Target& target : targets()) reachable.push_back(describe(target));
    // Rounded to whole milliseconds: 1.23456 becomes 1235 / 1000, which is 1.235.
    return {{"time", std::round(time::real() * 1000) / 1000},
            {"scene", scenes::activeName()},
            {"coins", DataManager::instance ? DataManager::instance->currentCoin : 0},
            {"objects", objectCount()},
            {"faults", faultCount()},
            {"components", activeComponents()},
            {"texts", visibleTexts()},
            {"ads", ads},
            {"targets", reachable}};
}

void writeWav(const std::string& file, const std::vector<float>& samples) {
    SF_INFO format{.samplerate = kSampleRate, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    const desktop::Owned<SNDFILE, sf_close> wav(sf_open(file.c_str(), SFM_WRITE, &format));
    // sf_write_float counts single samples, not stereo pairs, so the count to compare with is the
    // size of the vector. A short write, as on a full disk, counts as a failure.
    if (!wav || sf_write_float(wav.get(), samples.data(), std::ssize(samples)) != std::ssize(samples)) {
        throw std::runtime_error("cannot write " + file);
    }
}

void open(Driver& driver, Arguments& arguments) {
    const auto scene = arguments.next<std::string>("a scene");
    // Takes numbers until the line ends; a word that is no number throws before the driver has
    // gone anywhere.
    std::vector<int> numbers;
    while (!arguments.isEmpty()) numbers.push_back(arguments.next<int>("a whole number"));
    driver.open(scene, numbers);
}

Json playMonkey(Driver& driver, Arguments& arguments) {
    // The duration comes before the seed: "monkey 600 7" plays for 600 seconds with seed 7.
    const float duration = arguments.duration();
    Monkey monkey(driver, arguments.next<std::uint64_t>("a seed"));
    monkey.play(duration);
    const auto heap = mallinfo2();
    // Adds the bytes in use in the ordinary heap to those in blocks that malloc has mapped on
    // their own; either alone would miss part of the memory.
    return {{"visits", monkey.visits()}, {"objects", objectCount()}, {"heap", heap.uordblks + heap.hblkhd}};
}

Json listTour() {
    Json stops = Json::array();
    for (const Stop& stop : tour()) stops.push_back(stop.name());
    return {{"stops", stops}};
}

/// Gives the fields of the answer.
Json carryOut(Driver& driver, const std::string& command, Arguments arguments) {
    if (command == "state") return state();
    if (command == "tour") return listTour();
    if (command == "monkey") return playMonkey(driver, arguments);
    if (command == "events") {
        // Takes the events away, so the next call reports only what has happened since.
        const Events events = driver.takeEvents();
        return {
            {"log", events.log}, {"sounds", events.sounds}, {"analytics", events.analytics}, {"links", events.links}};
    }

    if (command == "wait") {
        driver.wait(arguments.duration());
    } else if (command == "down") {
        driver.down(arguments.point());
    } else if (command == "move") {
        driver.move(arguments.point());
    } else if (command == "up") {
        driver.up();
    } else if (command == "tap") {
        driver.down(arguments.point());
        driver.up();
    } else if (command == "open") {
        open(driver, arguments);
    } else if (command == "back") {
        driver.app().back();
        // Runs a frame before answering, as the change of foreground below does too. The network
        // command runs none, so the clock stands still for it.
        driver.step();
    } else if (command == "background" || command == "foreground") {
        driver.app().setForeground(command == "foreground");
        driver.step();
    } else if (command == "network") {
        const auto setting = arguments.next<std::string>("on or off");
        if (setting != "on" && setting != "off") throw std::runtime_error("expected on or off");
        driver.app().services().forceNetwork(setting == "on");
    } else if (command == "shot") {
        driver.shot(arguments.file());
    } else if (command == "listen") {
        const float duration = arguments.duration();
        // Has to come after the duration, because it swallows the rest of the line. It also comes
        // before the listening, so a missing name throws before a single frame has run.
        const std::string file = arguments.file();
        writeWav(file, driver.listen(duration));
    } else {
        throw std::runtime_error("unknown command \"" + command + '"');
    }
    return Json::object();
}

}  // namespace

std::string execute(Driver& driver, const std::string& line) {
    Json answer{{"ok", true}};
    try {
        std::istringstream words(line);
        std::string command;
        words >> command;
        answer.update(carryOut(driver, command, Arguments(words)));
    } catch (const std::exception& error) {
        // Replaces the whole answer, so a failure carries no fields beside these two.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps it all on one line. Bytes that are not valid UTF-8 are replaced rather
    // than thrown over, which matters here because this call is outside the try.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace chimewood::drive
