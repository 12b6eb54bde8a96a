/// Hands the keyboard's text to the one editor that has the focus. Fed by the window or by a test.
#pragma once

#include "engine/base/Singleton.h"
#include "engine/input/LineEditor.h"

namespace engine {

/// What a tap away from the input strip does with the line typed so far.
enum class TapAway {
    /// Delivers it as Return does, and the tap goes on to what it hit, so that "send" needs one tap.
    Delivers,
    /// Drops it as Esc does, and the tap goes no further: for a line whose sending costs the player.
    Drops,
};

/// Asks for a whole line, which the player types in a strip over the scene.
struct LineRequest {
    std::string placeholder;
    /// The line as one insertion, on Return; "\n" when it is empty. The strip goes when this owner goes.
    Callback<std::string> inserted;
    /// Backspace in the empty strip.
    Callback<> erased;
    /// Esc, or a tap away that drops; what was typed is dropped.
    Callback<> cancelled;
    TapAway tapAway = TapAway::Delivers;
};

class TextInput : public Singleton<TextInput> {
public:
    /// Takes the focus from whoever has it. A tap outside `area`, or Esc, ends the input; the text stays in
    /// the editor and the tap goes on.
    void focus(LineEditor& editor, Node& area);
    /// A tap away from the strip ends the input as the request's `tapAway` says.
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
    TapAway tapAway_ = TapAway::Delivers;
};

inline TextInput& textInput() {
    return TextInput::getInstance();
}

}  // namespace engine
