/// A line of input drawn as a label. Its owner opens it, and hears 0 whenever the input ends.
#pragma once

#include "engine/input/TextInput.h"
#include "ui/Style.h"

namespace cardhall {

class TextField : public Label {
public:
    /// An insertion is taken whole for as long as the field holds fewer than `maxBytes`.
    TextField(std::string placeholder, float fontSize, std::size_t maxBytes);

    void setSelector(Selector selector) { selector_ = std::move(selector); }
    /// The colour of what is entered, which is white unless set.
    void setInk(Color ink) { ink_ = ink; }
    /// What a tap away from the input does with the line typed; by default the field takes it, as on Return.
    void setTapAway(TapAway tapAway) { tapAway_ = tapAway; }
    /// The label's box, and the area of isInTextField().
    void setStringDisplaySize(Size size) { setBox({.width = size.width, .height = size.height}); }
    bool isInTextField(const Touch& touch) const { return hits(touch.location); }
    Rect getRect() const { return {Point() - center(), size()}; }

    /// What was entered; text() is what is shown, which may be the placeholder.
    const std::string& getStr() const { return entered_; }
    void setStr(std::string text);

    /// The player types a whole line, which arrives as one insertion and ends the input.
    void openIME();
    void closeIME();

private:
    void insert(const std::string& text);
    void erase();

    std::string placeholder_;
    std::string entered_;
    std::size_t maxBytes_;
    Color ink_ = kWhite;
    TapAway tapAway_ = TapAway::Delivers;
    Selector selector_;
};

}  // namespace cardhall
