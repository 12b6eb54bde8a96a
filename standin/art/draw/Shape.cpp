/*
 * Builds outlines as lists of Move, Line, Curve and Close steps. Most builders rest on a few
 * others: pill, ellipse and circle end in rounded, rectangles and stars in polygon, and the card
 * suits in path. ellipse and path first build on a fixed grid, a unit square or 100 x 100, and
 * then call placed to stretch the result over the box. Nothing is drawn here, and every function
 * returns a new Shape except +=, which extends its own.
 */
#include "art/draw/Shape.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace art {

using enum Shape::Verb;

Shape::Shape(Box box) : Shape(polygon({box.at(0, 0), box.at(1, 0), box.at(1, 1), box.at(0, 1)})) {}

Shape& Shape::operator+=(const Shape& other) {
    steps.insert(steps.end(), other.steps.begin(), other.steps.end());
    return *this;
}

// Scales about (0, 0) first and then shifts, so `origin` is where the grid's zero point lands. All
// three points of a step are mapped, whatever its verb.
Shape Shape::placed(Point origin, double scaleX, double scaleY) const {
    Shape result = *this;
    for (Step& step : result.steps) {
        for (Point* p : {&step.a, &step.b, &step.c})
            *p = {origin.x + p->x * scaleX, origin.y + p->y * scaleY};
    }
    return result;
}

Shape rounded(Box box, double radius) {
    // The radius is limited to half of side(), so 30 becomes 20 when side() is 40. The inner max
    // keeps the upper limit from going below zero for a box of negative size, which std::clamp
    // doesn't allow.
    const double r = std::clamp(radius, 0.0, std::max(0.0, box.side() / 2));
    const double k = r * 0.4477;  // from the corner to the control points of a quarter circle
    const double x0 = box.x, y0 = box.y, x1 = box.x + box.w, y1 = box.y + box.h;
    Shape shape;
    shape.steps = {{Move, {x0 + r, y0}},
                   {Line, {x1 - r, y0}},
                   {Curve, {x1 - k, y0}, {x1, y0 + k}, {x1, y0 + r}},
                   {Line, {x1, y1 - r}},
                   {Curve, {x1, y1 - k}, {x1 - k, y1}, {x1 - r, y1}},
                   {Line, {x0 + r, y1}},
                   {Curve, {x0 + k, y1}, {x0, y1 - k}, {x0, y1 - r}},
                   {Line, {x0, y0 + r}},
                   {Curve, {x0, y0 + k}, {x0 + k, y0}, {x0 + r, y0}},
                   {Close}};
    return shape;
}

Shape pill(Box box) {
    return rounded(box, box.side() / 2);
}

Shape ellipse(Box box) {
    // On the unit square the radius is 0.5, so the straight parts have no length and four quarter
    // circles remain. Stretching them turns the circle into an ellipse, which rounding the box
    // itself could not do.
    return pill({0, 0, 1, 1}).placed(box.at(0, 0), box.w, box.h);
}

Shape circle(Point centre, double radius) {
    return ellipse(around(centre, 2 * radius));
}

Shape line(Point from, Point to) {
    Shape shape;
    shape.steps = {{Move, from}, {Line, to}};
    return shape;
}

Shape polygon(const std::vector<Point>& corners) {
    Shape shape;
    for (Point corner : corners) shape.steps.push_back({shape.steps.empty() ? Move : Line, corner});
    shape.steps.push_back({Close});
    return shape;
}

Shape star(Point centre, double outer, double inner, int points) {
    std::vector<Point> corners;
    // Outer and inner corners alternate, starting with an outer one at angle 0. Five points give
    // ten corners, 36 degrees apart.
    for (int i = 0; i < 2 * points; ++i)
        corners.push_back(centre.towards(180.0 * i / points, i % 2 ? inner : outer));
    return polygon(corners);
}

Shape arc(Point centre, double radius, double fromDegrees, double toDegrees) {
    // Keeps every piece under 4 degrees: a quarter circle gets 2 + 22 = 24 pieces of 3.75 degrees.
    // The arc is made of straight lines, and runs backwards if `toDegrees` is the smaller angle.
    const int pieces = 2 + static_cast<int>(std::abs(toDegrees - fromDegrees) / 4);
    Shape shape;
    for (int i = 0; i <= pieces; ++i) {
        const double angle = std::lerp(fromDegrees, toDegrees, 1.0 * i / pieces);
        shape.steps.push_back({i == 0 ? Move : Line, centre.towards(angle, radius)});
    }
    return shape;
}

Shape path(std::string_view commands, Box box) {
    std::istringstream in{std::string(commands)};
    const auto next = [&] {
        Point p;
        if (!(in >> p.x >> p.y)) throw std::invalid_argument("bad path: " + std::string(commands));
        return p;
    };
    Shape shape;
    // Reading a char skips the spaces, and the loop ends when the text does. Each step needs its
    // own letter: a second pair of numbers after L, which SVG would accept, is taken for a verb
    // and throws.
    for (char verb = 0; in >> verb;) {
        switch (verb) {
        case 'M': shape.steps.push_back({Move, next()}); break;
        case 'L': shape.steps.push_back({Line, next()}); break;
        // Braces guarantee that the three next() calls run from left to right. As arguments in
        // parentheses they could run in any order and mix up the control points.
        case 'C': shape.steps.push_back({Curve, next(), next(), next()}); break;
        case 'Z': shape.steps.push_back({Close}); break;
        default: throw std::invalid_argument("bad path: " + std::string(commands));
        }
    }
    return shape.placed(box.at(0, 0), box.w / 100, box.h / 100);
}

Shape suitShape(Suit suit, Box box) {
    // Indexed by the value of Suit, so the order must stay diamond, club, heart, spade. The club
    // and the spade each take two adjoining literals that form one string.
    constexpr std::string_view kOutlines[] = {
        "M50 0 C61 19 75 36 91 50 C75 64 61 81 50 100 C39 81 25 64 9 50 C25 36 39 19 50 0 Z",
        "M50 2 C71 2 80 24 66 42 C84 32 98 45 98 60 C98 83 66 89 54 66 C54 82 58 92 68 99 L32 99 "
        "C42 92 46 82 46 66 C34 89 2 83 2 60 C2 45 16 32 34 42 C20 24 29 2 50 2 Z",
        "M50 98 C38 76 3 56 3 29 C3 1 42 -5 50 26 C58 -5 97 1 97 29 C97 56 62 76 50 98 Z",
        "M50 0 C62 22 95 38 95 61 C95 84 64 88 54 69 C54 83 58 93 68 100 L32 100 C42 93 46 83 46 69 "
        "C36 88 5 84 5 61 C5 38 38 22 50 0 Z",
    };
    return path(kOutlines[static_cast<int>(suit)], box);
}

}  // namespace art
