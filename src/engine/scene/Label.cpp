/*
 * Shows text either as one texture painted for the whole string or as cells cut from a strip.
 * Changing the text calls textChanged(), which sets the size at once. A label then also drops its
 * texture and paints a new one at its next draw, as it does when its colour or the density has
 * changed.
 */
#include "engine/scene/Label.h"

#include <cmath>

#include "engine/draw/Pictures.h"
#include "engine/draw/Renderer.h"

namespace engine {

TextNode::TextNode(std::string text) : text_(std::move(text)) {
    setAnchor(kCenter);
}

void TextNode::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    textChanged();
}

Label::Label(std::string text, float fontSize, Color color) : Label(std::move(text), fontSize, color, {}) {}

Label::Label(std::string text, float fontSize, Color color, const TextBox& box)
    : TextNode(std::move(text)), fontSize_(fontSize), box_(box) {
    setColor(color);
    // TextNode's constructor could not make this call, since the override is not in place while
    // the base is being built.
    Label::textChanged();
}

void Label::setFontSize(float fontSize) {
    fontSize_ = fontSize;
    textChanged();
}

void Label::setBox(const TextBox& box) {
    box_ = box;
    textChanged();
}

void Label::textChanged() {
    setSize(measureText(text(), fontSize_, box_));
    drawn_ = {};
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
    if (text().empty()) return;
    // The colour is painted in rather than tinted, so that emoji keep their own.
    const float density = renderer.density();
    if (!drawn_.texture || drawnColor_ != color() || drawnDensity_ != density) {
        drawnColor_ = color();
        drawnDensity_ = density;
        // Rounded up to whole pixels: a padded width of 100.3 at density 2 becomes 201 / 2 =
        // 100.5.
        const Size padded{std::ceil((width() + 2 * kTextMargin) * density) / density,
                          std::ceil((height() + 2 * kTextMargin) * density) / density};
        drawn_ = Frame::whole(std::make_shared<Texture>(
            padded, [this] { return paintText(text(), fontSize_, box_, drawnColor_, drawnDensity_); }));
    }

    const Point topLeft{-kTextMargin, height() + kTextMargin};
    // Shifts the text so that its top-left corner lies on the renderer's snapped point; the space
    // added by rounding up falls to the right and bottom.
    const Point nudge = renderer.snap(toWorld.apply(topLeft)) - toWorld.apply(topLeft);
    const Transform sharp = Transform{.tx = nudge.x, .ty = nudge.y} * toWorld;
    renderer.drawFrame(drawn_, {topLeft - Point(0, drawn_.size.height), drawn_.size}, sharp,
                       Tint::of(kWhite, opacity()));
}

CharMapLabel::CharMapLabel(std::string text, std::string_view picture, Size cell, char firstCharacter)
    : TextNode(std::move(text)),
      strip_(pictures().find(picture)),
      cell_(cell),
      firstCharacter_(firstCharacter) {
    CharMapLabel::textChanged();
}

void CharMapLabel::textChanged() {
    // Every byte takes a cell, even one without a glyph, just as draw() advances.
    setSize({cell_.width * text().size(), cell_.height});
}

void CharMapLabel::draw(Renderer& renderer, const Transform& toWorld) {
    const int columns = static_cast<int>(strip_.size.width / cell_.width);
    const int rows = std::max(1, static_cast<int>(strip_.size.height / cell_.height));
    Rect target{{}, cell_};
    for (const char character : text()) {
        const int index = character - firstCharacter_;
        // In a strip of 5 columns and 2 rows starting at '0', '7' has index 7 and lies in row 1,
        // column 2. With no columns the test fails before the division by zero.
        if (index >= 0 && index < columns * rows) {
            const int row = index / columns;
            const Rect glyph{{index % columns * cell_.width, row * cell_.height}, cell_};
            renderer.drawFrame(strip_.part(glyph), target, toWorld, Tint::of(color(), opacity()));
        }
        target.x += cell_.width;
    }
}

}  // namespace engine
