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
    kAttachedCar = 60,  ///< plus the model; "无" has the tag itself
    kEditor = 200,
    kFirstMinus,
    kPreviousCar = 213,
    kNextCar,
    kFirstCounterBox = 221,
    kFirstCounterValue = 231,
    kEditorOk = 240,
    kEditorCancel,
    kChosenCar = 250,  ///< as kAttachedCar
};

constexpr int kFrameTagOffset = 21;  ///< from a field to the button that opens it
constexpr int kOverDailyLimit = 302;
constexpr Attachments::Kind kEditorOrder[] = {kGold, kHuanpai, kTiren, kFanbei4, kFanbei8, kJinbi};
/// The text fields' frames are drawn a tenth larger than their pictures.
constexpr float kFrameScale = 1.1f;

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

/// The panel's and the editor's buttons are small, 118 x 40, so that the car arrows just above them stay
/// free.
KXButton& addSmallButton(Node& parent, const Place& place, const Look& look, Selector selector) {
    constexpr Size kSize{118, 40};
    KXButton& button = addButton(parent, place, look, std::move(selector));
    button.setScale(std::min(kSize.width / button.width(), kSize.height / button.height()));
    return button;
}

/// Shows now, and again in every frame, what the attachments are.
void follow(Node& node, const std::function<void()>& show) {
    show();
    node.every(kEveryFrame, show);
}

}  // namespace

struct PlayerEmail::Field {
    const char* label;
    float labelY;
    const char* placeholder;
    int tag;
    Point at;  ///< the top left of the field
    Size box;
    std::size_t maxBytes;
    const char* frame;
    float frameScale;
};

struct PlayerEmail::CarDisplay {
    Point center;
    int firstTag;
    float fontSize;
    float scale;
};

// Every position below is one the panel has always had, overlaps included: the receiver's label stands at
// the top, well above its field, the attachment button reaches past the panel's left edge, and the cars
// in the middle and at the right of the lower rows touch the attachment row and the buttons below it.
// None of these hides a control from the player.
PlayerEmail::PlayerEmail(int uid)
    : Popup(kStyle, commonPicture("bg3.png")),
      receiver_(addField({"玩家ID:",
                          440,
                          "请输入ID",
                          11,
                          {140, 282},
                          {228, 30},
                          10,
                          "lobby-email-frame01.png",
                          kFrameScale})),
      title_(addField({"标  题:",
                       230,
                       "请输入标题",
                       12,
                       {140, 242},
                       {228, 30},
                       18,
                       "lobby-email-frame01.png",
                       kFrameScale})),
      content_(addField(
          {"内  容:", 190, "请输入内容", 13, {140, 200}, {285, 60}, 80, "lobby-email-frame02.png", 1})) {
    receiver_.setStr(std::to_string(uid));
    addTitle("sendmail-tip.png");
    const float middle = panel().width() / 2;
    addCarChooser(panel(), {{middle, 80}, kChosenCar, 18, 0.5f});
    addSmallButton(panel(), {.at = {middle - 150, 55}, .tag = kSend}, "common-sendmail",
                   {this, &PlayerEmail::send});
    addSmallButton(panel(), {.at = {middle + 150, 55}, .tag = kCancel}, "common-cancel",
                   {this, &PlayerEmail::close});
    addCloseButton(kClose);
    if (gameConfig()["msggift_isopen"].asInt() == 1) addAttachmentRow();
    // The attached car is shown whether or not attachments may be sent.
    addCarDisplay(panel(), {{527, 100}, kAttachedCar, 22, 0.45f});
}

TextField& PlayerEmail::addField(const Field& field) {
    panel().add<Label>({.at = {50, field.labelY}}, field.label, 18);
    const Point boxCenter = field.at + Point(field.box.width, -field.box.height) * 0.5f;
    KXButton& frame =
        addButton(panel(), {.at = boxCenter, .tag = field.tag + kFrameTagOffset, .scale = field.frameScale},
                  field.frame, {});
    auto& input = panel().add<TextField>({.at = field.at, .anchor = kTopLeft, .tag = field.tag},
                                         field.placeholder, 20, field.maxBytes);
    input.setStringDisplaySize(field.box);
    input.setInk({220, 30, 150});
    frame.setSelector({&input, &TextField::openIME});
    return input;
}

void PlayerEmail::addAttachmentRow() {
    constexpr float kY = 100;
    addButton(panel(), {.at = {20, kY}, .tag = kOpenEditor}, reversed("lobby-email-add-prop"),
              {this, &PlayerEmail::openEditor});
    for (int i = 0; i < Attachments::kKindCount; ++i) {
        const auto kind = static_cast<Attachments::Kind>(i);
        const Point at{80 + 64 * i, kY};
        panel().add<Sprite>({.at = at}, pictureOf(kind));
        addCount(panel(), {.at = at + Point(26, 0), .anchor = kLeft, .tag = kFirstCount + i}, kind);
    }
}

void PlayerEmail::addCarDisplay(Node& parent, const CarDisplay& display) {
    auto& none = parent.add<Label>({.at = display.center, .tag = display.firstTag}, "无", display.fontSize);
    std::array<Sprite*, kCarCount> cars{};
    for (int car = 1; car <= kCarCount; ++car) {
        cars[car - 1] = &parent.add<Sprite>(
            {.at = display.center, .tag = display.firstTag + car, .scale = display.scale, .visible = false},
            carPicture(car));
    }
    follow(none, [this, &none, cars] {
        none.setVisible(attachments_.car == 0);
        for (int car = 1; car <= kCarCount; ++car) cars[car - 1]->setVisible(attachments_.car == car);
    });
}

void PlayerEmail::addCarChooser(Node& parent, const CarDisplay& display) {
    addCarDisplay(parent, display);
    addButton(parent, {.at = display.center - Point(80, 0), .tag = kPreviousCar},
              reversed("lobby-email-left"), {this, [this] { attachments_.stepCar(-1); }});
    addButton(parent, {.at = display.center + Point(80, 0), .tag = kNextCar}, reversed("lobby-email-right"),
              {this, [this] { attachments_.stepCar(+1); }});
}

void PlayerEmail::addCount(Node& parent, const Place& place, Attachments::Kind kind) {
    auto& label = parent.add<Label>(place, "", 18);
    follow(label, [this, &label, kind] {
        label.setText(fmt::format("{}{}", attachments_.counts[kind], kind == kGold ? "万" : ""));
    });
}

void PlayerEmail::openEditor() {
    panel().setVisible(false);
    // The frame is a full page, which may be larger than the window; what lies on it is placed in the
    // window's terms, around the window's centre.
    auto& editor = add<Sprite>({.at = center(), .tag = kEditor}, commonPicture("common-bg.png"));
    const Point origin = editor.center() - center();
    const float middle = width() / 2;
    for (int i = 0; i < Attachments::kKindCount; ++i) {
        const int column = i % 2, row = i / 2;
        addCounter(editor, origin + Point(middle - 220 + 440 * column, 440 - 90 * row), i, kEditorOrder[i]);
    }
    addCarChooser(editor, {origin + Point(middle, 80), kChosenCar, 18, 0.5f});
    const auto cancel = [this] {
        attachments_ = {};
        closeEditor();
    };
    addSmallButton(editor, {.at = origin + Point(middle - 145, 45), .tag = kEditorOk}, reversed("common-ok"),
                   {this, &PlayerEmail::closeEditor});
    addSmallButton(editor, {.at = origin + Point(middle + 145, 45), .tag = kEditorCancel},
                   reversed("common-cancel"), {this, cancel});
}

void PlayerEmail::addCounter(Node& editor, Point center, int index, Attachments::Kind kind) {
    const int firstButtonTag = kFirstMinus + 2 * index;
    editor.add<Sprite>({.at = center - Point(140, 0)}, pictureOf(kind));
    editor.add<Sprite>({.at = center, .tag = kFirstCounterBox + index}, "lobby-email-num.png");
    addCount(editor, {.at = center, .tag = kFirstCounterValue + index}, kind);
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
