/*
 * Builds the chat panel with two tabs, phrases and faces, above a text field. Only one list exists
 * at a time: initChat swaps it when the tab changes. All three ways of sending first close the
 * pop-up and report a number, then ask takeChatTurn, and only if it agrees does the message go to
 * the table.
 */
#include "room/popups/RoomChat.h"

#include "engine/widgets/EditBox.h"
#include "room/TableProtocol.h"
#include "ui/Ui.h"
#include "ui/shapes/RecordList.h"
#include "ui/shapes/TypedInput.h"
#include "ui/widgets/KXTab.h"
#include "ui/widgets/SpecButton.h"

namespace cardhall {
namespace {

enum Tag { kPhrases = 1, kFaces = 2, kTabs = 15, kSend = 16, kInput = 17 };

constexpr Size kListSize{518, 338};
constexpr int kTextSent = 31;

}  // namespace

RoomChat::RoomChat() : Popup(kStyle, "MyRes/Room/chat-bg.png") {
    panel().setAnchor(kLeft);
    panel().setPosition({5, height() / 2});
    const auto [w, h] = panel().size();
    auto& tabs = panel().add<KXTab>({.at = {w / 2, h - 70}, .anchor = kBottom, .tag = kTabs}, Size(w, 58),
                                    Selector(this, &RoomChat::initChat));
    tabs.addItem("room-chat-text", {100, 29}, kPhrases);
    tabs.addItem("room-chat-face", {280, 29}, kFaces);
    tabs.setCur(kPhrases);
    // Fills the panel for the first time; later calls come from the tabs' selector.
    initChat(kPhrases);
    const EditStyle style{.placeholder = "请输入聊天内容", .maxCharacters = 20, .color = {220, 30, 150}};
    input_ = &panel().add<EditBox>({.at = {15, 40}, .anchor = kLeft, .tag = kInput}, "common-input-bg2.png",
                                   Size(355, 50), style);
    addButton(panel(), {.at = {w - 15, 40}, .anchor = kRight, .tag = kSend}, "room-chat-send",
              {this, &RoomChat::sendCallback}, {120, 56});
}

void RoomChat::initChat(int tab) {
    // The weak pointer is empty on the first call, when there is no list to take away.
    if (list_) list_->remove();
    const Place place{.at = {panel().width() / 2, 86}, .anchor = kBottom, .tag = tab, .z = 1};
    list_ = tab == kPhrases ? &addPhrases(place) : &addFaces(place);
}

Node& RoomChat::addPhrases(const Place& place) {
    std::vector<std::string> phrases;
    for (const JsonView phrase : gameConfig()["chat_msg"]) phrases.push_back(phrase.asString());
    auto& list =
        addList(panel(), place, {.view = kListSize, .row = {518, 60}, .touchPriority = kMenuPriority},
                std::move(phrases), [](Node& row, const std::string& phrase) {
                    row.add<Sprite>({.at = {259, 0}, .anchor = kBottom}, "room-chat-bg.png");
                    row.add<Label>({.at = {30, 25}, .anchor = kLeft}, phrase, 24, kBrown, leftBox(400, 30));
                });
    // Phrases are numbered from 1 for the table, while the list counts from 0. The number is the
    // place in the configured chat_msg, so its order matters.
    list.onTap({this, [this](const std::string&, int index) { textCallback(index + 1); }});
    return list;
}

Node& RoomChat::addFaces(const Place& place) {
    const auto fillRow = [this](Node& row, int firstFace) {
        constexpr float kColumns[] = {60, 190, 320, 450};
        for (int column = 0; column < std::ssize(kColumns); ++column) {
            // Each row is given its first face and adds the column: the row of 5 holds 5, 6, 7 and
            // 8. The five rows below thus cover faces 1 to 20.
            const int face = firstFace + column;
            auto& button =
                addListButton(row, {.at = {kColumns[column], 50}, .tag = face},
                              fmt::format("room-game_face{:02}.png", face), {this, &RoomChat::faceCallback});
            if (column < 2) button.setMyScale(1.1f);
        }
    };
    return addList(panel(), place, {.view = kListSize, .row = {518, 100}, .touchPriority = kMenuPriority},
                   std::vector{1, 5, 9, 13, 17}, fillRow);
}

void RoomChat::textCallback(int chatid) {
    closeAndReport(chatid);
    // The pop-up is closed by now even if the turn is refused; the phrase is then dropped.
    if (takeChatTurn()) table::sendPhrase(chatid);
}

void RoomChat::faceCallback(int faceid) {
    closeAndReport(faceid);
    if (takeChatTurn()) table::sendFace(faceid);
}

void RoomChat::sendCallback() {
    // Copied out before the pop-up closes, so nothing after that reads the input field.
    std::string text = input_->text();
    if (text.size() < 2) return GameToast::showGameToast("内容必须大于2个字符");
    closeAndReport(kTextSent);
    // Changes the text in place, so it has to run before sendChat.
    Utils::filterForbiddenWord(text);
    if (takeChatTurn()) table::sendChat(text);
}

}  // namespace cardhall
