/// One line of text being edited, with its caret: the inside of an edit box and of the input strip.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

namespace engine {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Return };

struct EditStyle {
    std::string placeholder;
    std::size_t maxCharacters = 200;
    Color color = kWhite;
    Color placeholderColor{150, 140, 130};
    bool password = false;
    float fontSize = 28;
};

class LineEditor : public ScissorLayer {
public:
    LineEditor(Size size, EditStyle style);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    /// Inserts at the caret as much as the limit allows, without control characters.
    void insert(std::string_view text);
    /// Shows at the caret what the input method has not committed yet.
    void compose(std::string_view text);
    void press(EditKey key);
    void moveCaretTo(Point world);

    void showCaret(bool shown);
    Rect caretBox() const { return caret_.worldBox(); }

    Callback<> returned;
    /// Backspace was pressed with no text left.
    Callback<> erasedPastStart;

private:
    std::string masked(std::string_view text) const;
    float widthOf(std::string_view text) const;
    std::size_t previousCharacter() const;
    void refresh();
    void blink();

    EditStyle style_;
    Label& label_;
    Node& underline_;
    Node& caret_;
    std::string text_;
    std::string composition_;
    std::size_t caretAt_ = 0;  ///< in bytes
    bool hasCaret_ = false;
};

}  // namespace engine
