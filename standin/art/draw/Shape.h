/// Outlines that a canvas fills, strokes or clips to.
#pragma once

#include <string_view>
#include <vector>

#include "art/draw/Geometry.h"

namespace art {

struct Shape {
    enum class Verb { Move, Line, Curve, Close };
    struct Step {
        Verb verb;
        Point a, b, c;
    };

    Shape() = default;
    Shape(Box rectangle);

    /// Adds another outline. Where an even number of them overlap, there is a hole.
    Shape& operator+=(const Shape& other);
    Shape placed(Point origin, double scaleX, double scaleY) const;

    std::vector<Step> steps;
};

inline Shape operator+(Shape a, const Shape& b) {
    return a += b;
}

Shape rounded(Box box, double radius);
Shape pill(Box box);
Shape ellipse(Box box);
Shape circle(Point centre, double radius);
Shape line(Point from, Point to);
Shape polygon(const std::vector<Point>& corners);
Shape star(Point centre, double outer, double inner, int points = 5);
/// An open arc; angles run clockwise from straight up.
Shape arc(Point centre, double radius, double fromDegrees, double toDegrees);
/// Absolute SVG commands M, L, C and Z, set apart by spaces, on a 100 x 100 grid stretched over the box.
Shape path(std::string_view commands, Box box);

/// In the order of a card code's high half.
enum class Suit { Diamond, Club, Heart, Spade };
Shape suitShape(Suit suit, Box box);

}  // namespace art
