/*
 * Checks baked sounds by decoding them and measuring onset, peak, loudness and pitch. The
 * measuring is first tried on a tone made here, because the other tests rely on it. They then bake
 * notes, tunes, loops, mixtures and synthesised tones, cut slices at the times where something
 * should be heard, and compare the key or level found there. Keys are MIDI numbers, with 69 for A4
 * and 12 to the octave.
 */
#include <cmath>
#include <numbers>
#include <set>

#include "bake/bakery.h"
#include "bake/measure.h"

namespace chimewood::bake {
namespace {

class Sounds : public Bakery {
protected:
    Clip clip(std::string_view name) const { return decodeSound(asset("sounds", name).bytes); }
};

// Copies the frames between two times in seconds. Times past the end are held to it, and counting
// in frames before multiplying by the channels keeps interleaved samples together. The start must
// not lie after the end.
Clip slice(const Clip& clip, double from, double to) {
    const auto at = [&](double seconds) {
        return clip.samples.begin() + static_cast<long>(std::min(clip.frames(), toFrames(seconds))) * clip.channels;
    };
    return {clip.channels, {at(from), at(to)}};
}

// A clip without a clear pitch gives 0, far from the keys that the tests expect, so that it fails
// their comparison.
double keyOf(const Clip& clip) {
    return measure(clip).key.value_or(0);
}

// The other tests, and the tuning of notes, rest on this one.
TEST(Measure, FindsTheOnsetPeakAndPitchOfAKnownTone) {
    // The silence in front puts the onset at a known 0.02 seconds.
    Clip tone{1, std::vector<float>(toFrames(0.02))};
    // Half a semitone below key 69: 440 * 2^(-0.5 / 12) = 427.47, which is key 68.5.
    const double quarterToneFlatOfA4 = 427.47;
    for (int i = 0; i < kSampleRate; ++i) {
        // A cosine starts at its crest, so the onset is abrupt. Its amplitude of 0.5 is 20 *
        // log10(0.5) = -6.02 decibels.
        tone.samples.push_back(
            static_cast<float>(0.5 * std::cos(2 * std::numbers::pi * quarterToneFlatOfA4 * i / kSampleRate)));
    }
    const Measures found = measure(tone);
    EXPECT_NEAR(found.onsetSeconds, 0.02, 1e-4);
    EXPECT_NEAR(found.peakDecibels, -6.02, 0.01);
    EXPECT_NEAR(found.key.value_or(0), 68.5, 0.02);
}

/// A General MIDI program, and the lowest key that an instrument plays on it when that is below the usual ones.
struct Voice {
    int program;
    int lowest = 55;
};

// GoogleTest finds this function by its name and the argument's namespace, and uses it to print
// the parameter of a failed test.
void PrintTo(const Voice& voice, std::ostream* out) {
    *out << voice.program;
}

class Instrument : public Sounds, public testing::WithParamInterface<Voice> {};

TEST_P(Instrument, NotesAreInTunePromptAndUnclipped) {
    constexpr int kTubularBells = 14;
    // 73 and 78 are the keys on which the recorder's and the alto saxophone's samples are furthest out.
    std::set<int> keys{55, 60, 64, 69, 73, 78, 84};
    // Being a set, it ignores the default of 55, which it holds already, so that no sound name is
    // used twice.
    keys.insert(GetParam().lowest);
    // A sound is named after its key, from which the checks below read the pitch to expect.
    bake(fmt::format(R"(for _, key in ipairs {{ {} }} do
                            sound {{ name = tostring(key), note {{ key, program = {} }} }}
                        end)",
                     fmt::join(keys, ", "), GetParam().program));
    const std::vector<Asset> notes = readAssets(folders.output, "sounds", "base");
    ASSERT_EQ(notes.size(), keys.size());
    for (const Asset& note : notes) {
        SCOPED_TRACE("key " + note.name);
        const Clip sound = decodeSound(note.bytes);
        const Measures found = measure(sound);
        // The partials of a tubular bell are not harmonic, so its measured pitch is not held
        // against the key.
        if (GetParam().program != kTubularBells) {
            EXPECT_NEAR(found.key.value_or(0), std::stod(note.name), 0.15);
        }
        EXPECT_LE(found.onsetSeconds, 0.005);
        EXPECT_LT(found.peakDecibels, -0.5);
        EXPECT_NEAR(found.loudnessDecibels, -15, 3);
        EXPECT_EQ(note.facts.at("frames"), sound.frames());
    }
}

// The pianos and celesta, flutes, guitars, saxophones (the tenor down to C3), xylophones and harps that the
// instruments play, the others that they might, the music box and the tubular bells.
INSTANTIATE_TEST_SUITE_P(Program, Instrument,
                         testing::Values(Voice{0}, Voice{4}, Voice{6}, Voice{8}, Voice{73}, Voice{74}, Voice{75},
                                         Voice{24}, Voice{25}, Voice{27}, Voice{29}, Voice{30}, Voice{64}, Voice{65},
                                         Voice{66, 48}, Voice{13}, Voice{12}, Voice{11}, Voice{46}, Voice{107},
                                         Voice{15}, Voice{10}, Voice{14}),
                         [](const testing::TestParamInfo<Voice>& info) { return std::to_string(info.param.program); });

TEST_F(Sounds, EverySourceIsTrimmedLevelledAndFaded) {
    // The sources range from a full saw to noise at a volume of 0.05, so that equal loudness can
    // only come from levelling. The speech holds a quote, a bracket and a backslash, which must
    // not upset the bake; Lua takes them literally between double square brackets.
    bake(R"(
        for name, source in pairs {
            drum = note { "lowtom", kit = 0 },
            tune = tune "r:2 C4 E4",
            cut = stamp { "animals/mammals/cats/tiger", seconds = 1 },
            letter = spokenSymbol "a",
            speech = speech [[All "done") \]],
            loud = synth { duration = 0.5, wave = "saw", pitch = 220 },
            faint = synth { duration = 0.5, wave = "noise", lowpass = 900, volume = 0.05 },
        } do sound { name = name, family = "sfx", source } end)");
    const std::vector<Asset> sounds = readAssets(folders.output, "sounds", "base");
    ASSERT_EQ(sounds.size(), 7U);
    for (const Asset& baked : sounds) {
        SCOPED_TRACE(baked.name);
        const Clip sound = decodeSound(baked.bytes);
        const Measures found = measure(sound);
        EXPECT_EQ(sound.channels, 1);
        EXPECT_LT(found.onsetSeconds, 0.03);
        EXPECT_NEAR(found.loudnessDecibels, -16, 1.5);
        // The last millisecond has to be almost silent, as an abrupt end would click.
        EXPECT_LT(peak(slice(sound, found.seconds - 0.001, found.seconds)), 0.01);
    }
    EXPECT_EQ(clip("cut").frames(), toFrames(1));
}

TEST_F(Sounds, ATunePlaysItsNotesOnTime) {
    // At tempo 60 a step of 0.5 lasts half a second. C4 fills 0 to 0.5, the rest ends at 0.75, F#4
    // lasts a quarter second and the dash holds it for another step, to 1.5; Bb4 ends at 2, where
    // the repeat begins. The transposition lifts key 60 to 72.
    bake(R"(sound { name = "tune", tune { "C4 r:1/2 F#4:1/2 - | Bb4", times = 2, program = 4, reverb = false,
                                          tempo = 60, step = 0.5, transpose = 12 } })");
    const Clip tune = clip("tune");
    const struct {
        double from, to, key;
    } notes[]{{0, 0.45, 72}, {0.75, 1, 78}, {1.1, 1.4, 78}, {1.55, 1.95, 82}, {2.05, 2.45, 72}};
    for (const auto& note : notes) EXPECT_NEAR(keyOf(slice(tune, note.from, note.to)), note.key, 0.15) << note.from;
    // The slice starts well after the rest does, at 0.5, to give the C time to die away.
    EXPECT_LT(peak(slice(tune, 0.65, 0.73)), 0.01) << "the rest";
}

TEST_F(Sounds, ALoopIsExactlyAsLongAsItsBarsAndRingsOnIntoItsStart) {
    // Four beats at tempo 120 make 2 seconds. C4 comes on the last beat, at 1.5, and its legato of
    // 2 holds it for a second, half of which falls past the end and has to sound at the start.
    bake(R"(sound { name = "loop", tune { tempo = 120, loop = true,
                                          { "r:3 C4", program = 46, legato = 2 }, { "r hat", kit = 0 } } })");
    const Clip loop = clip("loop");
    ASSERT_EQ(loop.channels, 2);
    ASSERT_EQ(loop.frames(), toFrames(2));

    Clip twice = withChannels(loop, 1);
    // Adding a copy at the end plays the loop twice, which puts the seam at 2 seconds. Neither the
    // level nor the waveform may jump there.
    addAt(twice, Clip(twice), twice.frames());
    const float before = peak(slice(twice, 1.98, 2));
    EXPECT_NEAR(peak(slice(twice, 2, 2.02)), before, before * 0.25);
    EXPECT_NEAR(twice.samples[loop.frames()], twice.samples[loop.frames() - 1], before * 0.25);
}

TEST_F(Sounds, PartsAreMixedAndSequencedAtTheirTimesAndGains) {
    // A4 ends at 0.4 and the gap at 0.6. C5 at double speed sounds an octave higher, key 84, for
    // 0.2 seconds; E5 enters 0.5 later, at 1.1, and ends at 1.5.
    bake(R"(
        local function tone(name, more) return synth(with({ duration = 0.4, pitch = hertz(name) }, more)) end
        sound { name = "parts", sequence { gap = 0.2,
            tone "A4", together { tone("C5", { speed = 2 }), tone("E5", { at = 0.5, gain = -12 }) } } })");
    const Clip parts = clip("parts");
    EXPECT_NEAR(toSeconds(parts.frames()), 1.5, 0.01);
    EXPECT_NEAR(keyOf(slice(parts, 0, 0.4)), 69, 0.05);
    EXPECT_NEAR(keyOf(slice(parts, 0.6, 0.8)), 84, 0.05);
    EXPECT_NEAR(keyOf(slice(parts, 1.1, 1.5)), 76, 0.05);
    // A gain of -12 decibels is a factor of 10^(-12 / 20) = 0.25.
    EXPECT_NEAR(loudness(slice(parts, 1.1, 1.5)) / loudness(slice(parts, 0, 0.4)), 0.25, 0.02);
}

TEST_F(Sounds, ASynthFollowsItsCurvesAndFilters) {
    // The siren jumps an octave halfway, from key 69 to 81. The lowpass falls to 200, well below
    // the tone of 2000, and the highpass starts at 800, above the tone of 200, so each tone is
    // compared while its filter holds it back.
    bake(R"(
        sound { name = "siren", synth { duration = 1, wave = "square", pitch = function(t) return t < 0.5 and 440 or 880 end } }
        sound { name = "closing", synth { duration = 1, pitch = 2000, lowpass = { 8000, 200, 200 } } }
        sound { name = "opening", synth { duration = 1, pitch = 200, highpass = { 800, 800, 20 } } })");
    EXPECT_NEAR(keyOf(slice(clip("siren"), 0, 0.45)), 69, 0.05);
    EXPECT_NEAR(keyOf(slice(clip("siren"), 0.55, 1)), 81, 0.05);
    EXPECT_LT(peak(slice(clip("closing"), 0.6, 0.9)), peak(clip("closing")) / 20);
    EXPECT_LT(peak(slice(clip("opening"), 0.1, 0.4)), peak(clip("opening")) / 8);
}

}  // namespace
}  // namespace chimewood::bake
