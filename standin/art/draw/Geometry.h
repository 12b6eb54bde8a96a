/// Points and boxes of a picture, in pixels from its top left corner, y downwards.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

struct Size {
    int w = 0, h = 0;
};

struct Point {
    Point(double px = 0, double py = 0) : x(px), y(py) {}
    /// The point `distance` away, at an angle measured clockwise from straight up.
    Point towards(double degrees, double distance) const {
        const double angle = degrees * std::numbers::pi / 180;
        return {x + distance * std::sin(angle), y - distance * std::cos(angle)};
    }
    double x, y;
};

struct Box {
    Box() = default;
    Box(double left, double top, double width, double height) : x(left), y(top), w(width), h(height) {}

    /// A point given in fractions of the box.
    Point at(double fx, double fy) const { return {x + fx * w, y + fy * h}; }
    /// A box given in fractions of this one.
    Box part(double fx, double fy, double fw, double fh) const {
        return {x + fx * w, y + fy * h, fw * w, fh * h};
    }
    Point centre() const { return at(0.5, 0.5); }
    double side() const { return std::min(w, h); }
    Box inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    Box inset(double d) const { return inset(d, d); }
    Box moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
    Box scaled(double factor) const { return inset(w * (1 - factor) / 2, h * (1 - factor) / 2); }
    /// The largest square in the middle.
    Box square() const { return inset((w - side()) / 2, (h - side()) / 2); }

    double x = 0, y = 0, w = 0, h = 0;
};

inline Box around(Point centre, double w, double h) {
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

inline Box around(Point centre, double side) {
    return around(centre, side, side);
}

}  // namespace art
