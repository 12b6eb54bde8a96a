/// Nodes that show a text. They are anchored at their centre and know their size at once.
#pragma once

#include <string>

#include "engine/draw/TextLayout.h"
#include "engine/scene/Node.h"

namespace engine {

class TextNode : public Node {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text);

protected:
    explicit TextNode(std::string text);
    virtual void textChanged() = 0;

private:
    std::string text_;
};

/// Text in the one typeface that stands for every font name.
class Label : public TextNode {
public:
    Label(std::string text, float fontSize, Color color = kWhite);
    /// Wrapped in a box: `TextBox{.width = 480, .align = Align::Left}`.
    Label(std::string text, float fontSize, Color color, const TextBox& box);

    void setFontSize(float fontSize);
    void setBox(const TextBox& box);

protected:
    void textChanged() override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    float fontSize_;
    TextBox box_;
    Frame drawn_;  ///< empty until the text is first drawn
    Color drawnColor_;
    float drawnDensity_ = 0;
};

/// Digits and signs cut from a strip of equal cells, of which the first shows `firstCharacter`.
class CharMapLabel : public TextNode {
public:
    CharMapLabel(std::string text, std::string_view picture, Size cell, char firstCharacter);

protected:
    void textChanged() override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Frame strip_;
    Size cell_;
    char firstCharacter_;
};

}  // namespace engine
