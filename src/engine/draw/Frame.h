/// A picture as sprites use it: a whole texture, or one part of a sheet.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

class Texture;

struct Frame {
    static Frame whole(std::shared_ptr<Texture> texture, std::string name = {});

    /// A rectangle of this frame, measured from its top-left corner.
    Frame part(const Rect& rect) const;
    /// The texture coordinates of a point given in fractions of `area` from its bottom-left corner.
    Point texCoord(Point fraction) const;

    std::string name;
    std::shared_ptr<Texture> texture;  ///< null for an empty frame
    Rect area;                         ///< pixels from the texture's top left; the size is the upright one
    bool rotated = false;              ///< stored a quarter turn clockwise
    Size size;                         ///< before the sheet's packer trimmed it
    Point inset;                       ///< where `area` lies within `size`
};

}  // namespace engine
