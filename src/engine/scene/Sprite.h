/// Nodes that show a picture. A name with a folder is a file; a bare name is a frame of a loaded sheet.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// As large as its picture and anchored at its centre. The colour tints it.
class Sprite : public Node {
public:
    /// Empty until it is given a picture.
    Sprite();
    explicit Sprite(std::string_view picture);
    /// A part of the picture, in pixels from its top-left corner.
    Sprite(std::string_view picture, const Rect& part);

    /// An empty name empties the sprite.
    void setPicture(std::string_view picture);
    void setFrame(Frame frame);
    const Frame& frame() const { return frame_; }
    const std::string& picture() const { return frame_.name; }

    void setFlip(bool horizontally, bool vertically = false);
    /// Scales each axis so that the picture fills `size`.
    void scaleToFill(Size size);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Frame frame_;
    bool flipX_ = false;
    bool flipY_ = false;
};

/// A picture stretched to the node's size with its corners, a third of it each way, kept as they are.
class NineSlice : public Sprite {
public:
    NineSlice(std::string_view picture, Size size);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
};

/// Shows a sector of its picture, starting at twelve o'clock.
class RadialProgress : public Sprite {
public:
    enum class Direction { Clockwise, Anticlockwise };

    explicit RadialProgress(std::string_view picture, Direction direction = Direction::Clockwise)
        : Sprite(picture), direction_(direction) {}

    float percent() const { return percent_; }
    void setPercent(float percent);
    /// Runs from one percentage to another.
    Action sweep(float seconds, float from, float to);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Direction direction_;
    float percent_ = 0;
};

}  // namespace engine
