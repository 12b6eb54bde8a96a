/*
 * Shows the player's chests in a table and lets a slider set how much gold goes into a new one.
 * Moving the slider updates amount_, which save sends; saving and taking out both end in
 * goldMoved, which stores the new balance, resets the slider and reloads the list. Locking in
 * ChestGive also leads back to loadChests. The VIP level is read once at construction, and the
 * gold limit follows from it.
 */
#include "shop/chest/MyChest.h"

#include "core/Host.h"
#include "shop/ShopParts.h"
#include "shop/chest/ChestGive.h"
#include "shop/chest/ChestLimit.h"
#include "shop/store/Shop.h"
#include "ui/Ui.h"
#include "ui/widgets/SpecButton.h"

namespace cardhall {
namespace {

enum Tag {
    kTable = 10,
    kNoChests = 11,
    kUpgrade = 43,
    kLimits = 44,
    kHelp = 45,
    kSlider = 50,
    kAmount = 52,
    kSave = 53,
    kRemainder = 54,
    // Row buttons add their index: row index 7 has its give button at 107 and its take-out button
    // at 207.
    kFirstGive = 100,
    kFirstTakeOut = 200,
};

constexpr int kPlainChest = 0;
constexpr int kTooManyChests = 300, kTooMuchGold = 303;

const char* statusText(int status) {
    constexpr const char* kTexts[] = {"宝箱", "可赠送", "赠送中", "已领取", "已锁定"};
    return status >= 0 && status < std::ssize(kTexts) ? kTexts[status] : "";
}

const char* savingRefusal(int ret) {
    if (ret == kTooManyChests) return "宝箱数目已经达到了上限！";
    return ret == kTooMuchGold ? "存入宝箱的金币数量过多！" : "存入宝箱错误";
}

std::string limitText(int level) {
    constexpr int kLevelWordedAsUnlimited = 5;
    const int limit = ChestRules::goldLimit(level);
    // Only level 5 with a configured limit of 0 is worded as unlimited; a 0 at another level is
    // printed as a number.
    return level == kLevelWordedAsUnlimited && limit == 0 ? "无上限" : Utils::formatNum1(limit);
}

}  // namespace

MyChest::MyChest()
    : Layer(TabbedScreen::kPageSize),
      level_(ownVipLevel()),
      slider_(add<Slider>({.at = {120, 390}, .anchor = kLeft, .tag = kSlider},
                          "MyRes/Common/Setting/progress-bg.png", "MyRes/Common/Setting/progress-fg.png",
                          "MyRes/Common/Setting/progress-thumb.png")) {
    add<Sprite>({.at = {590, 5}, .anchor = kBottom, .z = -1}, commonPicture("bg16.png"));
    addHeader();
    addSavingRow();
    for (const auto& [caption, x] : {std::pair{"宝箱ID", 130}, {"金币", 350}, {"密码", 520}, {"状态", 680}}) {
        add<Label>({.at = {x, 300}}, caption, 26, kBrown);
    }
    loadChests();
}

void MyChest::addHeader() {
    add<Sprite>({.at = {30, 480}, .anchor = kLeft}, vipCrest(level_));
    addLine(*this, {160, 480}, fmt::format("VIP等级：VIP{}，存储额度：{}", level_, limitText(level_)), 30);
    addButton(*this, {.at = {800, 480}, .tag = kUpgrade}, "chest-update",
              {this, [] { director().show<Shop>(Shop::Page::Vip); }});
    addButton(*this, {.at = {980, 480}, .tag = kLimits}, "chest-limit", {this, ChestLimit::startChestLimit});
    addButton(*this, {.at = {1120, 480}, .tag = kHelp}, "lobby-help",
              {this, [] { host().showWebViewWindow(gameConfig()["safebox_help_url"].asString()); }});
}

void MyChest::addSavingRow() {
    add<Sprite>({.at = {30, 390}, .anchor = kLeft}, "chest-box.png");
    // Level 0 has a limit of 0, and checkSaving would refuse it anyway.
    slider_.setEnabled(level_ > 0);
    slider_.onChange({this, &MyChest::doValueChanged});
    addLine(*this, {610, 390}, "存：0万", 30).setTag(kAmount);
    addButton(*this, {.at = {870, 390}, .tag = kSave}, "chest-save", {this, &MyChest::save});
    addLine(*this, {970, 390}, "剩：" + Utils::formatNum(model().money), 30).setTag(kRemainder);
}

void MyChest::doValueChanged() {
    // The smaller of limit and gold bounds the amount: with a limit of 1,000,000 and 640,000 gold,
    // a slider at half gives 320,000, rounded down to 300,000, and leaves 340,000.
    const int maximum = std::min<int>(ChestRules::goldLimit(level_), model().money);
    amount_ = ChestRules::sliderAmount(slider_.value(), maximum);
    const int remainder = model().money - amount_;
    // Up to 100,000 the slider moves by single coins, so the labels print every digit.
    const bool exact = maximum <= ChestRules::kFineMaximum;
    child<Label>(kAmount)->setText("存：" + (exact ? std::to_string(amount_) : Utils::formatNum1(amount_)));
    child<Label>(kRemainder)
        ->setText("剩：" + (exact ? std::to_string(remainder) : Utils::formatNum(remainder)));
}

// On failure the table on screen stays as it is, since only showChests replaces it.
void MyChest::loadChests() {
    request(*this, api().doSafeBoxList(), [this](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("获取宝箱信息错误");
        std::vector<ChestRecord> chests;
        for (const JsonView chest : reply.data()["safeboxlist"]) {
            chests.push_back({chest["id"].asInt(), chest["seq"].asString(), chest["num"].asInt(),
                              chest["passwd"].asString(), chest["status"].asInt()});
        }
        showChests(std::move(chests));
    });
}

void MyChest::showChests(std::vector<ChestRecord> chests) {
    // Taken before the vector moves into the source, which needs the count as well.
    const int count = static_cast<int>(chests.size());
    replace<Label>({.at = {590, 130}, .tag = kNoChests, .visible = count == 0}, "亲您还没有宝箱哦", 26,
                   kBrown);
    // The source owns the records, so rows can still be filled after this method has returned.
    TableSource source{[count] { return count; }, [](int) { return Size(1180, 80); },
                       [this, chests = std::move(chests)](Node& row, int i) { fillRow(row, i, chests[i]); }};
    replace<TableView>({.at = {0, 15}, .tag = kTable}, Size(1180, 250), std::move(source), Flow::TopDown,
                       kMenuPriority);
}

void MyChest::fillRow(Node& row, int index, const ChestRecord& chest) {
    addLine(row, {60, 40}, fmt::format("{:02}、{}", index + 1, chest.seq), 24, kBrown);
    row.add<Label>({.at = {350, 40}}, Utils::formatNum1(chest.gold), 24, kBrown);
    row.add<Label>({.at = {520, 40}}, chest.password, 24, kBrown);
    row.add<Label>({.at = {680, 40}}, statusText(chest.status), 24, kBrown);
    if (chest.status == kPlainChest && ChestRules::givingAllowed()) {
        // Copies the record, because chest refers into the table's source, which a reload
        // replaces.
        const auto give = [this, chest] {
            // The selector reloads the list once the pop-up reports the lock, so the new status
            // shows.
            ChestGive::startChestGive(chest).setSelector({this, &MyChest::loadChests});
        };
        addListButton(row, {.at = {880, 40}, .tag = kFirstGive + index}, "chest-give01.png", {this, give});
    }
    addListButton(row, {.at = {1060, 40}, .tag = kFirstTakeOut + index}, "chest-get01.png",
                  {this, [this, seq = chest.seq] { takeOut(seq); }});
}

void MyChest::save() {
    // amount_ starts at 0, so saving before the slider has moved is refused.
    const std::string_view refusal = ChestRules::checkSaving(level_, amount_);
    if (!refusal.empty()) return GameToast::showGameToast(refusal);
    request(*this, api().doSafeBoxCreate(amount_), [this](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast(savingRefusal(reply.ret()));
        goldMoved(reply);
    });
}

void MyChest::takeOut(const std::string& seq) {
    request(*this, api().doSafeBoxGet(seq, ""), [this](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("领取宝箱错误");
        goldMoved(reply);
    });
}

void MyChest::goldMoved(const Reply& reply) {
    // Comes first, because doValueChanged works out the maximum and the remainder from it.
    model().money = reply.data()["money"].asInt();
    slider_.setValue(0);
    // Called directly so that amount_ and both labels go back even if setting the slider does not
    // notify; a stale amount_ would be sent again at the next save.
    doValueChanged();
    loadChests();
}

}  // namespace cardhall
