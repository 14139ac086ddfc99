#include "desktop/render/renderer.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "desktop/images.h"
#include "desktop/render/leak_check.h"

namespace chimewood::desktop {
namespace {

/// Shows in the bars of a window that is wider than 20:9 or narrower than 4:3.
constexpr Color kBarColor = Color::hex(0x3b2a5a);
/// How much memory lying free at the top of the heap stays with the program.
constexpr int kKeptFreeHeap = 16 << 20;

SDL_Renderer* openRenderer(SDL_Window& window) {
#if defined(__GLIBC__)
    // A software OpenGL driver writes each frame's commands into blocks of 64 KiB and frees them once the frame is
    // drawn, several MiB in a busy frame. The C library gives free memory at the top of the heap back to the system
    // once there is more of it than a bound of its own choosing, which such a frame passes, so the next one faulted
    // every page in again: hundreds of them a frame on a lively screen, and nearly twice the time of a busy game's
    // slowest frames. Up to this much is kept for the next frame instead. The size above which a block is mapped on
    // its own then stays as it is, so that big pictures still go back to the system as soon as they are freed.
    mallopt(M_TRIM_THRESHOLD, kKeptFreeHeap);
#endif
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // No vertical sync: a press must not wait behind it. The frame loop keeps its own pace.
    SDL_Renderer* renderer = required(
        SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE), "cannot start OpenGL");
    keepLoadedLibraries();
    return renderer;
}

Surface makeRimStrip() {
    Surface strip = blankSurface(Mesh::kRimStripLength, 1);
    const SDL_Rect inside{1, 0, Mesh::kRimStripLength - 1, 1};
    SDL_FillRect(strip.get(), &inside, 0xffffffff);
    return strip;
}

SDL_BlendMode blendMode(Blend blend) {
    const SDL_BlendFactor source = blend == Blend::Normal   ? SDL_BLENDFACTOR_ONE
                                   : blend == Blend::Inside ? SDL_BLENDFACTOR_DST_ALPHA
                                                            : SDL_BLENDFACTOR_ZERO;
    return SDL_ComposeCustomBlendMode(source, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, source,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Rect wholePixels(const Rect& box) {
    return {{std::round(box.min.x), std::round(box.min.y)}, {std::round(box.max.x), std::round(box.max.y)}};
}

bool isOpaque(const DrawItem& item, const Quad& quad) {
    return (!quad.sprite || (*quad.sprite)->opaque) && item.color.a >= 1 && item.blend == Blend::Normal;
}

bool isUpright(const Transform& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

bool hides(const DrawItem& item, const Rect& area) {
    const auto* quad = std::get_if<Quad>(&item.shape);
    if (!quad || !isOpaque(item, *quad) || !isUpright(item.toScreen)) return false;
    return wholePixels(item.toScreen.bounds(quad->box).intersection(item.crop)).intersection(area) == area;
}

/// The whole pixels that an item paints over, whatever lay there before; empty unless it is an opaque upright quad.
Rect paintedOver(const DrawItem& item) {
    const auto* quad = std::get_if<Quad>(&item.shape);
    if (!quad || !isOpaque(item, *quad) || !isUpright(item.toScreen)) return {};
    const Rect box = item.toScreen.bounds(quad->box);
    const Rect inside{{std::ceil(box.min.x), std::ceil(box.min.y)}, {std::floor(box.max.x), std::floor(box.max.y)}};
    return inside.intersection(wholePixels(item.crop));
}

/// Whether each of the texture's pixels lands on one of the screen's, where sampling it with or without smoothing gives
/// the same.
bool landsOnPixels(SDL_Texture& texture, const Transform& toScreen, const Rect& box) {
    if (!isUpright(toScreen)) return false;
    int width = 0;
    int height = 0;
    SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height);
    const Rect shown = toScreen.bounds(box);
    const auto isWhole = [](float value) { return std::abs(value - std::round(value)) < 1e-3f; };
    return std::abs(shown.size().x - static_cast<float>(width)) < 1e-3f &&
           std::abs(shown.size().y - static_cast<float>(height)) < 1e-3f && isWhole(shown.min.x) &&
           isWhole(shown.min.y);
}

/// The part of `limit` that a sheet's items can leave paint on.
Rect paintedArea(std::span<const DrawItem> items, const Rect& limit) {
    Rect area{limit.max, limit.min};
    for (const DrawItem& item : items) {
        if (item.blend != Blend::Normal) continue;
        const auto* quad = std::get_if<Quad>(&item.shape);
        if (!quad) return limit;
        area = unite(area, item.toScreen.bounds(quad->box).grown(1));
    }
    return area.intersection(limit);
}

/// Hashes values by their bytes.
class Hasher {
public:
    explicit Hasher(std::size_t seed) : hash_(seed) {}

    void addBytes(std::span<const std::byte> bytes) {
        hash_ = hash_ * 31 + std::hash<std::string_view>{}({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }
    void add(const auto&... values) { (addBytes(std::as_bytes(std::span(&values, 1))), ...); }
    std::size_t hash() const { return hash_; }

private:
    std::size_t hash_;
};

/// Differs whenever the item would look different, on a sheet like its own, but for what else is on that sheet.
std::size_t outerSignature(const DrawItem& item) {
    Hasher hasher(static_cast<std::size_t>(item.blend));
    hasher.add(item.toScreen, item.color, item.crop);
    if (const auto* sheet = std::get_if<SheetItems>(&item.shape)) hasher.add(sheet->owner.get(), sheet->owner->sheet);
    return hasher.hash();
}

/// Differs whenever the item would look different.
std::size_t signature(const DrawItem& item) {
    Hasher hasher(outerSignature(item));
    if (const auto* quad = std::get_if<Quad>(&item.shape)) {
        hasher.add(quad->box, quad->sprite ? quad->sprite->shared().get() : nullptr);
    } else if (const auto* line = std::get_if<const Line*>(&item.shape)) {
        hasher.add((*line)->width);
        hasher.addBytes(std::as_bytes(std::span((*line)->points)));
    } else if (const auto* text = std::get_if<const Text*>(&item.shape)) {
        const Text& shown = **text;
        hasher.add(shown.size, shown.outlineColor, shown.outline, shown.align, shown.lineHeight, shown.wrapWidth,
                   shown.maxWidth);
        hasher.addBytes(std::as_bytes(std::span(shown.text)));
    } else {
        for (const DrawItem& inner : std::get<SheetItems>(item.shape).items) hasher.add(signature(inner));
    }
    return hasher.hash();
}

/// Makes the whole target transparent.
void clearTarget(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
}

}  // namespace

Renderer::Renderer(SDL_Window& window, const AssetSource& source)
    : renderer_(openRenderer(window)),
      presenter_(*renderer_, SDL_getenv("CHIMEWOOD_FULL_REDRAW") != nullptr),
      hasLayers_(SDL_getenv("CHIMEWOOD_NO_LAYERS") == nullptr),
      isSmoothAlways_(SDL_getenv("CHIMEWOOD_SMOOTH_ALWAYS") != nullptr),
      pictures_(*renderer_, source),
      texts_(*renderer_, source.read("fonts/dosis").value_or("")),
      rimStrip_(*renderer_, *makeRimStrip()) {
    SDL_AddEventWatch(noteLostPixels, this);
}

Renderer::~Renderer() {
    SDL_DelEventWatch(noteLostPixels, this);
}

int Renderer::noteLostPixels(void* renderer, SDL_Event* event) {
    const bool isWindow = event->type == SDL_WINDOWEVENT;
    // What the window showed, or the textures behind it, may be gone.
    if ((isWindow && event->window.event == SDL_WINDOWEVENT_EXPOSED) || event->type == SDL_RENDER_TARGETS_RESET ||
        event->type == SDL_RENDER_DEVICE_RESET) {
        static_cast<Renderer*>(renderer)->isLost_ = true;
    }
    return 0;
}

void Renderer::show(const DrawList& list) {
    draw(list, false);
}

void Renderer::showWhole(const DrawList& list) {
    draw(list, true);
}

void Renderer::draw(const DrawList& list, bool isWholeAsked) {
    shaded_ = 0;
    blendedLayers_.clear();
    const std::span items = prepare(list);
    const bool isWhole = presenter_.way() == Presenter::Way::Whole;
    if (isLost_.exchange(false) || isWhole) {
        damage_.forget();
        layers_.clear();
    }
    const std::span<const Rect> changed =
        damage_.update(isWhole ? std::vector<Footprint>{} : footprints(items), pixels_);
    const bool hasLayers = hasLayers_ && !isWhole;
    if (changed.empty() && !isWholeAsked) {
        if (hasLayers) updateLayers(items, {});
    } else {
        SDL_Texture* const canvas = presenter_.canvas(pixels_);
        // A canvas that was drawn some frames ago also lacks what changed since.
        const std::vector<Rect> areas =
            isWholeAsked ? std::vector<Rect>{{{}, pixels_}} : damage_.since(presenter_.backBufferAge());
        if (hasLayers) updateLayers(items, areas);
        SDL_SetRenderTarget(renderer_.get(), canvas);
        setEntries(items, bounds_, hasLayers && !isWholeAsked ? layers_.layers() : std::span<Layers::Layer>{});
        drawWithin(areas);
        presenter_.present(areas);
    }
    pictures_.decodeAhead();
    texts_.tidy();
}

Surface Renderer::capture(const DrawList& list) {
    const double shaded = shaded_;
    Surface pixels = blankSurface(static_cast<int>(list.pixels.x), static_cast<int>(list.pixels.y));
    const Texture target = makeTarget(*renderer_, pixels->w, pixels->h);
    SDL_Texture* const shown = SDL_GetRenderTarget(renderer_.get());
    SDL_SetRenderTarget(renderer_.get(), target.get());
    const Rect screen{{}, list.pixels};
    setEntries(prepare(list), {}, {});
    drawWithin({&screen, 1});
    SDL_RenderReadPixels(renderer_.get(), nullptr, kPixelFormat, pixels->pixels, pixels->pitch);
    SDL_SetRenderTarget(renderer_.get(), shown);
    shaded_ = shaded;
    return pixels;
}

std::span<const DrawItem> Renderer::prepare(const DrawList& list) {
    if (list.pixels != std::exchange(pixels_, list.pixels)) {
        sheets_.clear();
        keptSheets_.clear();
    }
    std::erase_if(keptSheets_, [](const KeptSheet& sheet) { return !sheet.owner; });
    pixelsPerUnit_ = list.pixelsPerUnit;
    within_ = {{}, pixels_};

    // Nothing beneath the last item that hides the whole screen needs drawing, or keeping in memory.
    const auto cover = std::find_if(list.items.rbegin(), list.items.rend(), [this](const DrawItem& item) {
        return hides(item, {{}, pixels_});
    });
    const std::span items(cover != list.items.rend() ? std::prev(cover.base()) : list.items.begin(), list.items.end());
    pictures_.prepare(items, pixelsPerUnit_, [&] { setTexts(items); });
    return items;
}

std::vector<Footprint> Renderer::footprints(std::span<const DrawItem> items) {
    std::vector<Footprint> prints;
    prints.reserve(items.size());
    bounds_.clear();
    isOpaque_.clear();
    for (const DrawItem& item : items) {
        bounds_.push_back(prints.emplace_back(footprint(item)).bounds);
        const auto* quad = std::get_if<Quad>(&item.shape);
        isOpaque_.push_back(quad && isOpaque(item, *quad));
    }
    return prints;
}

Footprint Renderer::footprint(const DrawItem& item) {
    const Rect crop = wholePixels(item.crop).intersection({{}, pixels_});
    if (crop.empty()) return {.look = signature(item)};
    // A pixel more all round, for smoothing.
    const auto within = [&](const Rect& box) {
        return Rect{{std::floor(box.min.x) - 1, std::floor(box.min.y) - 1},
                    {std::ceil(box.max.x) + 1, std::ceil(box.max.y) + 1}}
            .intersection(crop);
    };
    if (const auto* quad = std::get_if<Quad>(&item.shape)) {
        Hasher look(signature(item));
        // A picture that is still being decoded, or was decoded again at another size, looks different.
        const GpuImage* const image = quad->sprite ? pictures_.find(*quad->sprite) : nullptr;
        look.add(image, image ? image->size() : Vec2{});
        return {.look = look.hash(), .bounds = within(item.toScreen.bounds(quad->box))};
    }
    if (const auto* line = std::get_if<const Line*>(&item.shape)) {
        const std::vector<Vec2>& points = (*line)->points;
        if (points.empty()) return {.look = signature(item)};
        Rect box{points.front(), points.front()};
        for (const Vec2 point : points) box = box.including(point);
        const float radius = (*line)->width * length(item.toScreen.xAxis) / 2 + 1;
        return {.look = signature(item), .bounds = within(item.toScreen.bounds(box).grown(radius))};
    }
    if (const auto* text = std::get_if<const Text*>(&item.shape)) {
        const PlacedText placed = place(item, **text);
        return {.look = signature(item), .bounds = within(placed.toScreen.bounds(placed.box))};
    }
    const SheetItems& sheet = std::get<SheetItems>(item.shape);
    Footprint print{
        .look = outerSignature(item), .bounds = within(paintedArea(sheet.items, item.crop)), .isSheet = true};
    print.inner.reserve(sheet.items.size());
    for (const DrawItem& inner : sheet.items) print.inner.push_back(footprint(inner));
    return print;
}

void Renderer::updateLayers(std::span<const DrawItem> items, std::span<const Rect> areas) {
    layers_.update(items, bounds_, isOpaque_, damage_.earlier(), areas, pixels_);
    for (Layers::Layer& layer : layers_.layers()) {
        if (!layer.texture) paintLayer(layer, items);
    }
}

void Renderer::paintLayer(Layers::Layer& layer, std::span<const DrawItem> items) {
    // Of the screen's size, like every other target: each size of target that has been drawn into holds on to memory.
    // Only what lies within the bounds is painted, and only that takes up memory.
    layer.texture = makeSheet();
    SDL_SetRenderTarget(renderer_.get(), layer.texture.get());
    within_ = layer.bounds;
    fill(layer.bounds, layer.isOpaque ? kBarColor : kBlack.withAlpha(0));
    drawItems(items.subspan(layer.first, layer.count));
    within_ = {{}, pixels_};
}

void Renderer::setEntries(std::span<const DrawItem> items, std::span<const Rect> bounds,
                          std::span<Layers::Layer> layers) {
    entries_.clear();
    auto layer = layers.begin();
    for (std::size_t i = 0; i < items.size(); ++i) {
        while (layer != layers.end() && (layer->first < i || !layer->texture)) ++layer;
        if (layer != layers.end() && layer->first == i) {
            entries_.push_back({.layer = &*layer, .bounds = layer->bounds});
            i += layer->count - 1;
        } else {
            entries_.push_back({.item = &items[i], .bounds = bounds.empty() ? Rect{} : bounds[i]});
        }
    }
}

void Renderer::drawWithin(std::span<const Rect> areas) {
    const Rect screen{{}, pixels_};
    const auto hidesArea = [](const Entry& entry, const Rect& area) {
        if (entry.item) return hides(*entry.item, area);
        return entry.layer->isOpaque && entry.layer->bounds.intersection(area) == area;
    };
    for (const Rect& area : areas) {
        within_ = area;
        touching_.clear();
        for (const Entry& entry : entries_) {
            if (area == screen || !entry.bounds.intersection(area).empty()) touching_.push_back(&entry);
        }
        // Nothing beneath the last entry that hides the whole area needs drawing.
        const auto cover = std::ranges::find_if(touching_.rbegin(), touching_.rend(),
                                                [&](const Entry* entry) { return hidesArea(*entry, area); });
        const std::span<const Entry* const> drawn(
            cover != touching_.rend() ? std::prev(cover.base()) : touching_.begin(), touching_.end());
        if (cover == touching_.rend()) {
            fill(area, kBarColor);
        }

        // Nor do the pixels beneath a later opaque quad: the largest one is left out of whatever lies under it.
        hiddenAreas_.assign(drawn.size(), {});
        Rect hider;
        for (std::size_t i = drawn.size(); i-- > 0;) {
            hiddenAreas_[i] = hider;
            if (!drawn[i]->item) continue;
            const DrawItem& item = *drawn[i]->item;
            const auto* quad = std::get_if<Quad>(&item.shape);
            const bool isDrawn = quad && (!quad->sprite || pictures_.find(*quad->sprite));
            const Rect painted = paintedOver(item).intersection(area);
            if (isDrawn && areaOf(painted) > areaOf(hider)) hider = painted;
        }
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            hidden_ = hiddenAreas_[i];
            drawEntry(*drawn[i]);
        }
        hidden_ = {};
    }
    within_ = screen;
}

void Renderer::drawEntry(const Entry& entry) {
    if (entry.item) {
        drawItems({entry.item, 1});
        return;
    }
    const Layers::Layer& layer = *entry.layer;
    if (!layer.isOpaque) blendedLayers_.push_back(layer.bounds.intersection(within_));
    copyTexture(*layer.texture, layer.bounds, kWhite, layer.isOpaque ? SDL_BLENDMODE_NONE : blendMode(Blend::Normal));
}

void Renderer::drawItems(std::span<const DrawItem> items) {
    for (const DrawItem& item : items) {
        if (!item.crop.empty()) std::visit([&](const auto& shape) { drawShape(item, shape); }, item.shape);
    }
}

void Renderer::setTexts(std::span<const DrawItem> items) {
    for (const DrawItem& item : items) {
        if (item.crop.empty()) continue;
        if (const auto* text = std::get_if<const Text*>(&item.shape)) texts_.get(**text, textDensity(item));
        const auto* sheet = std::get_if<SheetItems>(&item.shape);
        if (sheet && sheet->owner->sheet != Sheet::Kept) setTexts(sheet->items);
    }
}

float Renderer::textDensity(const DrawItem& item) const {
    // An enlarged text is set anew at each half step, so that it stays sharp without being set in every frame.
    return pixelsPerUnit_ * std::clamp(std::round(item.magnification() / pixelsPerUnit_ * 2) / 2, 1.0f, 4.0f);
}

void Renderer::drawShape(const DrawItem& item, const Quad& quad) {
    const SDL_BlendMode blend = isOpaque(item, quad) ? SDL_BLENDMODE_NONE : blendMode(item.blend);
    mesh_.begin(item.color);
    if (!quad.sprite) {
        mesh_.addQuad(quad.box, item.toScreen);
        submit(nullptr, blend, item.crop);
        return;
    }
    GpuImage* const image = pictures_.find(*quad.sprite);
    if (!image) return;

    const Picture& picture = **quad.sprite;
    const Vec2 box = quad.box.size();
    float stretch = box.x / picture.size.x;
    if (picture.isNineSlice()) {
        const Vec2 borders = picture.borderMin + picture.borderMax;
        // With borders at the sides alone, the ends keep their shape by following the height.
        const float byHeight = borders.y > 0 ? std::min(box.y / borders.y, 1.0f) : box.y / picture.size.y;
        stretch = std::min(byHeight, box.x / std::max(borders.x, 1e-3f));
        mesh_.addNineSlice(quad.box, picture, stretch, item.toScreen);
    } else {
        mesh_.addQuad(quad.box, item.toScreen);
    }
    SDL_Texture& texture = image->forReduction(image->size().x / (picture.size.x * stretch * item.magnification()));
    sample(texture, !picture.isNineSlice() && landsOnPixels(texture, item.toScreen, quad.box));
    submit(&texture, blend, item.crop);
}

void Renderer::sample(SDL_Texture& texture, bool isExact) {
    // Unsmoothed sampling costs a software renderer less, and where each pixel lands on one it looks the same.
    const SDL_ScaleMode wanted = isExact && !isSmoothAlways_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode now = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(&texture, &now);
    if (now == wanted) return;
    // The change reaches the draws that still wait, too.
    SDL_RenderFlush(renderer_.get());
    SDL_SetTextureScaleMode(&texture, wanted);
}

Renderer::PlacedText Renderer::place(const DrawItem& item, const Text& text) {
    GpuImage& image = texts_.get(text, textDensity(item));
    Vec2 size = image.size() / textDensity(item);
    if (text.maxWidth > 0 && size.x > text.maxWidth) size = size * (text.maxWidth / size.x);
    const Rect box = Rect::around({size.x * (1 - static_cast<float>(text.align)) / 2, 0}, size);

    // On whole pixels, a text at its own size is drawn without blur.
    Transform toScreen = item.toScreen;
    const Rect shown = toScreen.bounds(box);
    if (toScreen.xAxis == Vec2{pixelsPerUnit_, 0}) toScreen.origin += wholePixels(shown).min - shown.min;
    return {image, box, toScreen};
}

void Renderer::drawShape(const DrawItem& item, const Text* text) {
    const PlacedText placed = place(item, *text);
    mesh_.begin(kWhite.withAlpha(item.color.a));
    mesh_.addQuad(placed.box, placed.toScreen);
    SDL_Texture& texture =
        placed.image.forReduction(placed.image.size().x / (placed.box.size().x * item.magnification()));
    sample(texture, landsOnPixels(texture, placed.toScreen, placed.box));
    submit(&texture, blendMode(item.blend), item.crop);
}

void Renderer::drawShape(const DrawItem& item, const Line* line) {
    mesh_.begin(item.color);
    mesh_.addLine(line->points, line->width, item.toScreen);
    submit(&rimStrip_.forReduction(1), blendMode(item.blend), item.crop);
}

void Renderer::drawShape(const DrawItem& item, const SheetItems& sheet) {
    std::span<const DrawItem> items = sheet.items;
    const Rect area = wholePixels(paintedArea(items, item.crop.intersection(within_)));
    if (area.empty()) return;

    SDL_Texture* const target = SDL_GetRenderTarget(renderer_.get());
    if (sheetDepth_ == sheets_.size()) sheets_.push_back(makeSheet());
    SDL_Texture& texture = *sheets_[sheetDepth_++];

    SDL_Texture* kept = nullptr;
    if (sheet.owner->sheet == Sheet::Kept) {
        kept = &updateKeptSheet(*sheet.owner, items.first(items.size() - 1));
        items = items.last(1);
    }
    SDL_SetRenderTarget(renderer_.get(), &texture);
    // What lies outside the area is not copied, so it need not be drawn.
    const Rect outside = std::exchange(within_, area);
    if (kept) {
        copyTexture(*kept, area, kWhite, SDL_BLENDMODE_NONE);
    } else {
        fill(area, kBlack.withAlpha(0));
    }
    drawItems(items);
    within_ = outside;

    --sheetDepth_;
    SDL_SetRenderTarget(renderer_.get(), target);
    copyTexture(texture, area, item.color, blendMode(item.blend));
}

SDL_Texture& Renderer::updateKeptSheet(const Object& owner, std::span<const DrawItem> items) {
    auto kept = std::ranges::find(keptSheets_, Ref(owner), &KeptSheet::owner);
    if (kept == keptSheets_.end()) kept = keptSheets_.insert(kept, {owner, makeSheet(), {}});

    std::vector<std::size_t> signatures(items.size());
    std::ranges::transform(items, signatures.begin(), signature);
    const bool onlyGrew = std::ranges::mismatch(kept->signatures, signatures).in1 == kept->signatures.end();
    const std::size_t painted = onlyGrew ? kept->signatures.size() : 0;
    kept->signatures = std::move(signatures);

    SDL_SetRenderTarget(renderer_.get(), kept->texture.get());
    if (painted == 0) clearTarget(renderer_.get());
    // The sheet keeps all that is painted on it, whatever part of the screen is being drawn.
    const Rect drawing = std::exchange(within_, {{}, pixels_});
    drawItems(items.subspan(painted));
    within_ = drawing;
    return *kept->texture;
}

Texture Renderer::makeSheet() {
    Texture sheet = makeTarget(*renderer_, static_cast<int>(pixels_.x), static_cast<int>(pixels_.y));
    SDL_SetTextureScaleMode(sheet.get(), SDL_ScaleModeNearest);
    return sheet;
}

void Renderer::fill(const Rect& area, Color color) {
    mesh_.begin(color);
    mesh_.addQuad(area, {});
    submit(nullptr, SDL_BLENDMODE_NONE, area);
}

void Renderer::copyTexture(SDL_Texture& texture, const Rect& area, Color color, SDL_BlendMode blend) {
    mesh_.begin(color);
    mesh_.addQuad({{0, -pixels_.y}, {pixels_.x, 0}}, {.yAxis = {0, -1}});
    submit(&texture, blend, area);
}

void Renderer::submit(SDL_Texture* texture, SDL_BlendMode blend, const Rect& crop) {
    const Rect box = wholePixels(crop).intersection(within_);
    if (box.empty()) return;
    if (texture) {
        SDL_SetTextureBlendMode(texture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_.get(), blend);
    }
    const Rect touched = box.intersection(mesh_.pixelBounds());
    const auto drawWithin = [&](const Rect& part) {
        const SDL_Rect clip{static_cast<int>(part.min.x), static_cast<int>(part.min.y), static_cast<int>(part.size().x),
                            static_cast<int>(part.size().y)};
        shaded_ += areaOf(part.intersection(touched));
        if (part == Rect{{}, pixels_}) {
            SDL_RenderSetClipRect(renderer_.get(), nullptr);
            mesh_.draw(*renderer_, texture);
            return;
        }
        // SDL sets a clip anew only if it changed, and forgets that a clip on the window is upside down from the same
        // clip on a texture. After a clip on the other kind, one in between that nothing is drawn with makes it set
        // this one.
        if (const bool onWindow = !SDL_GetRenderTarget(renderer_.get()); onWindow != isClipOnWindow_) {
            const SDL_Rect unused{0, 0, 1, 1};
            SDL_RenderSetClipRect(renderer_.get(), &unused);
            isClipOnWindow_ = onWindow;
        }
        SDL_RenderSetClipRect(renderer_.get(), &clip);
        mesh_.draw(*renderer_, texture);
    };
    const Rect hidden = sheetDepth_ == 0 ? hidden_.intersection(touched) : Rect{};
    if (hidden.empty()) {
        drawWithin(box);
        return;
    }
    // Above, below, and to either side of what is hidden, if anything.
    for (const Rect& part :
         {Rect{touched.min, {touched.max.x, hidden.min.y}}, Rect{{touched.min.x, hidden.max.y}, touched.max},
          Rect{{touched.min.x, hidden.min.y}, {hidden.min.x, hidden.max.y}},
          Rect{{hidden.max.x, hidden.min.y}, {touched.max.x, hidden.max.y}}}) {
        if (!part.empty()) drawWithin(part);
    }
}

}  // namespace chimewood::desktop
