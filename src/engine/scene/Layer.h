/// Containers: the plain layer, the scene, the coloured layer and the two kinds of clip.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// Window-sized unless given a size. It stands on its bottom-left corner until it is given an anchor.
class Layer : public Node {
public:
    Layer();
    explicit Layer(Size size);
};

/// The root of one screen and its pop-ups.
class Scene : public Layer {
public:
    explicit Scene(Size size) : Layer(size) {}
};

class ColorLayer : public Layer {
public:
    ColorLayer(Color color, int opacity);
    ColorLayer(Color color, int opacity, Size size);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
};

/// A layer whose children are drawn and hit only inside its rectangle.
class ScissorLayer : public Layer {
public:
    explicit ScissorLayer(Size size) : Layer(size) {}

protected:
    void drawWithChildren(Renderer& renderer, const Transform& toWorld) override;
    bool clipsChildren() const override { return true; }
};

/// Shows its children only where the mask picture, stretched to `size`, is not transparent. Centre-anchored.
class MaskNode : public Node {
public:
    MaskNode(std::string_view mask, Size size);

protected:
    void drawWithChildren(Renderer& renderer, const Transform& toWorld) override;
    bool clipsChildren() const override { return true; }

private:
    Frame mask_;
};

}  // namespace engine
