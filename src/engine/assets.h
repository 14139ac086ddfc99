#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"

namespace chimewood {

/// What is known of a picture without decoding it. Lengths are in world units.
struct Picture {
    /// As in the packs: "animals/cow".
    std::string name;
    Vec2 size;
    /// The point that lies on the object, as fractions of the size from the bottom left.
    Vec2 pivot{0.5f, 0.5f};
    /// The margins that a nine-slice picture keeps when stretched: left and bottom, right and top.
    Vec2 borderMin;
    Vec2 borderMax;
    bool opaque = false;
    /// The image file of a picture that is in no pack.
    std::string file;

    bool isNineSlice() const { return borderMin != Vec2{} || borderMax != Vec2{}; }
};

inline constexpr int kSampleRate = 48000;

/// A sound. Its samples are decoded once, in the background or when they are first needed.
class Sound {
public:
    using Decoder = std::function<std::vector<std::int16_t>()>;

    Sound(std::string soundName, int frameCount, int channelCount, Decoder decoder)
        : name(std::move(soundName)), frames(frameCount), channels(channelCount), decoder_(std::move(decoder)) {}

    /// As in the packs: "cries/cow".
    const std::string name;
    const int frames;
    const int channels;

    float duration() const { return static_cast<float>(frames) / kSampleRate; }
    /// Interleaved, and always `frames * channels` long. May be called from any thread.
    const std::vector<std::int16_t>& samples() const;

private:
    Decoder decoder_;
    mutable std::once_flag decoded_;
    mutable std::vector<std::int16_t> samples_;
};

/// Keeps an asset in memory. Handles to one asset compare equal; using an empty one is a fault.
template <class T>
class Asset {
public:
    Asset() = default;
    explicit Asset(std::shared_ptr<const T> asset) : asset_(std::move(asset)) {}

    friend bool operator==(const Asset&, const Asset&) = default;
    explicit operator bool() const { return asset_ != nullptr; }
    const T& operator*() const {
        if (!asset_) detail::nullFault(__PRETTY_FUNCTION__);
        return *asset_;
    }
    const T* operator->() const { return &**this; }
    const std::shared_ptr<const T>& shared() const { return asset_; }

    /// The last piece of the name: "cow" for "animals/cow".
    std::string shortName() const { return (*this)->name.substr((*this)->name.rfind('/') + 1); }

private:
    std::shared_ptr<const T> asset_;
};

using Sprite = Asset<Picture>;
using Clip = Asset<Sound>;

/// Assets by name. An unknown name is a fault.
Sprite sprite(std::string_view name);
Clip clip(std::string_view name);
std::string fileAsset(std::string_view name);

/// A sprite from the bytes of an image file, at 100 pixels a unit. Empty if they are no image or an absurdly large one.
Sprite decodeSprite(std::string file);

}  // namespace chimewood
