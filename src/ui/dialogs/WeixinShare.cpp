/*
 * Lays out the share dialog on the pop-up's panel, where either button closes the dialog and then
 * passes its own result to the owner's selector, so nothing is shared here.
 */
#include "ui/dialogs/WeixinShare.h"

namespace cardhall {
namespace {

enum Tag { kTitle = 9, kMessage = 10, kFriend = 20, kFeed = 21, kClose = 23 };

}  // namespace

WeixinShare::WeixinShare(std::string text) : Popup(kStyle, commonPicture("bg3.png")) {
    const auto [w, h] = panel().size();
    addTitle("share-tip.png");
    panel().add<Sprite>({.at = {w / 2 - 60, h - 160}}, "share-icon.png");
    panel().add<Label>({.at = {w / 2 + 10, h - 160}, .anchor = kLeft}, "微信分享", 30);
    addButton(panel(), {.at = {w / 4 + 30, 85}, .tag = kFriend}, "share-friend",
              {this, [this] { closeAndReport(kWithFriend); }});
    addButton(panel(), {.at = {3 * w / 4 - 30, 85}, .tag = kFeed}, "share-all",
              {this, [this] { closeAndReport(kOnFeed); }});
    addCloseButton(kClose);
    setString(std::move(text));
}

// Replaces only the message; a title set by setTitleContent stays where it was.
void WeixinShare::setString(std::string text) {
    const auto [w, h] = panel().size();
    panel().replace<Label>({.at = {80, h / 2 - 5}, .anchor = kLeft, .tag = kMessage}, std::move(text), 28,
                           kWhite, leftBox(w - 140));
}

// The message is laid out first because the title hangs on its top edge: if the message tops out
// at 300, the title is centred at 325. Both go by tag, so a second call replaces the first pair.
void WeixinShare::setTitleContent(std::string title, std::string content) {
    const auto [w, h] = panel().size();
    const auto& message = panel().replace<Label>({.at = {30, h / 2}, .anchor = kLeft, .tag = kMessage},
                                                 std::move(content), 28, kWhite, leftBox(w - 80));
    panel().replace<Label>({.at = {w / 2, message.box().top() + 25}, .tag = kTitle}, std::move(title), 20,
                           kYellow);
}

}  // namespace cardhall
