/*
 * Shows the player's letters in one tab and the system's notices in another, and lets attachments
 * be claimed. Msg asks for both lists together, stores them and then opens the personal tab;
 * makePage builds each page over the stored vectors. Both pages draw their rows through addLetter,
 * while MyMsg adds the sender, the attachments and the claim button. A claim changes the status in
 * Msg's own vector, so a page built later still shows it.
 */
#include "social/mail/Msg.h"

#include <fmt/chrono.h>

#include "ui/Ui.h"
#include "ui/shapes/RecordList.h"

namespace cardhall {
namespace {

enum Tag { kPersonal = 1, kNotices = 2, kTable = 10, kBadge = 260 };

constexpr ListStyle kLetters{.view = TabbedScreen::kPageSize, .row = {1180, 214}};
constexpr int kOverDailyLimit = 302;
// Heights inside a row: title, date and sender share the first, the attachments and the claim
// button the second.
constexpr float kHeadY = 184, kFootY = 40;

void addLetter(Node& row, const Letter& letter, float fontSize) {
    row.add<Sprite>({.at = row.center()}, commonPicture("bg9.png"));
    row.add<Sprite>({.at = {30, kHeadY}}, "msg-mail.png");
    row.add<Label>({.at = {80, kHeadY}, .anchor = kLeft}, letter.title, 28, kBrown);
    row.add<Label>({.at = {1130, kHeadY}, .anchor = kRight},
                   fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(letter.date)), 28, kBrown);
    row.add<Label>({.at = {30, 159}, .anchor = kTopLeft}, letter.content, fontSize, kBrown,
                   leftBox(1120, 150));
}

// Whole numbers below 10000 are written out; from there on the division drops the rest, so 9999
// stays "9999" while 10000 and 19999 both become "1万".
std::string amountText(int amount) {
    return amount < 10000 ? std::to_string(amount) : fmt::format("{}万", amount / 10000);
}

// Gold, diamonds and props are drawn even when their amount is 0. A car number of 0 gives the
// words for no car, as there is no picture to look up.
void addAttachments(Node& row, const Letter& letter) {
    const auto addItem = [&](float x, float textX, std::string_view picture, std::string text,
                             float scale = 1) {
        row.add<Sprite>({.at = {x, kFootY}, .anchor = kLeft, .scale = scale}, picture);
        row.add<Label>({.at = {textX, kFootY}, .anchor = kLeft}, std::move(text), 22, kBrown);
    };
    addItem(30, 80, "common-money.png", amountText(letter.gold));
    addItem(170, 230, "common-rmb.png", amountText(letter.diamonds));
    // Columns are 100 apart: the first prop has its picture at 300 and its count at 350, the
    // second at 400 and 450.
    for (int i = 0; i < std::ssize(kProps); ++i) {
        addItem(300 + 100 * i, 350 + 100 * i, kProps[i].picture, std::to_string(letter.props[i]),
                kProps[i].type == PropType::Fanbei8 ? 0.9f : 1);
    }
    if (letter.car == 0) {
        row.add<Label>({.at = {837, kFootY}}, "座驾无", 24, kBrown);
    } else {
        row.add<Sprite>({.at = {837, kFootY}, .scale = 0.5f}, carPicture(letter.car));
    }
}

class SysMsg : public Layer {
public:
    explicit SysMsg(const std::vector<Letter>& letters) : Layer(TabbedScreen::kPageSize) {
        if (letters.empty()) add<Label>({.at = center()}, "没有系统消息哦", 20);
        addList(*this, {.tag = kTable}, kLetters, letters,
                [](Node& row, const Letter& letter) { addLetter(row, letter, 26); });
    }
};

class MyMsg : public Layer {
public:
    /// The letters are the screen's, so that a claim outlasts a change of tab.
    explicit MyMsg(std::vector<Letter>& letters)
        : Layer(TabbedScreen::kPageSize),
          letters_(letters),
          list_(addList(*this, {.tag = kTable}, kLetters, letters,
                        [this](Node& row, const Letter& letter) { fillRow(row, letter); })) {
        if (letters.empty()) add<Label>({.at = center()}, "没有个人消息哦", 20);
        api().doMessageReset();
    }

private:
    void fillRow(Node& row, const Letter& letter) {
        addLetter(row, letter, 28);
        addSender(row, letter.sender);
        // A plain message ends here, so its amounts are not drawn whatever they hold.
        if (letter.status != Letter::kToClaim && letter.status != Letter::kClaimed) return;
        addAttachments(row, letter);
        if (letter.status == Letter::kClaimed) {
            row.add<Label>({.at = {1080, kFootY}}, "已领取", 24, kBrown);
        } else {
            // The button keeps the message's mid, not its row or a reference to the letter, and
            // claim looks the row up again when it is tapped.
            addButton(row, {.at = {1080, kFootY}, .scale = 0.7f}, "broke-get",
                      {this, [this, mid = letter.mid] { claim(mid); }});
        }
    }

    void addSender(Node& row, int uid) {
        if (uid == 0) {
            row.add<Label>({.at = {718, kHeadY}}, "来自:", 28, kBrown);
            row.add<Label>({.at = {780, kHeadY}}, "系统", 28, kBrown);
            return;
        }
        // The number is drawn first because the caption is placed from its box: the number ends at
        // 810, so a longer uid moves its left edge, and the caption with it, further left.
        const Rect id =
            row.add<Label>({.at = {810, kHeadY}, .anchor = kRight}, std::to_string(uid), 28, kBrown).box();
        row.add<Label>({.at = {id.x - 10, kHeadY}, .anchor = kRight}, "来自ID: ", 28, kBrown);
        addButton(row, {.at = id.center()}, "msg-uid", {this, [this, uid] { kxUidCallback(uid); }});
    }

    void kxUidCallback(int uid) {
        request(*this, api().doPlayerInfo(uid), [](const Reply& reply) {
            if (!reply.ok()) return GameToast::showGameToast("玩家信息获取错误");
            routes().showPlayerCard();
        });
    }

    /// The answer names the row that was claimed; an index that names none marks nothing.
    void claim(int mid) {
        // The server is sent the row beside the mid. If no letter has this mid, the row equals the
        // number of letters.
        const auto row = static_cast<int>(std::ranges::find(letters_, mid, &Letter::mid) - letters_.begin());
        request(*this, api().doMessageGetGift(mid, row), [this](const Reply& reply) {
            // Tested before the general failure, which would otherwise hide the reason behind the
            // plainer message.
            if (reply.ret() == kOverDailyLimit) {
                return GameToast::showGameToast(
                    "领取礼品错误,您接收的礼品超过每日接收礼品总额，请明天来领取。");
            }
            if (!reply.ok()) return GameToast::showGameToast("领取礼品错误");
            // The status is changed in the shared vector first and the list is then given the
            // records again, which turns the claim button into the "已领取" label.
            if (const auto index = namedRow(reply.data()["gift"]["index"]))
                letters_[*index].status = Letter::kClaimed;
            list_.setRecords(letters_);
            GameToast::showGameToast("领取礼品成功");
        });
    }

    /// Only a number that is the index of a letter; a missing one names none.
    std::optional<std::size_t> namedRow(JsonView index) const {
        // The type test tells a real 0 from a value that is no number. With three letters, 0 to 2
        // are accepted, and -1 and 3 are refused.
        const std::int64_t row = index.asInt64();
        if (!index.isNumber() || row < 0 || row >= std::ssize(letters_)) return {};
        return static_cast<std::size_t>(row);
    }

    // Refers to Msg's personal_, so the page must not outlive its screen.
    std::vector<Letter>& letters_;
    RecordList<Letter>& list_;
};

}  // namespace

Msg::Msg() {
    pictures().loadSheet("MyRes/Msg/msg.plist");
    std::vector<Tab> tabs{{kPersonal, "msg-my", 133}};
    // On the default channel the notices are still stored when the answer comes, but no tab leads
    // to them.
    if (!model().isDefaultChannel()) tabs.push_back({kNotices, "msg-sys", 337});
    addTabs(tabs);
    badge_ = &add<HintNum>({.at = {157, frame().top()}, .tag = kBadge, .z = 1}, Size(54, 32),
                           "MyRes/Common/Caipiao/bet_hint01.png", 18);
    // A count of -1 appears as 1 here; updateMsgHintNum treats it as 0 from its first tick.
    badge_->setNum(model().msg_number == -1 ? 1 : model().msg_number);
    schedule(&Msg::updateMsgHintNum, 1);
    addWallet().refreshEvery(0.2f);

    // Both vectors are filled before the personal tab is opened, because its page is built from
    // what they hold at that moment.
    request(*this, api().doMessageList(), [this](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("信息获取错误");
        for (const JsonView entry : reply.data()["mymsgs"]) personal_.emplace_back(entry);
        for (const JsonView entry : reply.data()["sysmsgs"]) notices_.emplace_back(entry);
        showTab(kPersonal);
    });
}

// Building the personal page counts as reading the messages: it resets the unread count and the
// badge. Opening the notices leaves both alone.
std::unique_ptr<Node> Msg::makePage(int tab) {
    if (tab == kNotices) return std::make_unique<SysMsg>(notices_);
    model().msg_number.setOnDevice(0);
    badge_->setNum(0);
    return std::make_unique<MyMsg>(personal_);
}

// Copies the model's count to the badge on every tick until it is 0. The badge is set before the
// timer stops, so the last value shown is 0.
void Msg::updateMsgHintNum() {
    const int unread = std::max<int>(model().msg_number, 0);
    badge_->setNum(unread);
    if (unread == 0) unschedule(&Msg::updateMsgHintNum);
}

}  // namespace cardhall
