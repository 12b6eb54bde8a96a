/// The badge on a button that counts what is unread or pending. It starts hidden.
#pragma once

#include "ui/Style.h"

namespace cardhall {

class HintNum : public Node {
public:
    HintNum(Size size, std::string_view background, float fontSize);

    /// Hidden for 0.
    void setNum(int n);
    /// In 万; hidden for 0.
    void setNum2(int n) { show(n != 0, fmt::format("{}万", n)); }
    void setNumWithZero(int n) { show(true, std::to_string(n)); }
    /// Says "new" instead of a number.
    void setMsgNum() { show(true, "new"); }

private:
    void show(bool shown, std::string text);

    Sprite& background_;
    Label& label_;
};

}  // namespace cardhall
