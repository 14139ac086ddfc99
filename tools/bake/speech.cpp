/*
 * Records texts as WAV files by running Festival on generated scripts. recordSpeech deals the
 * texts out over the scripts and runs these in parallel. recordedSpeech finds a recording again by
 * the digest of its text, so it needs the same folder, and recordSpeech must have finished first.
 */
#include "bake/speech.h"

#include <array>
#include <iomanip>
#include <sstream>
#include <vector>

#include <glib.h>

namespace chimewood::bake {
namespace {

constexpr std::size_t kTextsPerBatch = 24;

/// Slower than the voice's own pace, which is too quick for a small child.
constexpr const char* kVoice = R"((voice_cmu_us_slt_arctic_hts)
(set! hts_engine_params (append hts_engine_params '(("-r" 0.8))))
)";

Path fileOf(const std::string& text, const Path& folder) {
    return folder / (digest(text) + ".wav");
}

void runFestival(std::string script) {
    std::string program = "festival";
    std::string batch = "-b";
    std::array<char*, 4> arguments{program.data(), batch.data(), script.data(), nullptr};
    // A text that it fails on is reported with its entry, when the recording turns out to be missing.
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, nullptr,
                      nullptr, nullptr)) {
        throw Error("cannot run festival; scripts/setup installs it");
    }
}

}  // namespace

void recordSpeech(const std::set<std::string>& texts, const Path& folder) {
    // Rounds up, so 50 texts make 3 scripts. No texts make none, and Festival is not started.
    std::vector<std::ostringstream> scripts((texts.size() + kTextsPerBatch - 1) / kTextsPerBatch);
    for (auto& script : scripts) script << kVoice;
    std::size_t turn = 0;
    for (const std::string& text : texts) {
        // Dealing in turn evens out the batches: 50 texts go 17, 17 and 16. The unwind-protect
        // lets a script carry on after a text that fails.
        scripts[turn++ % scripts.size()] << "(unwind-protect (utt.save.wave (SynthText " << std::quoted(text) << ") "
                                         << std::quoted(fileOf(text, folder).string()) << " 'riff) nil)\n";
    }
    forEachInParallel(scripts.size(), [&](std::size_t i) {
        const Path script = folder / fmt::format("speech{}.scm", i);
        writeFile(script, scripts[i].str());
        runFestival(script);
    });
}

Clip recordedSpeech(const std::string& text, const Path& folder) {
    const Path file = fileOf(text, folder);
    if (!std::filesystem::exists(file)) throw Error("festival could not say \"{}\"", text);
    return decodeSound(readFile(file));
}

}  // namespace chimewood::bake
