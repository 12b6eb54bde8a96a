/*
 * Edits one line of text held in text_, with caretAt_ as a byte offset that stays on a character
 * boundary. Text still being composed is kept apart in composition_ and is only drawn at the
 * caret. Changes end in refresh(), which lays out label, underline and caret again from these
 * three.
 */
#include "engine/input/LineEditor.h"

#include <algorithm>

#include "engine/base/Utf8.h"

namespace engine {
namespace {

constexpr float kStroke = 2;
constexpr float kBlinkInterval = 0.5f;
constexpr std::string_view kMask = "●";

// The bytes are compared unsigned: as signed chars, those of a multi-byte character would be
// negative and count as control characters. Line breaks go too, so "a\nb" becomes "ab".
std::string printable(std::string_view text) {
    std::string kept = utf8::makeValid(text);
    std::erase_if(kept, [](unsigned char byte) { return byte < ' ' || byte == 0x7f; });
    return kept;
}

}  // namespace

LineEditor::LineEditor(Size size, EditStyle style)
    : ScissorLayer(size),
      style_(std::move(style)),
      label_(add<Label>({.anchor = kLeft}, "", style_.fontSize)),
      underline_(add<ColorLayer>({}, style_.color, 255, Size())),
      caret_(add<ColorLayer>({.anchor = kLeft}, style_.color, 255, Size(kStroke, style_.fontSize + 4))) {
    refresh();
}

void LineEditor::setText(std::string_view text) {
    text_.clear();
    caretAt_ = 0;
    insert(text);
}

void LineEditor::insert(std::string_view text) {
    const std::string offered = printable(text);
    // With a limit of 5 and 3 characters present, a paste of 4 keeps its first 2. text_ grows
    // nowhere else, so the subtraction cannot wrap below zero.
    const std::string_view taken = utf8::cutToCharacters(offered, style_.maxCharacters - utf8::count(text_));
    text_.insert(caretAt_, taken);
    caretAt_ += taken.size();
    compose({});
}

void LineEditor::compose(std::string_view text) {
    composition_ = printable(text);
    refresh();
}

void LineEditor::press(EditKey key) {
    switch (key) {
    case EditKey::Backspace:
        // Only an empty text reports to the owner; at the start of a text that is not empty,
        // Backspace does nothing.
        if (text_.empty()) return erasedPastStart();
        if (caretAt_ == 0) return;
        caretAt_ = previousCharacter();
        // Backspace is a step left followed by Delete: in "aé" the caret goes from byte 3 to 1,
        // then both bytes of "é" are erased.
        [[fallthrough]];
    case EditKey::Delete: text_.erase(caretAt_, utf8::step(text_, caretAt_)); break;
    case EditKey::Left: caretAt_ = previousCharacter(); break;
    case EditKey::Right: caretAt_ += utf8::step(text_, caretAt_); break;
    case EditKey::Home: caretAt_ = 0; break;
    case EditKey::End: caretAt_ = text_.size(); break;
    case EditKey::Return: return returned();
    }
    refresh();
}

void LineEditor::moveCaretTo(Point world) {
    const float x = label_.toLocal(world).x;
    float left = 0;
    for (caretAt_ = 0; caretAt_ < text_.size();) {
        const std::size_t next = caretAt_ + utf8::step(text_, caretAt_);
        const float right = widthOf(text_.substr(0, next));
        // The caret goes to the nearer edge of a character. With characters 10 wide, x = 14 is
        // left of the second one's middle at 15, so the caret lands between the two; past the last
        // middle it lands at the end.
        if (x < (left + right) / 2) break;
        left = right;
        caretAt_ = next;
    }
    refresh();
}

void LineEditor::showCaret(bool shown) {
    hasCaret_ = shown;
    compose({});
}

std::string LineEditor::masked(std::string_view text) const {
    if (!style_.password) return std::string(text);
    std::string dots;
    for (std::size_t left = utf8::count(text); left > 0; --left) dots += kMask;
    return dots;
}

float LineEditor::widthOf(std::string_view text) const {
    return measureText(masked(text), style_.fontSize).width;
}

std::size_t LineEditor::previousCharacter() const {
    return caretAt_ == 0 ? 0 : utf8::cutToBytes(text_, caretAt_ - 1).size();
}

void LineEditor::refresh() {
    const std::string before = text_.substr(0, caretAt_);
    const std::string shown = masked(before + composition_ + text_.substr(caretAt_));
    label_.setText(shown.empty() ? style_.placeholder : shown);
    label_.setColor(shown.empty() ? style_.placeholderColor : style_.color);

    // A long line slides to the left, far enough to keep the caret in view.
    const float composedFrom = widthOf(before);
    const float caretX = widthOf(before + composition_);
    // With a width of 200 and the caret at 250, the line starts at -52 and the caret fills the
    // last 2 units. Without a caret the line shows its beginning.
    const Point origin{hasCaret_ ? std::min(0.0f, width() - kStroke - caretX) : 0, center().y};
    label_.setPosition(origin);
    underline_.setPosition(origin + Point(composedFrom, -caret_.height() / 2));
    underline_.setSize({caretX - composedFrom, kStroke});
    caret_.setPosition(origin + Point(caretX, 0));

    caret_.setVisible(hasCaret_);
    // Starting the timer anew keeps the caret lit for a full interval after each edit or move.
    unschedule(&LineEditor::blink);
    if (hasCaret_) schedule(&LineEditor::blink, kBlinkInterval);
}

void LineEditor::blink() {
    caret_.setVisible(!caret_.isVisible());
}

}  // namespace engine
