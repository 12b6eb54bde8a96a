/// The dialog that asks with whom to share the game. Its owner does the sharing.
#pragma once

#include "ui/shapes/Popup.h"

namespace cardhall {

class WeixinShare : public Popup {
public:
    static constexpr PopupStyle kStyle{.tag = 1710};
    /// What it reports.
    static constexpr int kWithFriend = 51, kOnFeed = 52;

    static WeixinShare& startWeixinShare(std::string text = {}) { return open<WeixinShare>(std::move(text)); }
    static bool stopWeixinShare() { return dismiss(kStyle.tag); }

    explicit WeixinShare(std::string text);

    void setString(std::string text);
    void setTitleContent(std::string title, std::string content);
};

}  // namespace cardhall
