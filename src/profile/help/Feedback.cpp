/*
 * Sends the player's feedback and lists earlier feedback with its answers. ContactHelp checks the
 * text's length before it sends anything, while ContactLogHelp asks for the list as soon as it is
 * built and stays empty until the reply fills it.
 */
#include "profile/help/Feedback.h"

#include "ui/Ui.h"
#include "ui/shapes/RecordList.h"

namespace cardhall {
namespace {

enum Tag { kInput = 10, kSubmit = 26, kInputFrame = 27 };

// The size of a std::string counts bytes, not characters. In UTF-8 two Chinese characters make 6
// and are refused, while three make 9 and pass.
constexpr std::size_t kLeastBytes = 8, kMostBytes = 200;
constexpr int kAnswered = 1;
constexpr float kFontSize = 26;

constexpr const char* kIntro =
    "游戏的困扰跟客服说说，玩耍的快乐和妹子谈谈，宝贵的意见给我们提提。"
    "在这里我们聆听您的心声，精彩游戏你我共建。意见一经采纳，神秘礼物到手来。";

struct Exchange {
    std::string question;
    std::string answer;
};

/// Returns the text's height.
float addParagraph(Node& row, float top, std::string_view sign, const std::string& text) {
    row.add<Sprite>({.at = {30, top}, .anchor = kTopLeft}, sign);
    return row.add<Label>({.at = {80, top}, .anchor = kTopLeft}, text, kFontSize, kBrown, leftBox(1000))
        .height();
}

void fillRow(Node& row, const Exchange& exchange) {
    row.add<Sprite>({.at = row.center()}, commonPicture("bg9.png"));
    // The answer starts 20 below the end of the question, however many lines that takes: a
    // question 60 high puts it at 175 - 60 = 115.
    const float questionHeight = addParagraph(row, 195, "help-q.png", exchange.question);
    addParagraph(row, 175 - questionHeight, "help-a.png", exchange.answer);
}

}  // namespace

ContactHelp::ContactHelp(Size size)
    : Layer(size),
      input_(add<TextField>({.at = {50, 450}, .anchor = kTopLeft, .tag = kInput, .z = 1},
                            "输入您的反馈意见...", kFontSize, kMostBytes)) {
    input_.setBox(leftBox(1080));
    input_.setInk(kBlack);
    add<Label>({.at = {40, 550}, .anchor = kTopLeft}, kIntro, kFontSize, Color{125, 223, 255}, leftBox(1100));
    // The frame is a button, so a tap on it opens the keyboard. It is added after the field, whose
    // z of 1 keeps the text on top.
    addButton(*this, {.at = {40, 460}, .anchor = kTopLeft, .tag = kInputFrame}, "common-input-bg1.png",
              {&input_, &TextField::openIME})
        .setScale(0.98f, 1);
    addButton(*this, {.at = {1050, 200}, .tag = kSubmit}, "common-submit", {this, &ContactHelp::submit});
}

void ContactHelp::submit() {
    const std::string& text = input_.getStr();
    if (text.size() < kLeastBytes) return GameToast::showGameToast("不得少于8个字符。");
    if (text.size() > kMostBytes) return GameToast::showGameToast("不得多于150个字符。");
    const auto answered = [this](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("发送反馈错误");
        // Emptied only on success, so a failed message can be sent again without retyping.
        input_.setStr("");
        GameToast::showGameToast("感谢您的反馈！");
    };
    request(*this, api().doFeedback(text), answered, {.pollInterval = 0.1f});
}

ContactLogHelp::ContactLogHelp(Size size) : Layer(size) {
    request(*this, api().doFeedbackList(), [this, size](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("反馈信息获取错误");
        std::vector<Exchange> exchanges;
        for (const JsonView entry : reply.data()["feedbacks"]) {
            // With any other status the placeholder stands in and the entry's reply isn't read.
            const bool answered = entry["status"].asInt() == kAnswered;
            exchanges.push_back(
                {entry["content"].asString(), answered ? entry["reply"].asString() : "该反馈还没有回答"});
        }
        if (exchanges.empty()) add<Label>({.at = center()}, "您还没有反馈信息哦", 24);
        addList(*this, {}, {.view = size, .row = {1180, 214}}, std::move(exchanges), fillRow);
    });
}

}  // namespace cardhall
