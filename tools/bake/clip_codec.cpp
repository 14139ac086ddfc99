/*
 * Converts between clips and sound files held in memory, and changes the speed of clips.
 * libsndfile does the coding and reaches the bytes through the callbacks of MemoryFile, while
 * libsamplerate does the resampling. decodeSound() ends in atSpeed(), which brings any other
 * sample rate to kSampleRate, so what it returns can be edited and encoded without regard to the
 * source.
 */
#include <algorithm>
#include <cmath>

#include <samplerate.h>
#include <sndfile.h>

#include "bake/clip.h"
#include "bake/support.h"

namespace chimewood::bake {
namespace {

using SoundFile = Owned<SNDFILE, sf_close>;

/// Lets libsndfile read and write a string.
struct MemoryFile {
    std::string bytes;
    sf_count_t position = 0;

    static MemoryFile& from(void* file) { return *static_cast<MemoryFile*>(file); }

    // libsndfile keeps this object's address for its callbacks, so the object must stay where it
    // is and outlive the returned handle. Both callers declare it before the handle for that
    // reason.
    SoundFile open(int mode, SF_INFO& format) {
        SF_VIRTUAL_IO access{
            .get_filelen = [](void* file) -> sf_count_t { return std::ssize(from(file).bytes); },
            .seek = [](sf_count_t offset, int whence, void* file) { return from(file).seek(offset, whence); },
            .read = [](void* to, sf_count_t count, void* file) { return from(file).read(to, count); },
            .write = [](const void* data, sf_count_t count, void* file) { return from(file).write(data, count); },
            .tell = [](void* file) { return from(file).position; }};
        SoundFile opened(sf_open_virtual(&access, mode, &format, this));
        if (!opened) throw Error("not a sound file that can be read");
        return opened;
    }

    sf_count_t seek(sf_count_t offset, int whence) {
        return position = offset + (whence == SEEK_CUR ? position : whence == SEEK_END ? std::ssize(bytes) : 0);
    }

    sf_count_t read(void* to, sf_count_t count) {
        // A seek may have gone past the end, where string::copy would throw; answering 0 bytes
        // tells libsndfile that the data is over.
        if (position < 0 || position >= std::ssize(bytes)) return 0;
        const auto copied = static_cast<sf_count_t>(bytes.copy(static_cast<char*>(to), count, position));
        position += copied;
        return copied;
    }

    sf_count_t write(const void* data, sf_count_t count) {
        // Overwrites what is there and lengthens the string by the rest: 5 bytes written at
        // position 10 of 12 replace 2 and leave 15. The position must not lie beyond the end.
        bytes.replace(position, count, static_cast<const char*>(data), count);
        position += count;
        return count;
    }
};

/// libsndfile overflows its stack when given a minute of Vorbis in one call.
constexpr sf_count_t kChunkFrames = 4096;

}  // namespace

Clip atSpeed(const Clip& clip, double speed) {
    // An unchanged speed gives an exact copy without resampling, and an empty clip returns before
    // its speed is looked at.
    if (speed == 1 || clip.samples.empty()) return clip;
    if (speed <= 0) throw Error("speed must be above 0");
    Clip result{clip.channels};
    // Rounding up leaves room for a last partial frame: 1001 frames at speed 2 reserve 501. The
    // resize after the conversion drops whatever was not produced.
    result.resize(static_cast<std::size_t>(std::ceil(static_cast<double>(clip.frames()) / speed)));
    SRC_DATA data{.data_in = clip.samples.data(),
                  .data_out = result.samples.data(),
                  .input_frames = static_cast<long>(clip.frames()),
                  .output_frames = static_cast<long>(result.frames()),
                  .src_ratio = 1 / speed};
    if (const int error = src_simple(&data, SRC_SINC_MEDIUM_QUALITY, clip.channels)) {
        throw Error("{}", src_strerror(error));
    }
    result.resize(data.output_frames_gen);
    return result;
}

Clip decodeSound(std::string_view bytes) {
    MemoryFile memory{std::string(bytes)};
    SF_INFO format{};
    const SoundFile file = memory.open(SFM_READ, format);
    Clip clip{format.channels};
    std::vector<float> chunk(kChunkFrames * format.channels);
    while (const sf_count_t frames = sf_readf_float(file.get(), chunk.data(), kChunkFrames)) {
        // The last chunk is usually not full, so only the frames that were read are appended.
        clip.samples.insert(clip.samples.end(), chunk.begin(), chunk.begin() + frames * format.channels);
    }
    // Sound at 44100 played as if at 48000 would be too fast, so it is slowed to a speed of
    // 0.91875, which makes about 48000 frames out of 44100.
    return atSpeed(clip, static_cast<double>(format.samplerate) / kSampleRate);
}

std::string encodeVorbis(const Clip& clip) {
    MemoryFile memory;
    SF_INFO format{.samplerate = kSampleRate, .channels = clip.channels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SoundFile file = memory.open(SFM_WRITE, format);
    const auto frames = static_cast<sf_count_t>(clip.frames());
    for (sf_count_t done = 0; done < frames; done += kChunkFrames) {
        // 10000 frames are written as 4096, 4096 and 1808.
        const sf_count_t count = std::min(kChunkFrames, frames - done);
        if (sf_writef_float(file.get(), &clip.samples[done * clip.channels], count) != count) {
            throw Error("{}", sf_strerror(file.get()));
        }
    }
    file.reset();  // Writes the last page.
    // The bytes may be taken only now, because closing the file still writes into them through the
    // callbacks.
    return std::move(memory.bytes);
}

}  // namespace chimewood::bake
