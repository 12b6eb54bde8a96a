/// The one modal question. Its first button reports 1, its second 0, and the cross nothing.
#pragma once

#include "ui/shapes/Popup.h"

namespace cardhall {

class AlertDialog : public Popup {
public:
    static constexpr PopupStyle kStyle{.tag = 1800};

    enum class Mode {
        Plain,
        GoldShortOrQuickStart,
        Update,
        Exit,
        GoldShortLowered,
        GoldShort,
        FirstPaymentGift,
        /// A plain one whose buttons say 重试 and 退出.
        RetryOrQuit,
    };

    static AlertDialog& startAlertDialog(Mode mode, Selector answer = {});
    /// A plain question with this text.
    static AlertDialog& startAlertDialog(std::string text, Selector answer = {});
    static bool stopAlertDialog() { return dismiss(kStyle.tag); }

    /// A number that is no mode gives the plain one.
    explicit AlertDialog(Mode mode);

    Mode mode() const { return mode_; }

    // Each replaces the body. A title shows only in the plain mode; the others have a picture for it.

    void setString(std::string text);
    void setStringCenter(std::string text);
    void setTitleContent(std::string title, std::string body);
    /// Two lines beside a heap of gold.
    void setTitleContent1Content2(std::string title, std::string line1, std::string line2);

private:
    void setBody(std::string text, float fontSize, const TextBox& box, Point position);
    void setTitle(std::string title, float belowTop);
    void addGifts();

    Mode mode_;
};

}  // namespace cardhall
