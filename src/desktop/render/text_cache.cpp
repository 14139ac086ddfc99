/*
 * Turns texts into images with SDL_ttf and keeps them under a key, so that asking again for the
 * same text costs only a lookup. A request that finds no image breaks the text into lines,
 * measures them, and stamps outline and fill on to one surface. These steps share one font, whose
 * size and outline are changed on the way, so the size must be set before anything is measured.
 * Each request resets an image's idle count, and tidying raises it until the image is dropped.
 */
#include "desktop/render/text_cache.h"

#include <sstream>

#include <fmt/core.h>

#include "desktop/images.h"

namespace chimewood::desktop {
namespace {

// A request sets the count to 0 and each `tidy` adds one, so an image goes at the 121st `tidy` in
// a row without a request.
constexpr int kIdleFramesToKeep = 120;
/// Texts from outside can be of any length, and a texture cannot.
constexpr std::size_t kMostBytes = 300;
constexpr int kWidestImage = 8192;

SDL_Color opaque(Color color) {
    const auto byte = [](float value) { return static_cast<Uint8>(std::lround(value * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), 255};
}

// Leaves alpha out, so texts that differ only in opacity share one image.
Uint32 packed(Color color) {
    const SDL_Color bytes = opaque(color);
    return bytes.r << 16 | bytes.g << 8 | bytes.b;
}

}  // namespace

TextCache::TextCache(SDL_Renderer& renderer, std::string fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {
    TTF_Init();
    // The stream reads `fontFile_` in place, so those bytes must stay unchanged for as long as the
    // font is open. SDL_TRUE hands the stream over to be closed with the font.
    SDL_RWops* const stream = SDL_RWFromConstMem(fontFile_.data(), static_cast<int>(fontFile_.size()));
    font_.reset(required(TTF_OpenFontRW(stream, SDL_TRUE, 32), "cannot load the typeface"));
    TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
}

TextCache::~TextCache() {
    // Members are destroyed after this body, which would close the font after TTF_Quit.
    font_.reset();
    TTF_Quit();
}

GpuImage& TextCache::get(const Text& text, float pixelsPerUnit) {
    // The text comes last because it alone can hold spaces; the numbers before it cannot run into
    // it.
    const std::string key = fmt::format("{} {} {} {} {} {} {} {} {}", pixelsPerUnit, text.size, text.outline,
                                        text.wrapWidth, text.lineHeight, static_cast<int>(text.align),
                                        packed(text.color), packed(text.outlineColor), text.text);
    auto found = entries_.find(key);
    // Map nodes stay put, so the returned reference holds until `tidy` drops the entry.
    if (found == entries_.end()) found = entries_.emplace(key, Entry{{renderer_, *typeset(text, pixelsPerUnit)}}).first;
    found->second.idleFrames = 0;
    return found->second.image;
}

void TextCache::tidy() {
    for (auto& [key, entry] : entries_) ++entry.idleFrames;
    std::erase_if(entries_, [](const auto& entry) { return entry.second.idleFrames > kIdleFramesToKeep; });
}

int TextCache::widthOf(const std::string& line) {
    int width = 0;
    TTF_SizeUTF8(font_.get(), line.c_str(), &width, nullptr);
    return width;
}

// Fills each line greedily, measuring with the font's current size and outline. A word wider than
// the limit gets its own line, a wrap width of 0 turns wrapping off, and a blank paragraph still
// takes a line.
std::vector<std::string> TextCache::breakLines(const Text& text, float pixelsPerUnit) {
    const float width = text.wrapWidth * pixelsPerUnit;
    // Outlines would close the typeface's own narrow space.
    const std::string space = text.outline > 0 ? "  " : " ";
    std::vector<std::string> lines;
    std::istringstream paragraphs(text.text.substr(0, kMostBytes));
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        lines.emplace_back();
        std::istringstream words(paragraph);
        for (std::string word; words >> word;) {
            std::string& line = lines.back();
            if (line.empty()) {
                line = word;
            } else if (width > 0 && static_cast<float>(widthOf(fmt::format("{}{}{}", line, space, word))) > width) {
                lines.push_back(word);
            } else {
                line += space + word;
            }
        }
    }
    return lines;
}

Surface TextCache::typeset(const Text& text, float pixelsPerUnit) {
    TTF_Font* const font = font_.get();
    const int size = std::max(static_cast<int>(std::lround(text.size * pixelsPerUnit)), 1);
    // Outline and line height are fractions of the size: at size 24, an outline of 0.1 gives 3
    // pixels, and a line height of 1.25 a pitch of 30.
    const int outline = static_cast<int>(std::ceil(text.outline * static_cast<float>(size)));
    const int pitch = static_cast<int>(std::lround(text.lineHeight * static_cast<float>(size)));
    TTF_SetFontSize(font, size);
    TTF_SetFontOutline(font, 0);

    const std::vector<std::string> lines = breakLines(text, pixelsPerUnit);
    std::vector<int> widths;
    widths.reserve(lines.size());
    for (const std::string& line : lines) widths.push_back(widthOf(line));
    const int widest = std::min(std::ranges::max(widths), kWidestImage);

    int capitalHeight = 0;
    TTF_GlyphMetrics(font, 'H', nullptr, nullptr, nullptr, &capitalHeight, nullptr);
    const int ascent = TTF_FontAscent(font);
    const int margin = outline + 2;
    const int room = size / 2 + margin;
    Surface sheet =
        blankSurface(widest + 2 * margin, (static_cast<int>(lines.size()) - 1) * pitch + capitalHeight + 2 * room);

    // Blending straight glyphs on to a clear sheet leaves it premultiplied.
    const auto stamp = [&](Color color, int spread) {
        TTF_SetFontOutline(font, spread);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Surface glyphs(TTF_RenderUTF8_Blended(font, lines[i].c_str(), opaque(color)));
            if (!glyphs) continue;
            // Outlined glyphs are larger by `spread` on each side, so shifting by it keeps all the
            // stamps aligned. An align value of 0 leaves no indent, 1 half of the spare width, 2
            // all of it.
            SDL_Rect at{margin - spread + (widest - widths[i]) * static_cast<int>(text.align) / 2,
                        room + capitalHeight - ascent - spread + static_cast<int>(i) * pitch, 0, 0};
            SDL_BlitSurface(glyphs.get(), nullptr, sheet.get(), &at);
        }
    };
    if (outline > 0) {
        // A wide stroke folds over itself inside small counters and leaves holes, which the narrower one covers.
        stamp(text.outlineColor, outline);
        // An outline of 3 is stamped again at 2.
        stamp(text.outlineColor, (outline * 2 + 2) / 3);
    }
    stamp(text.color, 0);
    return sheet;
}

}  // namespace chimewood::desktop
