/*
 * Sets up the containers and wraps the drawing of the clipping ones in a push and a pop on the
 * renderer. The base drawWithChildren() runs between the two, so the node's own drawing is clipped
 * as well as its children's.
 */
#include "engine/scene/Layer.h"

#include "engine/draw/Pictures.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() : Layer(windowSize()) {}

Layer::Layer(Size size) : Node(size) {
    setAnchor(kCenter);
    // Must follow setAnchor(), which makes the node stand on its anchor again.
    ignoreAnchor();
}

ColorLayer::ColorLayer(Color color, int opacity) : ColorLayer(color, opacity, windowSize()) {}

ColorLayer::ColorLayer(Color color, int opacity, Size size) : Layer(size) {
    setColor(color);
    setOpacity(opacity);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld) {
    renderer.fill({{}, size()}, toWorld, Tint::of(color(), opacity()));
}

void ScissorLayer::drawWithChildren(Renderer& renderer, const Transform& toWorld) {
    renderer.pushScissor(toWorld.apply(Rect({}, size())));
    Layer::drawWithChildren(renderer, toWorld);
    renderer.popScissor();
}

MaskNode::MaskNode(std::string_view mask, Size size) : Node(size), mask_(pictures().find(mask)) {
    setAnchor(kCenter);
}

void MaskNode::drawWithChildren(Renderer& renderer, const Transform& toWorld) {
    renderer.pushMask(mask_, {{}, size()}, toWorld);
    Node::drawWithChildren(renderer, toWorld);
    renderer.popMask(mask_, {{}, size()}, toWorld);
}

}  // namespace engine
