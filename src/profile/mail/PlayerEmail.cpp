#include "profile/mail/PlayerEmail.h"

#include "core/Catalog.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

using enum Attachments::Kind;

enum Tag {
    kOpenEditor = 22,
    kFirstCount = 41,
    kSend = 50,
    kCancel,
    kClose,
    kEditor = 200,
    kFirstMinus,
    kPreviousCar = 213,
    kNextCar,
    kEditorOk = 240,
    kEditorCancel,
};

constexpr int kFrameTagOffset = 21;  ///< from a field to the button that opens it
constexpr int kOverDailyLimit = 302;
constexpr Attachments::Kind kEditorOrder[] = {kGold, kHuanpai, kTiren, kFanbei4, kFanbei8, kJinbi};

std::string_view pictureOf(Attachments::Kind kind) {
    return kind == kGold ? "common-money.png" : propOf(static_cast<PropType>(kind)).picture;
}

/// These buttons rest on their second picture.
Look reversed(std::string_view stem) {
    return {fmt::format("{}02.png", stem), fmt::format("{}01.png", stem)};
}

std::string filtered(std::string text) {
    Utils::filterForbiddenWord(text);
    return text;
}

/// Shows now, and again in every frame, what the attachments are.
void follow(Node& node, const std::function<void()>& show) {
    show();
    node.every(kEveryFrame, show);
}

}  // namespace

struct PlayerEmail::Field {
    const char* label;
    const char* placeholder;
    int tag;
    float y;
    std::size_t maxBytes;
    const char* frame;
};

PlayerEmail::PlayerEmail(int uid)
    : Popup(kStyle, commonPicture("bg3.png")),
      receiver_(addField({"玩家ID:", "请输入ID", 11, 440, 10, "lobby-email-frame01.png"})),
      title_(addField({"标  题:", "请输入标题", 12, 390, 18, "lobby-email-frame01.png"})),
      content_(addField({"内  容:", "请输入内容", 13, 340, 80, "lobby-email-frame02.png"})) {
    receiver_.setStr(std::to_string(uid));
    addTitle("sendmail-tip.png");
    addCloseButton(kClose);
    const float middle = panel().width() / 2;
    addButton(panel(), {.at = {middle - 150, 55}, .tag = kSend}, "common-sendmail",
              {this, &PlayerEmail::send});
    addButton(panel(), {.at = {middle + 150, 55}, .tag = kCancel}, "common-cancel",
              {this, &PlayerEmail::close});
    if (gameConfig()["msggift_isopen"].asInt() == 1) addAttachmentRow();
}

TextField& PlayerEmail::addField(const Field& field) {
    panel().add<Label>({.at = {50, field.y}, .anchor = kLeft}, field.label, 18);
    KXButton& frame = addButton(
        panel(), {.at = {130, field.y + 20}, .anchor = kTopLeft, .tag = field.tag + kFrameTagOffset},
        field.frame, {});
    auto& input = panel().add<TextField>({.at = {140, field.y + 14}, .anchor = kTopLeft, .tag = field.tag},
                                         field.placeholder, 20, field.maxBytes);
    input.setBox(leftBox(frame.width() - 20));
    input.setInk({220, 30, 150});
    frame.setSelector({&input, &TextField::openIME});
    return input;
}

void PlayerEmail::addAttachmentRow() {
    constexpr float kY = 215;
    addButton(panel(), {.at = {40, kY}, .anchor = kLeft, .tag = kOpenEditor},
              reversed("lobby-email-add-prop"), {this, &PlayerEmail::openEditor});
    for (int i = 0; i < Attachments::kKindCount; ++i) {
        const auto kind = static_cast<Attachments::Kind>(i);
        const Point at{180 + 110 * i, kY};
        panel().add<Sprite>({.at = at}, pictureOf(kind));
        addCount(panel(), {.at = at + Point(28, 0), .anchor = kLeft, .tag = kFirstCount + i}, kind);
    }
    addCarChooser(panel(), {panel().width() / 2, 140});
}

void PlayerEmail::addCarChooser(Node& parent, Point center) {
    Sprite& car = parent.add<Sprite>({.at = center, .scale = 0.5f});
    Label& none = parent.add<Label>({.at = center}, "无", 18);
    follow(car, [this, &car, &none] {
        car.setPicture(carPicture(attachments_.car));
        none.setVisible(attachments_.car == 0);
    });
    addButton(parent, {.at = center - Point(100, 0), .tag = kPreviousCar}, reversed("lobby-email-left"),
              {this, [this] { attachments_.stepCar(-1); }});
    addButton(parent, {.at = center + Point(100, 0), .tag = kNextCar}, reversed("lobby-email-right"),
              {this, [this] { attachments_.stepCar(+1); }});
}

void PlayerEmail::addCount(Node& parent, const Place& place, Attachments::Kind kind) {
    Label& label = parent.add<Label>(place, "", 18);
    follow(label, [this, &label, kind] {
        label.setText(fmt::format("{}{}", attachments_.counts[kind], kind == kGold ? "万" : ""));
    });
}

void PlayerEmail::openEditor() {
    panel().setVisible(false);
    Sprite& editor = add<Sprite>({.at = center(), .tag = kEditor}, commonPicture("bg14.png"));
    const float middle = editor.width() / 2;
    editor.add<Sprite>({.at = {middle, editor.height() - 36}}, "sendmail-tip.png");
    for (int i = 0; i < Attachments::kKindCount; ++i) {
        const int column = i % 2, row = i / 2;
        addCounter(editor, {225 + 340 * column, 315 - 60 * row}, kEditorOrder[i], kFirstMinus + 2 * i);
    }
    addCarChooser(editor, {middle, 130});
    const auto cancel = [this] {
        attachments_ = {};
        closeEditor();
    };
    addButton(editor, {.at = {middle - 145, 45}, .tag = kEditorOk}, reversed("common-ok"),
              {this, &PlayerEmail::closeEditor});
    addButton(editor, {.at = {middle + 145, 45}, .tag = kEditorCancel}, reversed("common-cancel"),
              {this, cancel});
}

void PlayerEmail::addCounter(Node& editor, Point center, Attachments::Kind kind, int firstButtonTag) {
    editor.add<Sprite>({.at = center - Point(140, 0)}, pictureOf(kind));
    editor.add<Sprite>({.at = center}, "lobby-email-num.png");
    addCount(editor, {.at = center}, kind);
    addButton(editor, {.at = center - Point(80, 0), .tag = firstButtonTag}, "lobby-email-sub",
              {this, [this, kind] { attachments_.step(kind, -1); }});
    addButton(editor, {.at = center + Point(80, 0), .tag = firstButtonTag + 1}, "lobby-email-add",
              {this, [this, kind] { attachments_.step(kind, +1); }});
}

void PlayerEmail::closeEditor() {
    removeChild(kEditor);
    panel().setVisible(true);
}

void PlayerEmail::send() {
    const int limit = model().sendmsg_amount;
    if (attachments_.worth() > limit)
        return GameToast::showGameToast(
            fmt::format("每天发送邮件不能超过{}万(备注:八倍卡算2w，其他卡算1w)", limit));
    if (receiver_.getStr().empty()) return GameToast::showGameToast("ID不符合要求");
    if (title_.getStr().empty()) return GameToast::showGameToast("标题不能为空");

    const auto& counts = attachments_.counts;
    HttpPacket& slot =
        api().doMessageSend(receiver_.getStr(), filtered(title_.getStr()), filtered(content_.getStr()),
                            counts[kGold] * Attachments::kGoldUnit, counts[kHuanpai], counts[kJinbi],
                            counts[kFanbei4], counts[kFanbei8], counts[kTiren], attachments_.car);
    request(*this, slot, [this](const Reply& reply) {
        close();
        if (reply.ok()) return GameToast::showGameToast("发送邮件成功");
        GameToast::showGameToast(reply.ret() == kOverDailyLimit
                                     ? "发送邮件错误，您发送礼品超过每日发送礼品总额。"
                                     : "发送邮件错误");
    });
}

}  // namespace cardhall
