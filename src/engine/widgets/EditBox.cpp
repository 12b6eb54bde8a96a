#include "engine/widgets/EditBox.h"

#include "engine/input/TextInput.h"

namespace engine {
namespace {

constexpr float kPadding = 14;

}  // namespace

EditBox::EditBox(std::string_view background, Size size, EditStyle style, int touchPriority)
    : NineSlice(background, size),
      editor_(add<LineEditor>({.at = {kPadding, 0}}, Size(size.width - 2 * kPadding, size.height),
                              std::move(style))) {
    editor_.returned = {this, &EditBox::finish};
    listenForTouches(touchPriority, Swallow::Yes);
}

void EditBox::focus() {
    textInput().focus(editor_, *this);
}

bool EditBox::hasFocus() const {
    return textInput().editor() == &editor_;
}

void EditBox::onTouchEnded(const Touch& touch) {
    if (!hits(touch.location)) return;
    // The first tap carries on at the end of the text; later ones place the caret.
    if (hasFocus()) return editor_.moveCaretTo(touch.location);
    focus();
    editor_.press(EditKey::End);
}

void EditBox::finish() {
    textInput().close();
    returned_();
}

}  // namespace engine
