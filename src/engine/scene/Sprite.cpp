/*
 * Draws a picture in three ways: whole and possibly mirrored, cut into nine stretched quads, or as
 * a sector that grows with a percentage. All three read the frame held by the base class, and
 * setFrame() is the one place that replaces it, resetting the node's size to match. Geometry is
 * worked out afresh in each draw, so setting a flip or a percentage only stores a value.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/draw/Pictures.h"
#include "engine/draw/Renderer.h"

namespace engine {
namespace {

/// The four edges that cut a length into two kept ends and a stretched middle.
std::array<float, 4> sliceEdges(float length, float end) {
    // A length too short for both ends gives half of itself to each, so the edges never cross.
    // With ends of 10, a length of 100 gives 0, 10, 90, 100, while 16 gives 0, 8, 8, 16 and an
    // empty middle.
    end = std::min(end, length / 2);
    return {0, end, length - end, length};
}

/// Where a hand at this many eighths of a turn from twelve o'clock leaves the unit square.
Point rimPoint(float eighths) {
    const float radians = eighths * std::numbers::pi_v<float> / 4;
    const Point hand{std::sin(radians), std::cos(radians)};
    // Stretches the hand until its larger component is 0.5, which puts its tip on an edge. At one
    // eighth both components are about 0.707, so the offset becomes (0.5, 0.5), a corner.
    return kCenter + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

Sprite::Sprite() {
    setAnchor(kCenter);
}

Sprite::Sprite(std::string_view picture) : Sprite() {
    setPicture(picture);
}

Sprite::Sprite(std::string_view picture, const Rect& part) : Sprite() {
    setFrame(pictures().find(picture).part(part));
}

void Sprite::setPicture(std::string_view picture) {
    setFrame(picture.empty() ? Frame() : pictures().find(picture));
}

void Sprite::setFrame(Frame frame) {
    frame_ = std::move(frame);
    setSize(frame_.size);
}

void Sprite::setFlip(bool horizontally, bool vertically) {
    flipX_ = horizontally;
    flipY_ = vertically;
}

void Sprite::scaleToFill(Size size) {
    if (width() > 0 && height() > 0) setScale(size.width / width(), size.height / height());
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    const auto [w, h] = frame_.size;
    // A flipped axis starts at the far edge and runs back by a negative extent, so the mirrored
    // picture covers the same area.
    const Rect target{flipX_ ? w : 0, flipY_ ? h : 0, flipX_ ? -w : w, flipY_ ? -h : h};
    renderer.drawFrame(frame_, target, toWorld, Tint::of(color(), opacity()));
}

NineSlice::NineSlice(std::string_view picture, Size size) : Sprite(picture) {
    // Replaces the picture's own size, which the base constructor has set. A later setPicture() or
    // setFrame() brings the picture's size back, so the stretched size must then be set again.
    setSize(size);
}

void NineSlice::draw(Renderer& renderer, const Transform& toWorld) {
    if (!frame().texture) return;
    const Size source = frame().area.size();
    const auto xs = sliceEdges(width(), source.width / 3);
    const auto ys = sliceEdges(height(), source.height / 3);
    const Tint tint = Tint::of(color(), opacity());
    const auto corner = [&](int column, int row) {
        return Vertex{toWorld.apply(Point(xs[column], ys[row])), frame().texCoord({column / 3.0, row / 3.0}),
                      tint};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            renderer.drawQuad(*frame().texture, {corner(column, row), corner(column + 1, row),
                                                 corner(column + 1, row + 1), corner(column, row + 1)});
        }
    }
}

void RadialProgress::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

Action RadialProgress::sweep(float seconds, float from, float to) {
    return act::tween(seconds, [this, from, to](float t) { setPercent(std::lerp(from, to, t)); });
}

void RadialProgress::draw(Renderer& renderer, const Transform& toWorld) {
    if (!frame().texture) return;
    const Tint tint = Tint::of(color(), opacity());
    const auto vertex = [&](Point fraction) {
        const Point local{fraction.x * frame().area.width, fraction.y * frame().area.height};
        return Vertex{toWorld.apply(frame().inset + local), frame().texCoord(fraction), tint};
    };
    // One triangle for each eighth of the turn, since the square's corners lie on those.
    const float sign = direction_ == Direction::Clockwise ? 1 : -1;
    const float end = percent_ * 8 / 100;
    for (int eighth = 0; eighth < end; ++eighth) {
        // The last triangle stops at the exact end: 30 percent is 2.4 eighths, so the triangles
        // end at 1, 2 and 2.4. Repeating this vertex folds the quad into a triangle.
        const Vertex last = vertex(rimPoint(sign * std::min(eighth + 1.0f, end)));
        renderer.drawQuad(*frame().texture, {vertex(kCenter), vertex(rimPoint(sign * eighth)), last, last});
    }
}

}  // namespace engine
