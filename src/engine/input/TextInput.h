/// Hands the keyboard's text to the one editor that has the focus. Fed by the window or by a test.
#pragma once

#include "engine/base/Singleton.h"
#include "engine/input/LineEditor.h"

namespace engine {

/// Asks for a whole line, which the player types in a strip over the scene.
struct LineRequest {
    std::string placeholder;
    /// The line as one insertion, on Return; "\n" when it is empty. The strip goes when this owner goes.
    Callback<std::string> inserted;
    /// Backspace in the empty strip.
    Callback<> erased;
    /// Esc or a tap elsewhere; what was typed is dropped.
    Callback<> cancelled;
};

class TextInput : public Singleton<TextInput> {
public:
    /// Takes the focus from whoever has it. A tap outside `area`, or Esc, ends the input.
    void focus(LineEditor& editor, Node& area);
    void openStrip(LineRequest request);
    /// Ends the input without calling anybody back.
    void close();

    /// Null when nobody is typing.
    LineEditor* editor() const { return editor_.get(); }
    bool isActive() const { return editor() != nullptr; }

    /// Typed, committed by the input method, or pasted.
    void type(std::string_view text);
    void compose(std::string_view text);
    void press(EditKey key);

    /// Input offers these first; true means that ending the input has used them up.
    bool takeBackKey();
    bool takeTouch(Point world);

private:
    void cancel();

    Weak<LineEditor> editor_;
    Weak<Node> area_;
    Weak<Node> strip_;
    Callback<> cancelled_;
};

inline TextInput& textInput() {
    return TextInput::getInstance();
}

}  // namespace engine
