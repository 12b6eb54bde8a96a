/*
 * Draws shapes, text and images through Cairo onto a bitmap that the caller owns. Filling and
 * stroking trace a path first, because a gradient is fitted to the current path, and then paint
 * it. Shadows and soft shapes are drawn on a separate layer of the same size: the pen's context is
 * swapped for the layer's while the callback runs, so the callback can go on using the same
 * Canvas.
 */
#include "art/draw/Canvas.h"

#include <sstream>

#include "art/draw/Cairo.h"
#include "art/draw/Fonts.h"
#include "art/draw/Pictograms.h"

namespace art {
namespace {

void trace(cairo_t* cr, const Shape& shape) {
    cairo_new_path(cr);
    for (const auto& [verb, a, b, c] : shape.steps) {
        switch (verb) {
        case Shape::Verb::Move: cairo_move_to(cr, a.x, a.y); break;
        case Shape::Verb::Line: cairo_line_to(cr, a.x, a.y); break;
        case Shape::Verb::Curve: cairo_curve_to(cr, a.x, a.y, b.x, b.y, c.x, c.y); break;
        case Shape::Verb::Close: cairo_close_path(cr); break;
        }
    }
}

// The gradient covers the unit square, and usePaint() stretches it over the path. The comparisons
// serve as coordinates: Across ends at (1, 0), Down at (0, 1).
Pattern unitGradient(Paint::Run run) {
    if (run == Paint::Run::Outwards) return Pattern(cairo_pattern_create_radial(0.5, 0.5, 0, 0.5, 0.5, 0.5));
    return Pattern(cairo_pattern_create_linear(0, 0, run == Paint::Run::Across, run == Paint::Run::Down));
}

/// Spreads the paint over the current path.
void usePaint(cairo_t* cr, const Paint& paint) {
    const auto& colors = paint.colors;
    if (colors.size() == 1)
        return cairo_set_source_rgba(cr, colors[0].r, colors[0].g, colors[0].b, colors[0].a);

    const Pattern gradient = unitGradient(paint.run);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const auto [r, g, b, a] = colors[i];
        // Three colours get the stops 0, 0.5 and 1. The return above keeps a single colour from
        // dividing by zero.
        cairo_pattern_add_color_stop_rgba(gradient.get(), 1.0 * i / (colors.size() - 1), r, g, b, a);
    }
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(cr, &left, &top, &right, &bottom);
    // A pattern matrix maps from the drawing to the pattern, hence the reciprocals: on a path from
    // x 20 to 60, x 40 becomes (40 - 20) / 40 = 0.5. The minimum of 1 covers paths without width
    // or height.
    cairo_matrix_t toUnit;
    cairo_matrix_init_scale(&toUnit, 1 / std::max(1.0, right - left), 1 / std::max(1.0, bottom - top));
    cairo_matrix_translate(&toUnit, -left, -top);
    cairo_pattern_set_matrix(gradient.get(), &toUnit);
    cairo_set_source(cr, gradient.get());
}

Context penFor(Bitmap& bitmap) {
    Context context = contextOf(bitmap);
    cairo_set_line_join(context.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context.get(), CAIRO_LINE_CAP_ROUND);
    // An inner contour cuts a hole, whichever way it runs.
    cairo_set_fill_rule(context.get(), CAIRO_FILL_RULE_EVEN_ODD);
    return context;
}

// Rounds to whole pixels, with at least one each way because image() divides by the bitmap's size.
Size sizeOf(Box box) {
    return {std::max(1, static_cast<int>(std::lround(box.w))),
            std::max(1, static_cast<int>(std::lround(box.h)))};
}

/// Restores the context's transform, clip and operator when it goes.
class Saved {
public:
    explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~Saved() { cairo_restore(cr_); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

private:
    cairo_t* cr_;
};

}  // namespace

struct Canvas::Pen {
    operator cairo_t*() const { return context.get(); }
    Context context;
};

Canvas::Canvas(Bitmap& bitmap, Subject what)
    : subject(std::move(what)), bitmap_(bitmap), pen_(std::make_unique<Pen>(Pen{penFor(bitmap)})) {}

// Defined where Pen is complete, as unique_ptr needs that to delete it.
Canvas::~Canvas() = default;

void Canvas::fill(const Shape& shape, const Paint& paint) {
    trace(*pen_, shape);
    usePaint(*pen_, paint);
    cairo_fill(*pen_);
}

void Canvas::stroke(const Shape& shape, const Paint& paint, double width) {
    trace(*pen_, shape);
    usePaint(*pen_, paint);
    cairo_set_line_width(*pen_, width);
    cairo_stroke(*pen_);
}

void Canvas::erase(const Shape& shape) {
    const Saved saved(*pen_);
    cairo_set_operator(*pen_, CAIRO_OPERATOR_CLEAR);
    // The CLEAR operator ignores the colour; the shape alone decides what goes.
    fill(shape, kBlack);
}

void Canvas::soft(const Shape& shape, Color color, int blur) {
    silhouette(layer([&] { fill(shape, kBlack); }), color, blur, 0);
}

void Canvas::text(const std::string& words, Box box, const Ink& ink) {
    // Two lines in a box 60 high get 30 each, less 1.8 above and below; a single line keeps the
    // full height.
    const double height = box.h / (1 + std::ranges::count(words, '\n'));
    Box row(box.x, box.y, box.w, height);
    std::istringstream lines(words);
    for (std::string one; std::getline(lines, one); row.y += height) {
        textLine(one, height < box.h ? row.inset(0, height * 0.06) : row, ink);
    }
}

void Canvas::textLine(const std::string& words, Box box, const Ink& ink) {
    if (words.empty()) return;
    const auto [outline, width] = letteringOf(words, ink.serif);
    // The outline is one unit high, so its width scales with the size: width 4 in a box of 200 by
    // 60 gives min(60, 50) = 50.
    const double size = std::min(box.h, box.w / width);
    const Shape letters = outline.placed({box.centre().x - width * size / 2, box.centre().y}, size, size);

    const Saved saved(*pen_);
    // Contours within a glyph may overlap, and the even-odd rule from penFor() would turn the
    // overlaps into holes.
    cairo_set_fill_rule(*pen_, CAIRO_FILL_RULE_WINDING);
    if (ink.outline.a > 0) {
        // The order matters: a faint, lowered edge, then the edge itself, then the letters, which
        // cover its inner half. At size 50 the edge is 5.6 wide, and about 2.8 of it stays
        // visible.
        const double edge = 1.6 + size * 0.08;
        stroke(letters.placed({0, 0.6 + size * 0.03}, 1, 1), ink.outline.alpha(0.55), edge);
        stroke(letters, ink.outline, edge);
    }
    const Paint paint = vertical({ink.top, ink.bottom});
    if (ink.serif) stroke(letters, paint, size * 0.022);  // hairlines vanish without it
    fill(letters, paint);
}

void Canvas::paragraph(const std::string& markup, Box box, double fontSize, Color color) {
    const Size size = sizeOf(box);
    // Whole-pixel position and size make image() scale by 1, so the letters stay sharp unless a
    // transform is in force.
    image(paragraphBitmap(markup, size, fontSize, color),
          Box(std::round(box.x), std::round(box.y), size.w, size.h));
}

void Canvas::pictogram(const std::string& name, Box box) {
    if (!name.empty()) drawPictogram(*this, name, box.square());
}

void Canvas::draw(const Style& style, Box box, std::string caption, std::string pictogram) {
    const Size size = sizeOf(box);
    Bitmap part(size);
    // The part shows the style's first state but takes over this canvas's progress, so it moves in
    // step with the whole.
    Canvas canvas(part, {std::move(caption), std::move(pictogram), style.first, subject.progress});
    style.draw(canvas);
    image(std::move(part), Box(std::round(box.x), std::round(box.y), size.w, size.h));
}

void Canvas::image(Bitmap bitmap, Box box) {
    // Scaling by zero would put the Cairo context into an error state, and it would ignore all
    // later drawing.
    if (box.side() <= 0) return;
    const Saved saved(*pen_);
    cairo_translate(*pen_, box.x, box.y);
    cairo_scale(*pen_, box.w / bitmap.size().w, box.h / bitmap.size().h);
    // The surface borrows the pixels of `bitmap`. Saved restores the previous source before that
    // parameter is destroyed.
    cairo_set_source_surface(*pen_, surfaceOf(bitmap).get(), 0, 0);
    cairo_paint(*pen_);
}

void Canvas::clipped(const Shape& shape, const Drawing& drawing) {
    const Saved saved(*pen_);
    trace(*pen_, shape);
    cairo_clip(*pen_);
    drawing();
}

void Canvas::rotated(double degrees, Point pivot, const Drawing& drawing) {
    const Saved saved(*pen_);
    // Cairo applies the last transform first: the pivot moves to the origin, the drawing turns,
    // and the pivot moves back.
    cairo_translate(*pen_, pivot.x, pivot.y);
    cairo_rotate(*pen_, degrees * std::numbers::pi / 180);
    cairo_translate(*pen_, -pivot.x, -pivot.y);
    drawing();
}

void Canvas::mirrored(const Drawing& drawing) {
    const Saved saved(*pen_);
    cairo_translate(*pen_, box().w, 0);
    cairo_scale(*pen_, -1, 1);
    drawing();
}

void Canvas::faded(double opacity, const Drawing& drawing) {
    const Saved saved(*pen_);
    // The group is blended once as a whole, so overlapping shapes do not show through one another.
    cairo_push_group(*pen_);
    drawing();
    cairo_pop_group_to_source(*pen_);
    cairo_paint_with_alpha(*pen_, opacity);
}

void Canvas::shadowed(Color color, int blur, double drop, const Drawing& drawing) {
    Bitmap drawn = layer(drawing);
    silhouette(drawn, color, blur, drop);
    const Saved saved(*pen_);
    // layer() has already applied the current transform, so the result is placed in plain pixels;
    // otherwise the transform would count twice.
    cairo_identity_matrix(*pen_);
    image(std::move(drawn), box());
}

void Canvas::adjust(double saturation, double brightness) {
    // Cairo has to finish pending drawing before the pixels are changed directly, and be told of
    // the change afterwards.
    cairo_surface_flush(cairo_get_target(*pen_));
    bitmap_.adjust(saturation, brightness);
    cairo_surface_mark_dirty(cairo_get_target(*pen_));
}

Bitmap Canvas::layer(const Drawing& drawing) {
    Bitmap result(bitmap_.size());
    Context other = penFor(result);
    cairo_matrix_t transform;
    cairo_get_matrix(*pen_, &transform);
    cairo_set_matrix(other.get(), &transform);
    // Drawing methods reach Cairo through pen_, so the swap sends the callback's output to
    // `result`.
    pen_->context.swap(other);
    drawing();
    pen_->context.swap(other);
    return result;
}

void Canvas::silhouette(Bitmap layer, Color color, int blur, double drop) {
    layer.blurOpacity(blur);
    const Saved saved(*pen_);
    cairo_identity_matrix(*pen_);
    usePaint(*pen_, color);
    // The layer's opacity acts as a stencil for the colour. A whole-pixel drop avoids resampling
    // it.
    cairo_mask_surface(*pen_, surfaceOf(layer).get(), 0, std::round(drop));
}

}  // namespace art
