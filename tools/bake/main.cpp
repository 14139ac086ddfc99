/*
 * Command-line entry: it reads the options, brings the packs up to date, then writes or prints
 * whatever was asked for. The inspection options read assets back from the packs in the output
 * folder, so baking has to come first. Errors travel as exceptions up to main, which turns them
 * into a message and exit code 1.
 */
#include <array>
#include <cmath>

#include <CLI/CLI.hpp>
#include <glib.h>

#include "bake/bake.h"
#include "bake/image.h"
#include "bake/measure.h"
#include "bake/pack.h"
#include "bake/sheet.h"

namespace chimewood::bake {
namespace {

std::vector<Asset> select(const Path& output, const std::string& section, const std::string& selection) {
    std::vector<Asset> assets = readAssets(output, section, selection);
    if (assets.empty()) throw Error("no {} match \"{}\"", section, selection);
    return assets;
}

void writePicture(const Path& output, const std::string& name, const Path& file) {
    // Assets come sorted by name, and an exact name sorts before longer ones that start with it,
    // so only the first needs checking. The check also turns down a pack's name, which select
    // accepts.
    const Asset first = select(output, "pictures", name).front();
    if (first.name != name) throw Error("there is no picture \"{}\"", name);
    writeFile(file, encodePng(decodeImage(first.bytes)));
}

// Splits a fractional MIDI key into the nearest note and the distance from it. Key 69.1 rounds to
// 69, which is 5 * 12 + 9, so it prints as A4 +10 cents.
std::string describeKey(double key) {
    constexpr std::array kNames{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    const double nearest = std::round(key);
    const auto [octave, step] = std::div(static_cast<int>(nearest), 12);
    return fmt::format("{}{} {:+.0f} cents", kNames.at(step), octave - 1, (key - nearest) * 100);
}

void printMeasures(const std::vector<Asset>& sounds) {
    fmt::print("{:40} {:>8} {:>9} {:>8} {:>8}  pitch\n", "sound", "seconds", "onset ms", "peak dB", "loud dB");
    std::vector<Measures> measures(sounds.size());
    // Each call writes only its own slot, so no lock is needed, and printing afterwards keeps the
    // rows in order of name.
    forEachInParallel(sounds.size(), [&](std::size_t i) { measures[i] = measure(decodeSound(sounds[i].bytes)); });
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const Measures& found = measures[i];
        fmt::print("{:40} {:8.2f} {:9.1f} {:8.1f} {:8.1f}  {}\n", sounds[i].name, found.seconds,
                   found.onsetSeconds * 1000, found.peakDecibels, found.loudnessDecibels,
                   found.key ? describeKey(*found.key) : "-");
    }
}

int run(int argc, char** argv) {
    // These defaults stand unless an option overwrites them, since the options are bound to the
    // fields themselves.
    Folders folders{.content = CHIMEWOOD_CONTENT,
                    .recipes = CHIMEWOOD_CONTENT,
                    .cache = Path(g_get_user_cache_dir()) / "chimewood/bake",
                    .output = CHIMEWOOD_BAKED};
    std::pair<std::string, std::string> sheet;
    std::pair<std::string, std::string> picture;
    std::string sounds;

    CLI::App app("Bakes the recipes into packs, then shows what is asked for. WHICH is a pack or the start of a name.");
    app.add_option("--recipes", folders.recipes, "Folder to search for recipes")->check(CLI::ExistingDirectory);
    app.add_option("--output", folders.output, "Folder for the packs and the credits");
    app.add_option("--cache", folders.cache, "Folder for baked entries");
    const auto* wantsSheet = app.add_option("--sheet", sheet, "Write a contact sheet")->type_name("WHICH PNG");
    const auto* wantsPicture = app.add_option("--picture", picture, "Write one picture")->type_name("NAME PNG");
    const auto* wantsMeasures =
        app.add_option("--measure", sounds, "Print the length, onset, level and pitch of sounds")->type_name("WHICH");
    // This macro returns from run by itself after --help or a bad option, so nothing is baked
    // then.
    CLI11_PARSE(app, argc, argv);

    const Outcome outcome = bakeContent(folders);
    if (outcome.packsWritten > 0) {
        fmt::print("Baked {} of {} entries; packs written: {}\n", outcome.baked, outcome.entries, outcome.packsWritten);
    }
    // Dereferencing an option tells whether it was given on the command line. The three are
    // independent and may be combined in one run.
    if (*wantsSheet) writeFile(sheet.second, contactSheet(select(folders.output, "pictures", sheet.first)));
    if (*wantsPicture) writePicture(folders.output, picture.first, picture.second);
    if (*wantsMeasures) printMeasures(select(folders.output, "sounds", sounds));
    return 0;
}

}  // namespace
}  // namespace chimewood::bake

// Catching here also lets the stack unwind, so that destructors run before the program ends.
int main(int argc, char** argv) {
    try {
        return chimewood::bake::run(argc, argv);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
