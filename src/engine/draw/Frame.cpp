/*
 * Converts positions in an upright frame into places in its texture, where a rotated frame lies
 * with width and height exchanged.
 */
#include "engine/draw/Frame.h"

#include "engine/draw/Texture.h"

namespace engine {

Frame Frame::whole(std::shared_ptr<Texture> texture, std::string name) {
    const Size size = texture->size();
    return {.name = std::move(name), .texture = std::move(texture), .area = {{}, size}, .size = size};
}

Frame Frame::part(const Rect& rect) const {
    // Turned clockwise, the distance from the bottom becomes the offset across. In an area 60
    // high, a rect with x 10 and top() 35 starts at (25, 10).
    const Point offset = rotated ? Point(area.height - rect.top(), rect.x) : rect.origin();
    return {name, texture, {area.origin() + offset, rect.size()}, rotated, rect.size()};
}

Point Frame::texCoord(Point fraction) const {
    // The top-left corner (0, 1) of a rotated area 60 high lies 60 across and 0 down, at the top
    // right of the stored picture.
    const Point offset = rotated ? Point(fraction.y * area.height, fraction.x * area.width)
                                 : Point(fraction.x * area.width, (1 - fraction.y) * area.height);
    return {(area.x + offset.x) / texture->size().width, (area.y + offset.y) / texture->size().height};
}

}  // namespace engine
