/*
 * Plays a JSON score through FluidSynth into a stereo clip, without a sound device. playScore
 * gives each track a channel of its own, flattens the notes into presses and releases, sorts these
 * by frame, then renders up to each event before sending it. The clip's length is the clock, since
 * only rendering moves the synthesiser forward, so events must be sent in order of time.
 */
#include "bake/score.h"

#include <algorithm>
#include <mutex>
#include <tuple>

#include <fluidsynth.h>

namespace chimewood::bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr double kRingOutSeconds = 3;
constexpr int kVolumeControl = 7;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;

struct Event {
    std::size_t frame;
    int velocity;  ///< 0 releases the key.
    int channel;
    int key;
};

/// Each score gets its own, so that nothing of one sound rings on into the next.
class Synthesiser {
public:
    explicit Synthesiser(bool reverb) {
        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
        // Reads samples only for the programs that setUp selects, which spares each new
        // synthesiser from loading the whole font.
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings_.get(), "synth.reverb.active", reverb ? 1 : 0);
        fluid_settings_setnum(settings_.get(), "synth.gain", 1);
        {
            // The library sets up its shared tables, unguarded, on first use.
            static std::mutex creation;
            const std::scoped_lock lock(creation);
            synth_.reset(new_fluid_synth(settings_.get()));
        }
        font_ = fluid_synth_sfload(synth_.get(), kSoundFont, 0);
        if (font_ == FLUID_FAILED) throw Error("cannot load {}", kSoundFont);
    }

    void setUp(int channel, const Json& track) {
        const int bank = track.at("bank");
        const int program = track.at("program");
        if (fluid_synth_program_select(synth_.get(), channel, font_, bank, program) == FLUID_FAILED) {
            throw Error("there is no program {} in bank {}", program, bank);
        }
        fluid_synth_cc(synth_.get(), channel, kVolumeControl, track.at("volume"));
        fluid_synth_cc(synth_.get(), channel, kPanControl, track.at("pan"));
        fluid_synth_cc(synth_.get(), channel, kReverbControl, 50);
    }

    // FluidSynth takes a note-on of velocity 0 as a note-off, so one call serves both kinds of
    // event.
    void send(const Event& event) { fluid_synth_noteon(synth_.get(), event.channel, event.key, event.velocity); }

    // Does nothing when the clip already reaches `frame`, so the notes of a chord are sent with no
    // sound rendered between them.
    void renderUntil(Clip& clip, std::size_t frame) {
        const std::size_t done = clip.frames();
        if (frame <= done) return;
        clip.resize(frame);
        // A frame is two floats: with 100 frames done, writing starts at sample 200. The pointer
        // must be taken after the resize, which may move the samples.
        float* out = &clip.samples[done * 2];
        fluid_synth_write_float(synth_.get(), static_cast<int>(frame - done), out, 0, 2, out, 1, 2);
    }

private:
    // Declared before `synth_` so that it is destroyed after it: a synthesiser must not outlive
    // its settings.
    Owned<fluid_settings_t, delete_fluid_settings> settings_;
    Owned<fluid_synth_t, delete_fluid_synth> synth_;
    int font_;
};

}  // namespace

Clip playScore(const Json& score) {
    Synthesiser synthesiser(score.at("reverb").get<bool>());
    std::vector<Event> events;
    int channel = 0;
    for (const Json& track : score.at("tracks")) {
        synthesiser.setUp(channel, track);
        for (const Json& note : track.at("notes")) {
            const double start = note.at("at");
            events.push_back({toFrames(start), note.at("velocity"), channel, note.at("key")});
            // Converts the summed time, not the length alone, so that a note at 1.5 with a length
            // of 0.5 is released on the same frame as one that starts at 2 is struck.
            events.push_back({toFrames(start + note.at("length").get<double>()), 0, channel, note.at("key")});
        }
        ++channel;
    }
    // Releases come first, so that one never silences the same key struck again at that moment.
    std::ranges::stable_sort(events, {}, [](const Event& event) { return std::tuple(event.frame, event.velocity); });

    Clip clip{.channels = 2};
    for (const Event& event : events) {
        synthesiser.renderUntil(clip, event.frame);
        synthesiser.send(event);
    }
    synthesiser.renderUntil(clip, clip.frames() + toFrames(kRingOutSeconds));
    return clip;
}

}  // namespace chimewood::bake
