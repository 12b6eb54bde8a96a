/// What a picture is drawn on: shapes, paints, letters and pictograms, in pixels from the top left.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "art/draw/Bitmap.h"
#include "art/draw/Paint.h"
#include "art/draw/Shape.h"

namespace art {

struct Style;

/// What a row asks of its style.
struct Subject {
    std::string caption;
    std::string pictogram;
    int number = 1;       ///< the state (1 normal, 2 pressed or current, 3 disabled), or the frame
    double progress = 0;  ///< how far through a run of frames: 0 at the first, below 1 at the last
};

class Canvas {
public:
    using Drawing = std::function<void()>;

    Canvas(Bitmap& bitmap, Subject what = {});
    ~Canvas();

    /// The whole picture.
    Box box() const { return {0, 0, 1.0 * bitmap_.size().w, 1.0 * bitmap_.size().h}; }

    void fill(const Shape& shape, const Paint& paint);
    void stroke(const Shape& shape, const Paint& paint, double width);
    void erase(const Shape& shape);
    /// The shape blurred: a shadow in a dark colour, a halo in a light one.
    void soft(const Shape& shape, Color color, int blur);

    /// Centred in the box and as large as fits it. A line feed starts a new line.
    void text(const std::string& words, Box box, const Ink& ink = kWhiteInk);
    /// Wrapped Pango markup, from the box's top left corner.
    void paragraph(const std::string& markup, Box box, double fontSize, Color color);
    /// An emoji, a character or a drawn pictogram (see Pictograms.h), in the square in the middle of the box.
    void pictogram(const std::string& name, Box box);
    /// A whole style, as a part of this picture.
    void draw(const Style& style, Box box, std::string caption = {}, std::string pictogram = {});
    void image(Bitmap bitmap, Box box);

    void clipped(const Shape& shape, const Drawing& drawing);
    void rotated(double degrees, Point pivot, const Drawing& drawing);
    /// Flips left and right about the middle of the picture.
    void mirrored(const Drawing& drawing);
    void faded(double opacity, const Drawing& drawing);
    /// Puts a blurred silhouette, `drop` pixels lower, behind whatever is drawn.
    void shadowed(Color color, int blur, double drop, const Drawing& drawing);
    /// Changes all that has been drawn so far; 1 and 1 change nothing.
    void adjust(double saturation, double brightness);

    const Subject subject;

private:
    struct Pen;

    Bitmap layer(const Drawing& drawing);
    void silhouette(Bitmap layer, Color color, int blur, double drop);
    void textLine(const std::string& words, Box box, const Ink& ink);

    Bitmap& bitmap_;
    std::unique_ptr<Pen> pen_;
};

/// A way to draw a picture, or a numbered run of pictures. Any `void(Canvas&)` is one.
struct Style {
    template <std::invocable<Canvas&> Function>
    Style(Function function) : draw(std::move(function)) {}

    /// The pictures numbered `from` to `to`.
    Style frames(int from, int to) const {
        Style result = *this;
        result.first = from;
        result.last = to;
        return result;
    }
    /// One state alone, for a row that names its picture in full.
    Style only(int number) const { return frames(number, number); }

    std::function<void(Canvas&)> draw;
    int first = 1;
    int last = 1;
};

}  // namespace art
