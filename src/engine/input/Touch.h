/// One finger on the screen, in world coordinates.
#pragma once

#include <cmath>

#include "engine/base/Geometry.h"

namespace engine {

/// The priority of menus and modal layers, and the later one of lists.
inline constexpr int kMenuPriority = -128;
inline constexpr int kListPriority = -127;

/// Whether a touch that a handler claims is kept from the handlers after it.
enum class Swallow { No, Yes };

struct Touch {
    Point location;
    Point previous;
    Point start;

    Point delta() const { return location - previous; }

    /// No more than `slack` whole units from its start on either axis.
    bool isNearStart(int slack = 20) const {
        const Point moved = location - start;
        return std::trunc(std::abs(moved.x)) <= slack && std::trunc(std::abs(moved.y)) <= slack;
    }
};

}  // namespace engine
