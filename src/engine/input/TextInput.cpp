#include "engine/input/TextInput.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr float kStripHeight = 76;
constexpr float kStripMargin = 30;
constexpr int kStripOpacity = 245;
constexpr Color kStripColor{44, 16, 14};
constexpr Color kStripAccent{232, 190, 96};

/// Lies along the bottom of the window, where a phone's keyboard would be.
class InputStrip : public ColorLayer {
public:
    explicit InputStrip(LineRequest request)
        : ColorLayer(kStripColor, kStripOpacity, {windowSize().width, kStripHeight}),
          inserted_(std::move(request.inserted)) {
        add<ColorLayer>({.at = {0, height()}}, kStripAccent, 255, Size(width(), 2));
        const Label& hint = add<Label>({.at = {width() - kStripMargin, center().y}, .anchor = kRight},
                                       "回车 确定    Esc 取消", 22, kStripAccent);
        editor_ = &add<LineEditor>({.at = {kStripMargin, 0}}, Size(hint.box().x - 2 * kStripMargin, height()),
                                   EditStyle{.placeholder = std::move(request.placeholder)});
        editor_->returned = {this, &InputStrip::deliver};
        editor_->erasedPastStart = std::move(request.erased);
        schedule(&InputStrip::followOwner);
    }

    LineEditor& editor() { return *editor_; }

private:
    void deliver() {
        textInput().close();
        inserted_(editor_->text().empty() ? "\n" : editor_->text());
    }

    void followOwner() {
        if (!inserted_) remove();
    }

    Callback<std::string> inserted_;
    LineEditor* editor_;
};

}  // namespace

void TextInput::focus(LineEditor& editor, Node& area) {
    close();
    editor_ = &editor;
    area_ = &area;
    editor.showCaret(true);
}

void TextInput::openStrip(LineRequest request) {
    auto& strip = director().overlay().add<InputStrip>({}, request);
    focus(strip.editor(), strip);
    strip_ = &strip;
    cancelled_ = std::move(request.cancelled);
    tapAway_ = request.tapAway;
}

void TextInput::close() {
    if (editor_) editor_->showCaret(false);
    if (strip_) strip_->remove();
    editor_ = {};
    cancelled_ = {};
    tapAway_ = TapAway::Delivers;
}

void TextInput::cancel() {
    const Callback<> cancelled = cancelled_;
    close();
    cancelled();
}

void TextInput::type(std::string_view text) {
    if (editor_ && director().takesInput()) editor_->insert(text);
}

void TextInput::compose(std::string_view text) {
    if (editor_ && director().takesInput()) editor_->compose(text);
}

void TextInput::press(EditKey key) {
    if (editor_ && director().takesInput()) editor_->press(key);
}

bool TextInput::takeBackKey() {
    if (!editor_ || !director().takesInput()) return false;
    cancel();
    return true;
}

bool TextInput::takeTouch(Point world) {
    if (!editor_) return false;
    const bool inStrip = static_cast<bool>(strip_);
    if (area_->hits(world)) {
        // The strip takes the touches on it. An edit box hears its own.
        if (inStrip) editor_->moveCaretTo(world);
        return inStrip;
    }
    // Away from it the input ends and the touch goes on, so that "send" needs one tap: an edit box keeps its
    // text, and the strip delivers its line as Return does, unless that line must never go by a tap.
    if (!inStrip) {
        close();
    } else if (tapAway_ == TapAway::Drops) {
        cancel();
        return true;
    } else {
        editor_->press(EditKey::Return);
    }
    return false;
}

}  // namespace engine
