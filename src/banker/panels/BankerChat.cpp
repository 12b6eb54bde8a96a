/*
 * Runs the chat window: it draws the history held in the game's state and sends what the player
 * types. A sent line is not added here; it appears once the state's history holds it and
 * initChat() runs again.
 */
#include "banker/panels/BankerChat.h"

#include "banker/BankerProtocol.h"
#include "ui/Ui.h"
#include "ui/shapes/BubbleList.h"
#include "ui/shapes/TypedInput.h"

namespace cardhall {
namespace {

enum Tag { kHistory = 10, kSend = 16, kInput = 17 };

constexpr std::size_t kMinBytes = 2;

}  // namespace

BankerChat::BankerChat(const BankerGame& game)
    : Popup({.tag = game.tags.chat, .dim = 50, .slide = Slide::None, .closesOnOutsideTap = true},
            "MyRes/Wanren/wanren-chat-bg.png"),
      game_(game),
      input_(panel().add<EditBox>(
          {.at = {20, 40}, .anchor = kLeft, .tag = kInput}, "common-input-bg2.png", Size(580, 50),
          EditStyle{.placeholder = "请输入聊天内容", .maxCharacters = 20, .color = kChatPink})) {
    panel().setAnchor(kLeft);
    panel().setPosition({5, height() / 2});
    addButton(panel(), {.at = {panel().width() - 20, 40}, .anchor = kRight, .tag = kSend}, "common-send",
              {this, &BankerChat::sendCallback}, {120, 56});
    initChat();
}

// Replacing the list under its tag keeps a single list however often this runs.
void BankerChat::initChat() {
    panel().replace<BubbleList>(
        {.at = {panel().width() / 2, panel().height() - 25}, .anchor = kTop, .tag = kHistory}, kBankerBubbles,
        game_.state().chatHistory);
}

// A refused text stays in the input box, since only a sent one clears it. The forbidden words are
// filtered in place, so the filtered text is what goes out.
void BankerChat::sendCallback() {
    std::string text = input_.text();
    if (text.size() < kMinBytes) return GameToast::showGameToast("内容必须大于2个字符");
    if (!takeChatTurn()) return;
    Utils::filterForbiddenWord(text);
    game_.send(JPacket(BankerCmd::CLIENT_CHAT_REQ).set("content", text));
    input_.setText({});
}

}  // namespace cardhall
