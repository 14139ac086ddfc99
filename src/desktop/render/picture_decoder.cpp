#include "desktop/render/picture_decoder.h"

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <span>
#include <thread>
#include <utility>
#include <vector>

#include <png.h>
#include <webp/decode.h>

#include "desktop/images.h"

namespace chimewood::desktop {
namespace {

/// A pixel with each channel in 16 bits, so that one multiplication weighs all four.
using Wide = std::uint64_t;
constexpr Wide kChannels = 0x00ff00ff00ff00ff;
constexpr Wide kHalf = 0x0080008000800080;
constexpr int kWhole = 256;

Wide widen(Uint32 pixel) {
    return (pixel | Wide{pixel} << 24) & kChannels;
}
Wide average(Wide weightedSum) {
    return (weightedSum + kHalf) >> 8 & kChannels;
}
Uint32 narrow(Wide pixel) {
    return static_cast<Uint32>(pixel | pixel >> 24);
}

/// How one source pixel is shared between the smaller picture's pixel `first` and the next. The weights that each of
/// those gets add up to `kWhole`.
struct Share {
    int first;
    Wide weight;
    Wide rest;
};

std::vector<Share> shares(int from, int to) {
    std::vector<Share> all(from);
    const auto edge = [=](int index) { return static_cast<int>(std::int64_t{index} * to * kWhole / from); };
    for (int i = 0; i < from; ++i) {
        const int first = edge(i) / kWhole;
        const int split = std::min(edge(i + 1), (first + 1) * kWhole);
        all[i] = {first, static_cast<Wide>(split - edge(i)), static_cast<Wide>(edge(i + 1) - split)};
    }
    return all;
}

/// Averages the rows that it is given, in order, into a smaller surface.
class Shrinker {
public:
    Shrinker(int width, int height, SDL_Surface& target)
        : target_(target),
          columns_(shares(width, target.w)),
          rows_(shares(height, target.h)),
          sums_(width),
          across_(target.w + 1) {}

    void add(int y, std::span<const Uint32> row) {
        const Share share = rows_[y];
        for (std::size_t x = 0; x < row.size(); ++x) sums_[x] += widen(row[x]) * share.weight;
        if (y + 1 < std::ssize(rows_) && rows_[y + 1].first == share.first) return;

        std::ranges::fill(across_, 0);
        for (std::size_t x = 0; x < row.size(); ++x) {
            const Wide pixel = average(std::exchange(sums_[x], widen(row[x]) * share.rest));
            across_[columns_[x].first] += pixel * columns_[x].weight;
            across_[columns_[x].first + 1] += pixel * columns_[x].rest;
        }
        const std::span<Uint32> out = rowOf(target_, share.first);
        for (std::size_t x = 0; x < out.size(); ++x) out[x] = narrow(average(across_[x]));
    }

private:
    SDL_Surface& target_;
    std::vector<Share> columns_;
    std::vector<Share> rows_;
    std::vector<Wide> sums_;
    std::vector<Wide> across_;
};

/// libpng reports errors by a long jump, so each call into it is made from a frame that owns nothing.
class PngReader {
public:
    explicit PngReader(std::string_view file) : unread_(file) {}
    PngReader(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    bool open() {
        if (!info_) return false;
        if (setjmp(png_jmpbuf(png_))) return false;
        png_set_read_fn(png_, &unread_, [](png_structp png, png_bytep to, std::size_t count) {
            auto& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
            if (count > unread.size()) png_error(png, "cut short");
            std::memcpy(to, unread.data(), count);
            unread.remove_prefix(count);
        });
        // Every chunk's own checksum already guards the data, so the second one within it is not worked out.
        png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
        png_read_info(png_, info_);
        // An opaque picture, as every backdrop is, is read as it is stored and widened here, which is much sooner.
        opaque_ = png_get_color_type(png_, info_) == PNG_COLOR_TYPE_RGB && png_get_bit_depth(png_, info_) == 8 &&
                  !png_get_valid(png_, info_, PNG_INFO_tRNS);
        if (!opaque_) {
            png_set_expand(png_);
            png_set_bgr(png_);
            png_set_filler(png_, 0xff, PNG_FILLER_AFTER);
        }
        png_read_update_info(png_, info_);
        stored_.resize(png_get_rowbytes(png_, info_));
        return stored_.size() == width() * (opaque_ ? 3 : sizeof(Uint32)) &&
               png_get_interlace_type(png_, info_) == PNG_INTERLACE_NONE;
    }

    /// Whether every pixel is opaque, so that none needs premultiplying.
    bool opaque() const { return opaque_; }

    int width() const { return static_cast<int>(png_get_image_width(png_, info_)); }
    int height() const { return static_cast<int>(png_get_image_height(png_, info_)); }

    std::size_t rowBytes() const { return stored_.size(); }

    /// The next row as libpng gives it, in `rowBytes()`.
    bool readStored(std::span<std::uint8_t> to) {
        if (setjmp(png_jmpbuf(png_))) return false;
        png_read_row(png_, to.data(), nullptr);
        return true;
    }

    /// Turns a row as read into premultiplied pixels. May be called from any thread.
    void toPixels(std::span<const std::uint8_t> stored, std::span<Uint32> row) const {
        if (!opaque_) {
            std::memcpy(row.data(), stored.data(), row.size_bytes());
            premultiply(row);
            return;
        }
        const std::uint8_t* rgb = stored.data();
        for (Uint32& pixel : row) {
            pixel = 0xff000000 | Uint32{rgb[0]} << 16 | Uint32{rgb[1]} << 8 | rgb[2];
            rgb += 3;
        }
    }

    bool read(std::span<Uint32> row) {
        if (!readStored(stored_)) return false;
        toPixels(stored_, row);
        return true;
    }

private:
    std::string_view unread_;
    bool opaque_ = false;
    std::vector<std::uint8_t> stored_;
    png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info_ = png_create_info_struct(png_);
};

Surface surfaceWithin(int width, int height, Vec2 limit) {
    const auto fit = [](int length, float most) {
        return static_cast<int>(std::clamp(std::round(most), 1.0f, static_cast<float>(length)));
    };
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, fit(width, limit.x), fit(height, limit.y), 32, kPixelFormat));
}

Surface decodeWebp(std::string_view file, Vec2 limit) {
    const auto* const bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) || WebPGetFeatures(bytes, file.size(), &config.input) != VP8_STATUS_OK)
        return nullptr;
    Surface picture = surfaceWithin(config.input.width, config.input.height, limit);
    if (!picture) return nullptr;

    config.options.use_scaling = picture->w < config.input.width || picture->h < config.input.height;
    config.options.scaled_width = picture->w;
    config.options.scaled_height = picture->h;
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {static_cast<std::uint8_t*>(picture->pixels), picture->pitch,
                            static_cast<std::size_t>(picture->pitch) * picture->h};
    return WebPDecode(bytes, file.size(), &config) == VP8_STATUS_OK ? std::move(picture) : nullptr;
}

constexpr int kBatchRows = 32;
constexpr int kBatches = 4;
/// Below this, a second thread costs more than it saves.
constexpr int kLeastPipedPixels = 1 << 20;

/// Reads on this thread while another shrinks what was read, a few batches of rows behind.
bool shrinkPiped(PngReader& reader, Shrinker& shrinker, int width, int height) {
    const std::size_t rowBytes = reader.rowBytes();
    const int batchCount = (height + kBatchRows - 1) / kBatchRows;
    std::vector<std::vector<std::uint8_t>> batches(kBatches, std::vector<std::uint8_t>(rowBytes * kBatchRows));
    const auto rowIn = [&](int y) {
        return std::span(batches[y / kBatchRows % kBatches]).subspan(y % kBatchRows * rowBytes, rowBytes);
    };
    std::mutex mutex;
    std::condition_variable changed;
    int read = 0;
    int shrunk = 0;
    bool failed = false;

    const std::jthread shrinking([&] {
        std::vector<Uint32> row(width);
        for (int batch = 0; batch < batchCount; ++batch) {
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return failed || read > batch; });
                if (failed) return;
            }
            for (int y = batch * kBatchRows; y < std::min(height, (batch + 1) * kBatchRows); ++y) {
                reader.toPixels(rowIn(y), row);
                shrinker.add(y, row);
            }
            const std::scoped_lock lock(mutex);
            ++shrunk;
            changed.notify_all();
        }
    });
    for (int batch = 0; batch < batchCount; ++batch) {
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return batch - shrunk < kBatches; });
        }
        bool whole = true;
        for (int y = batch * kBatchRows; whole && y < std::min(height, (batch + 1) * kBatchRows); ++y)
            whole = reader.readStored(rowIn(y));
        const std::scoped_lock lock(mutex);
        if (whole) {
            ++read;
        } else {
            failed = true;
        }
        changed.notify_all();
        if (!whole) return false;
    }
    return true;
}

/// Shrinks it row by row while it is read, so the full picture is never in memory.
Surface decodePng(std::string_view file, Vec2 limit) {
    PngReader reader(file);
    if (!reader.open()) return nullptr;
    const int width = reader.width();
    const int height = reader.height();
    Surface picture = surfaceWithin(width, height, limit);
    if (!picture) return nullptr;

    if (picture->w < width || picture->h < height) {
        Shrinker shrinker(width, height, *picture);
        if (width * height >= kLeastPipedPixels)
            return shrinkPiped(reader, shrinker, width, height) ? std::move(picture) : nullptr;
        std::vector<Uint32> row(width);
        for (int y = 0; y < height; ++y) {
            if (!reader.read(row)) return nullptr;
            shrinker.add(y, row);
        }
        return picture;
    }
    for (int y = 0; y < height; ++y) {
        if (!reader.read(rowOf(*picture, y))) return nullptr;
    }
    return picture;
}

}  // namespace

Surface decodePicture(std::string_view file, Vec2 limit) {
    return file.starts_with("RIFF") ? decodeWebp(file, limit) : decodePng(file, limit);
}

}  // namespace chimewood::desktop
