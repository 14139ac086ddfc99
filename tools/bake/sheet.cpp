/*
 * Draws pictures into a grid on one Cairo surface and returns it as PNG bytes. contactSheet
 * derives the grid from the number of pictures, moves the origin to each cell in turn and has
 * drawCell fill it. Pictures go in and the sheet comes out through Cairo's stream callbacks, in
 * memory.
 */
#include "bake/sheet.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>

#include "bake/image.h"

namespace chimewood::bake {
namespace {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

constexpr int kSheetWidth = 1800;
constexpr int kMostColumns = 12;
constexpr double kMargin = 6;
constexpr double kLineHeight = 15;

// `png` is also the read position: each call of `read` copies `count` bytes and drops them from
// its front. It is a copy of the caller's view, which stays as it was.
Surface loadPng(std::string_view png) {
    const auto read = [](void* closure, unsigned char* to, unsigned int count) {
        auto& rest = *static_cast<std::string_view*>(closure);
        // Cairo asks for exactly the bytes that it needs next, so fewer left means that the data
        // is cut short.
        if (rest.size() < count) return CAIRO_STATUS_READ_ERROR;
        rest.remove_prefix(rest.copy(reinterpret_cast<char*>(to), count));
        return CAIRO_STATUS_SUCCESS;
    };
    return Surface(cairo_image_surface_create_from_png_stream(read, &png));
}

/// Draws at the origin, into a box of the given size with two lines of text under it.
void drawCell(cairo_t* context, const Asset& picture, double width, double height) {
    // A middle tone, against which both white and dark pictures show.
    cairo_set_source_rgb(context, 0.55, 0.63, 0.72);
    cairo_rectangle(context, 0, 0, width, height);
    cairo_fill(context);

    const Json& size = picture.facts.at("size");
    const std::string sizeText = fmt::format("{:.0f} x {:.0f}", size[0].get<double>(), size[1].get<double>());
    cairo_set_source_rgb(context, 1, 1, 1);
    // The text has to come before the picture, whose translation and scale would move and shrink
    // it.
    cairo_move_to(context, 0, height + kLineHeight);
    cairo_show_text(context, picture.name.c_str());
    cairo_move_to(context, 0, height + 2 * kLineHeight);
    cairo_show_text(context, sizeText.c_str());

    const Surface image = loadPng(encodePng(decodeImage(picture.bytes)));
    const double imageWidth = cairo_image_surface_get_width(image.get());
    const double imageHeight = cairo_image_surface_get_height(image.get());
    // The limit of 1 keeps a small picture at its own size. In a box of 138 by 105, a picture of
    // 276 by 105 gets a scale of 0.5, is drawn 138 by 52.5 and moves down 26.25 to the middle.
    const double scale = std::min({width / imageWidth, height / imageHeight, 1.0});
    cairo_translate(context, (width - imageWidth * scale) / 2, (height - imageHeight * scale) / 2);
    cairo_scale(context, scale, scale);
    cairo_set_source_surface(context, image.get(), 0, 0);
    cairo_paint(context);

    const Json& pivot = picture.facts.at("pivot");
    if (pivot == Json{0.5, 0.5}) return;
    cairo_set_source_rgb(context, 1, 0, 1);
    // The text left a current point behind, which the arc would otherwise be joined to by a line.
    cairo_new_path(context);
    // The pivot is a fraction of the picture's size. The context is still scaled, so dividing by
    // `scale` keeps the radius at 3 pixels of the sheet. The angle of 7 is a little over a full
    // turn, about 6.28.
    cairo_arc(context, pivot[0].get<double>() * imageWidth, pivot[1].get<double>() * imageHeight, 3 / scale, 0, 7);
    cairo_fill(context);
}

}  // namespace

std::string contactSheet(std::span<const Asset> pictures) {
    const auto count = static_cast<int>(pictures.size());
    // Keeps the grid about square: 30 pictures make 5 columns and 6 rows. From 133 pictures on
    // there are 12 columns, and the sheet grows only downwards.
    const int columns = std::clamp(static_cast<int>(std::lround(std::sqrt(count))), 2, kMostColumns);
    const int rows = (count + columns - 1) / columns;
    const double cellWidth = static_cast<double>(kSheetWidth) / columns;
    const double boxHeight = cellWidth * 0.7;
    const double cellHeight = boxHeight + 2 * kLineHeight + 2 * kMargin;

    const Surface sheet(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, static_cast<int>(rows * cellHeight)));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(sheet.get()));
    cairo_select_font_face(context.get(), "Dosis", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context.get(), kLineHeight - 1);
    for (int i = 0; i < count; ++i) {
        const auto [row, column] = std::div(i, columns);
        // drawCell leaves its translation and scale in the context, so each cell starts again from
        // the sheet's corner.
        cairo_identity_matrix(context.get());
        cairo_translate(context.get(), column * cellWidth + kMargin, row * cellHeight + kMargin);
        drawCell(context.get(), pictures[i], cellWidth - 2 * kMargin, boxHeight);
    }

    std::string png;
    const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    // A sheet too tall for Cairo is created as a surface in an error state, on which drawing has
    // no effect; the error comes to light here.
    if (cairo_surface_write_to_png_stream(sheet.get(), append, &png) != CAIRO_STATUS_SUCCESS) {
        throw Error("{} pictures are too many for one sheet", count);
    }
    return png;
}

}  // namespace chimewood::bake
