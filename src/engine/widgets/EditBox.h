/// A box in which the player types one line, after tapping it.
#pragma once

#include "engine/input/LineEditor.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// `add<EditBox>(place, "input.png", Size(450, 60), EditStyle{.placeholder = "…", .maxCharacters = 10})`.
class EditBox : public NineSlice {
public:
    EditBox(std::string_view background, Size size, EditStyle style, int touchPriority = kMenuPriority);

    const std::string& text() const { return editor_.text(); }
    void setText(std::string_view text) { editor_.setText(text); }

    void focus();
    bool hasFocus() const;
    /// Called when Return has ended the input.
    void onReturn(Callback<> callback) { returned_ = std::move(callback); }

protected:
    bool onTouchBegan(const Touch& touch) override { return hits(touch.location); }
    void onTouchEnded(const Touch& touch) override;

private:
    void finish();

    LineEditor& editor_;
    Callback<> returned_;
};

}  // namespace engine
