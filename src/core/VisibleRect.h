/// Maps the 1280 x 720 space in which screens are laid out onto the window, each axis on its own.
#pragma once

#include "core/GameModel.h"
#include "engine/base/Geometry.h"

namespace cardhall {

inline constexpr Size kLayoutSize{1280, 720};

namespace VisibleRect {

inline float relativeX(float x) {
    return x * model().designWidth / kLayoutSize.width;
}

inline float relativeY(float y) {
    return y * model().designHeight / kLayoutSize.height;
}

/// Both at once.
inline Point relative(float x, float y) {
    return {relativeX(x), relativeY(y)};
}

// The forms that measure y downwards do so from 800, not from the layout's top.

inline float relativeLeftTopX(float x) {
    return relativeX(x);
}

inline float relativeLeftTopY(float y) {
    return relativeY(800 - y);
}

inline Point relativeLeftTop(float x, float y) {
    return {relativeLeftTopX(x), relativeLeftTopY(y)};
}

/// The design area has the window's shape, so all of it is visible.
inline Rect getVisibleRect() {
    return {0, 0, model().designWidth, model().designHeight};
}

inline float getVisibleWidth() {
    return getVisibleRect().width;
}

inline float getVisibleHeight() {
    return getVisibleRect().height;
}

inline float getOriginX() {
    return getVisibleRect().x;
}

inline float getOriginY() {
    return getVisibleRect().y;
}

}  // namespace VisibleRect
}  // namespace cardhall
