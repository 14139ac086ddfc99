#include "bake/sound.h"

#include <algorithm>
#include <cmath>

#include "bake/clip.h"
#include "bake/measure.h"
#include "bake/score.h"
#include "bake/speech.h"
#include "bake/synth.h"

namespace chimewood::bake {
namespace {

/// Decibels. The gap below full scale leaves room for the encoder's overshoot.
constexpr double kHighestPeak = -2;
constexpr double kSilence = -50;

void collectTexts(const Json& source, std::set<std::string>& texts) {
    if (source.at("kind") == "speech") texts.insert(source.at("text").get<std::string>());
    if (!source.contains("parts")) return;
    for (const Json& part : source["parts"]) collectTexts(part, texts);
}

/// The speed that brings a note to its key. Some of the sound font's samples are a quarter of a semitone off.
double tuning(const Clip& note, double key) {
    constexpr double kUnnoticed = 0.04;
    constexpr double kAnotherPartial = 0.4;
    const double error = pitchNear(note, key) - key;
    return std::abs(error) > kUnnoticed && std::abs(error) < kAnotherPartial ? std::exp2(-error / 12) : 1;
}

/// Turns a tree of sources into sound.
class Renderer {
public:
    Renderer(int channels, const Path& scratch) : channels_(channels), scratch_(scratch) {}

    /// The result has a loudness of 1 before the source's own gain, so that the parts of a mix start out even.
    Clip render(const Json& source) const {
        Clip clip = withChannels(raw(source), channels_);
        const std::size_t skipped = std::min(clip.frames(), toFrames(source.value("from", 0.0)));
        clip.samples.erase(clip.samples.begin(), clip.samples.begin() + static_cast<long>(skipped) * channels_);
        refuseSilence(clip, source);
        clip = atSpeed(clip, source.value("speed", 1.0) * (source.contains("key") ? tuning(clip, source["key"]) : 1));

        if (source.contains("loop")) {
            wrapAround(clip, toFrames(source["loop"]));
        } else {
            if (source.contains("onset")) trimStart(clip, source["onset"]);
            trimEnd(clip);
            if (source.contains("seconds")) clip.resize(std::min(clip.frames(), toFrames(source["seconds"])));
            fadeOut(clip, std::min(source.at("fade").get<double>(), toSeconds(clip.frames()) / 2));
        }
        refuseSilence(clip, source);
        amplify(clip, fromDecibels(source.value("gain", 0.0)) / loudness(clip));
        return clip;
    }

private:
    static void refuseSilence(const Clip& clip, const Json& source) {
        if (peak(clip) > fromDecibels(kSilence)) return;
        throw Error("{} is silent", source.value("file", "the " + source.at("kind").get<std::string>()));
    }

    Clip raw(const Json& source) const {
        const std::string kind = source.at("kind");
        if (kind == "score") return playScore(source);
        if (kind == "synth") return synthesise(source);
        if (kind == "speech") return recordedSpeech(source.at("text"), scratch_);
        if (kind == "recording") return decodeSound(readFile(source.at("file").get<std::string>()));
        return combine(source);
    }

    /// A mix starts its parts together; a sequence, which has a gap, starts each after the one before.
    Clip combine(const Json& source) const {
        Clip whole{channels_};
        double next = 0;
        for (const Json& part : source.at("parts")) {
            const Clip clip = render(part);
            const double start = next + part.value("at", 0.0);
            addAt(whole, clip, toFrames(start));
            if (source.contains("gap")) next = start + toSeconds(clip.frames()) + source["gap"].get<double>();
        }
        return whole;
    }

    int channels_;
    const Path& scratch_;
};

}  // namespace

void prepareSounds(std::span<const Entry* const> entries, const Path& scratch) {
    std::set<std::string> texts;
    for (const Entry* entry : entries) collectTexts(entry->job.at("source"), texts);
    recordSpeech(texts, scratch);
}

std::vector<Asset> bakeSound(const Entry& entry, const Path& scratch) {
    Clip clip = Renderer(entry.job.at("channels"), scratch).render(entry.job.at("source"));
    amplify(clip, std::min(fromDecibels(entry.job.at("level")), fromDecibels(kHighestPeak) / peak(clip)));
    return {
        {"sounds", entry.name, "ogg", encodeVorbis(clip), {{"frames", clip.frames()}, {"channels", clip.channels}}}};
}

}  // namespace chimewood::bake
