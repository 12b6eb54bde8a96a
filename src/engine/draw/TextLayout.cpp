/*
 * Lays text out with Pango and paints it with Cairo into a Bitmap. Measuring and painting both
 * build a Lines from their arguments, so for the same text, font size and box they agree on the
 * size, to which painting adds margins and density. Pango chooses glyphs and line breaks, while
 * Lines places each line itself at a fixed spacing. The layouts share one context, made at first
 * use.
 */
#include "engine/draw/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Handle.h"

namespace engine {
namespace {

/// Pango finds the emoji typeface by itself; named here, it would also take the digits.
constexpr const char* kTypefaces = "Noto Sans CJK SC,sans-serif";
/// Layouts are made for lines of this height, which is less than the typeface asks for.
constexpr float kLineHeight = 1.25f;
// Distance from a line's top to its baseline, as a share of the font size. At size 20 a line is 25
// high and its baseline 20 down, which leaves 5 for descenders.
constexpr float kBaseline = 1.0f;
constexpr int kLongestSide = 8192;

PangoContext* sharedContext() {
    static const Handle<PangoContext, g_object_unref> context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        // Without hinting, a text measures the same at every density.
        const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options.get());
        pango_context_set_language(made, pango_language_from_string("zh-cn"));
        pango_context_set_round_glyph_positions(made, false);
        return Handle<PangoContext, g_object_unref>(made);
    }();
    return context.get();
}

/// The lines of a text, evenly spaced whatever typefaces they need.
class Lines {
public:
    Lines(std::string_view text, float fontSize, const TextBox& box)
        : layout_(pango_layout_new(sharedContext())), fontSize_(fontSize), box_(box) {
        const Handle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family_static(font.get(), kTypefaces);
        pango_font_description_set_absolute_size(font.get(), fontSize * PANGO_SCALE);
        pango_layout_set_font_description(layout_.get(), font.get());
        pango_layout_set_auto_dir(layout_.get(), false);
        pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
        if (box.width > 0) pango_layout_set_width(layout_.get(), pango_units_from_double(box.width));
        // An empty view may hold a null pointer, hence the literal. Invalid UTF-8 is replaced, and
        // the copy ends in a zero, on which the length of -1 below relies.
        const Handle<char, g_free> valid(
            g_utf8_make_valid(text.empty() ? "" : text.data(), std::ssize(text)));
        pango_layout_set_text(layout_.get(), valid.get(), -1);
    }

    Size size() const {
        int width = 0;
        pango_layout_get_pixel_size(layout_.get(), &width, nullptr);
        return {box_.width > 0 ? box_.width : width, box_.height > 0 ? box_.height : count() * lineHeight()};
    }

    // Shows at least one line, and counts a line as fitting when about four fifths of it do. At
    // font size 20, a box 60 high gives int(2.4 + 0.2) = 2 lines and 10 to spare, so Center starts
    // at 5 and Bottom at 10. A box 72 high gives int(2.88 + 0.2) = 3 lines and -3 to spare; these
    // start at -1.5 for every alignment, which splits the overflow between top and bottom.
    void paint(cairo_t* cairo) const {
        const Size whole = size();
        const int shown = std::clamp(static_cast<int>(whole.height / lineHeight() + 0.2f), 1, count());
        const float spare = whole.height - shown * lineHeight();
        const float top = spare * (spare < 0 ? 0.5f : static_cast<int>(box_.vertical) / 2.0f);
        for (int index = 0; index < shown; ++index) {
            PangoLayoutLine* line = pango_layout_get_line_readonly(layout_.get(), index);
            PangoRectangle extent;
            pango_layout_line_get_pixel_extents(line, nullptr, &extent);
            // Left, Center and Right count as 0, 1 and 2, so the line moves by none, half or all
            // of the free width.
            cairo_move_to(cairo, (whole.width - extent.width) * static_cast<int>(box_.align) / 2,
                          top + index * lineHeight() + std::round(kBaseline * fontSize_));
            pango_cairo_show_layout_line(cairo, line);
        }
    }

private:
    int count() const { return pango_layout_get_line_count(layout_.get()); }
    float lineHeight() const { return std::round(kLineHeight * fontSize_); }

    Handle<PangoLayout, g_object_unref> layout_;
    float fontSize_;
    TextBox box_;
};

}  // namespace

Size measureText(std::string_view text, float fontSize, const TextBox& box) {
    return Lines(text, fontSize, box).size();
}

Bitmap paintText(std::string_view text, float fontSize, const TextBox& box, Color color, float density) {
    const Lines lines(text, fontSize, box);
    const Size size = lines.size();
    const Size wanted{std::ceil((size.width + 2 * kTextMargin) * density),
                      std::ceil((size.height + 2 * kTextMargin) * density)};
    // A side over the limit is cut to it, and the scale below shrinks by the same ratio: a picture
    // 10000 pixels wide is squeezed into 8192, not cropped.
    Bitmap bitmap{std::min<int>(wanted.width, kLongestSide), std::min<int>(wanted.height, kLongestSide)};
    bitmap.pixels.resize(std::size_t{4} * bitmap.width * bitmap.height);

    // Cairo draws straight into the bitmap's bytes, which resize() has zeroed to transparent, so
    // they must not be reallocated while the surface lives.
    const Handle<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, 4 * bitmap.width));
    const Handle<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    cairo_scale(cairo.get(), density * bitmap.width / wanted.width, density * bitmap.height / wanted.height);
    cairo_translate(cairo.get(), kTextMargin, kTextMargin);
    cairo_set_source_rgb(cairo.get(), color.r / 255.0, color.g / 255.0, color.b / 255.0);
    lines.paint(cairo.get());
    cairo_surface_flush(surface.get());

    // Cairo's bytes are blue first.
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4)
        std::swap(bitmap.pixels[i], bitmap.pixels[i + 2]);
    return bitmap;
}

}  // namespace engine
