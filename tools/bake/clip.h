#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace chimewood::bake {

inline constexpr int kSampleRate = 48000;

std::size_t toFrames(double seconds);
double toSeconds(std::size_t frames);
float fromDecibels(double decibels);

/// Sound at kSampleRate.
struct Clip {
    int channels = 1;
    std::vector<float> samples;  ///< Interleaved.

    std::size_t frames() const { return samples.size() / channels; }
    void resize(std::size_t frames) { samples.resize(frames * channels); }
};

float peak(const Clip& clip);

/// The RMS of the loudest tenth of a second, which follows what the ear hears better than the peak does.
float loudness(const Clip& clip);

/// The first frame that reaches this share of the peak.
std::size_t onset(const Clip& clip, float share);

/// Cuts away what comes before the onset.
void trimStart(Clip& clip, float share);

/// Cuts away the inaudible end.
void trimEnd(Clip& clip);

void amplify(Clip& clip, float gain);
void fadeIn(Clip& clip, double seconds);
void fadeOut(Clip& clip, double seconds);

/// Stereo becomes mono by keeping the louder side: averaging the two cancels some piano notes.
Clip withChannels(Clip clip, int channels);

/// Adds `part` from the given frame on, lengthening the clip if need be. Both have the same channels.
void addAt(Clip& clip, const Clip& part, std::size_t frame);

/// Makes the clip this long by laying what comes later over its start, so that it repeats without a seam.
void wrapAround(Clip& clip, std::size_t frames);

/// Faster and higher above 1, as a tape would be.
Clip atSpeed(const Clip& clip, double speed);

/// Reads a sound file of any common format and rate.
Clip decodeSound(std::string_view bytes);
std::string encodeVorbis(const Clip& clip);

}  // namespace chimewood::bake
