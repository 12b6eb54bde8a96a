/*
 * Lays text out with Pango and returns it either as a scalable outline or as a bitmap painted
 * through Cairo. The public functions share one Pango context by way of layoutIn(), so each takes
 * the mutex first and holds it until its own layout and Cairo context are gone.
 */
#include "art/draw/Fonts.h"

#include <pango/pangocairo.h>

#include <mutex>

#include "art/draw/Cairo.h"

// Fontconfig keeps offsets in place of pointers, so the leak checker takes its caches for lost and would fail
// a sanitized build.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\n";
}

namespace art {
namespace {

using Layout = std::unique_ptr<PangoLayout, Releaser<g_object_unref>>;

// Measuring at 100 pixels and scaling down to one unit keeps hundredths, although Pango reports
// whole pixels: 250 becomes 2.5.
constexpr double kOutlineSize = 100;
// letteringOf() lowers the baseline by this share of the font size, which brings the middle of the
// letters to y 0.
constexpr double kMiddleAboveBaseline = 0.375;
constexpr double kEmojiFontSize = 109;
constexpr Size kEmojiSize{136, 136};

std::mutex fontMutex;  // neither a font map nor Cairo's colour glyph cache may be used by two threads

// Call it with fontMutex held: the context is created once, and later layouts share it.
Layout layoutIn(const char* font, double size) {
    static PangoContext* const context = pango_font_map_create_context(pango_cairo_font_map_new());
    Layout layout(pango_layout_new(context));
    const std::unique_ptr<PangoFontDescription, Releaser<pango_font_description_free>> description(
        pango_font_description_from_string(font));
    // An absolute size counts pixels rather than points, so no screen resolution enters into it.
    pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description.get());
    return layout;
}

Shape currentPath(cairo_t* context) {
    const std::unique_ptr<cairo_path_t, Releaser<cairo_path_destroy>> path(cairo_copy_path(context));
    Shape shape;
    // Each header is followed by its points, and its length counts both: a move advances by 2
    // entries, a curve by 4.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const auto point = [&](int n) { return Point(path->data[i + n].point.x, path->data[i + n].point.y); };
        switch (path->data[i].header.type) {
        case CAIRO_PATH_MOVE_TO: shape.steps.push_back({Shape::Verb::Move, point(1)}); break;
        case CAIRO_PATH_LINE_TO: shape.steps.push_back({Shape::Verb::Line, point(1)}); break;
        case CAIRO_PATH_CURVE_TO:
            shape.steps.push_back({Shape::Verb::Curve, point(1), point(2), point(3)});
            break;
        case CAIRO_PATH_CLOSE_PATH: shape.steps.push_back({Shape::Verb::Close}); break;
        }
    }
    return shape;
}

}  // namespace

Lettering letteringOf(const std::string& text, bool serif) {
    const std::lock_guard lock(fontMutex);
    const Layout layout = layoutIn(serif ? "Noto Serif CJK SC Bold" : "Noto Sans CJK SC Bold", kOutlineSize);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    int width = 0;
    pango_layout_get_pixel_size(layout.get(), &width, nullptr);

    Bitmap scratch({width + 1, 1});  // glyphs that lie far outside the surface are left out
    const Context context = contextOf(scratch);
    // Takes the first line alone; Canvas::text() splits at line feeds beforehand. With no current
    // point set, the baseline starts at the origin.
    pango_cairo_layout_line_path(context.get(), pango_layout_get_line_readonly(layout.get(), 0));
    return {currentPath(context.get()).placed({0, kMiddleAboveBaseline}, 1 / kOutlineSize, 1 / kOutlineSize),
            width / kOutlineSize};
}

Bitmap emojiBitmap(const std::string& emoji) {
    const std::lock_guard lock(fontMutex);
    const Layout layout = layoutIn("Noto Color Emoji", kEmojiFontSize);
    pango_layout_set_text(layout.get(), emoji.c_str(), -1);
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);

    Bitmap bitmap(kEmojiSize);
    const Context context = contextOf(bitmap);
    // Centres the visible ink, not the layout's box: ink 120 wide that begins at x 4 is drawn from
    // (136 - 120) / 2 - 4 = 4, and so covers 8 to 128.
    cairo_move_to(context.get(), (kEmojiSize.w - ink.width) / 2 - ink.x,
                  (kEmojiSize.h - ink.height) / 2 - ink.y);
    pango_cairo_show_layout(context.get(), layout.get());
    return bitmap;
}

Bitmap paragraphBitmap(const std::string& markup, Size size, double fontSize, Color color) {
    const std::lock_guard lock(fontMutex);
    const Layout layout = layoutIn("Noto Sans CJK SC", fontSize);
    pango_layout_set_markup(layout.get(), markup.c_str(), -1);
    pango_layout_set_width(layout.get(), size.w * PANGO_SCALE);
    // Breaks inside a word when the word alone is wider than the line.
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);

    Bitmap bitmap(size);
    const Context context = contextOf(bitmap);
    // This colour holds wherever the markup sets none. Lines below the bitmap's bottom edge are
    // cut off.
    cairo_set_source_rgba(context.get(), color.r, color.g, color.b, color.a);
    pango_cairo_show_layout(context.get(), layout.get());
    return bitmap;
}

}  // namespace art
