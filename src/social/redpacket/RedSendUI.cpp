/*
 * Lets the player compose a red packet and sends it to the server. The constructor offers the
 * scopes that fit the location code and starts with the server-wide one. On a tap, kxCallback has
 * objectionTo check the two numbers and either shows the objection or calls send, which turns the
 * scope into a location code and sends the packet through RedTimer. The form then shows a loading
 * sign until stopWaiting is called, at the latest by its own timer.
 */
#include "social/redpacket/RedSendUI.h"

#include "social/redpacket/RedTimer.h"
#include "ui/Ui.h"
#include "ui/dialogs/QuickBuy.h"
#include "ui/shapes/Loading.h"
#include "ui/shapes/TypedInput.h"

namespace cardhall {
namespace {

enum Tag { kCount = 11, kAmount = 12, kGreeting = 13, kSend = 14 };

constexpr const char* kUsualGreeting = "恭喜发财，大吉大利！";
constexpr const char* kShortOfGold = "金币不足！";
constexpr float kPatience = 10;

// The name completes a configuration key: "num_min" reads hongbao_num_min.
int limit(std::string_view name) {
    return gameConfig()[fmt::format("hongbao_{}", name)].asInt();
}

/// Empty when the packet may be sent.
std::string objectionTo(const std::string& countText, const std::string& amountText) {
    // Both texts are turned into numbers up front, but an empty text is reported before its number
    // is judged. The first rule broken decides the message, so the count is settled before the
    // amount.
    const std::int64_t count = typedNumber(countText), amount = typedNumber(amountText);
    if (countText.empty()) return "红包领取人数不能为空";
    if (count < limit("num_min")) return fmt::format("红包最低领取人数为{}个", limit("num_min"));
    if (count > limit("num")) return fmt::format("红包最高领取人数为{}个", limit("num"));
    if (amountText.empty()) return "红包金额不能为空";
    if (amount <= 0) return "红包金额或数量不能为空或0！";
    if (amount < limit("min")) return fmt::format("红包最低金额为：{}", limit("min"));
    // Owning exactly the amount is not enough. This stands before the upper limit, so a player who
    // is short of gold gets the message that leads to QuickBuy.
    if (model().money <= amount) return kShortOfGold;
    if (amount > limit("max")) return fmt::format("红包最高金额{}", limit("max"));
    // What remains must be more than the base. With 10000 gold and a base of 6000, sending 4000
    // leaves 6000 and is refused, while 3999 passes.
    if (model().money - amount <= limit("base")) {
        return fmt::format("玩家发放红包后必须剩余{}以上金币", limit("base"));
    }
    return {};
}

/// The location code of a scope, seen from the place `pos`.
int codeOf(RedSendUI::Scope scope, int pos) {
    using namespace location;
    // The server-wide scope has the lobby's code wherever the player is. Otherwise a room and its
    // table are treated as one place: from kCardRoom, Scope::Room gives kCardTable and
    // Scope::Venue gives kCardRoom. A place outside these two pairs keeps its own code for both
    // scopes.
    if (scope == RedSendUI::Scope::Server) return kLobby;
    const bool table = scope == RedSendUI::Scope::Room;
    if (pos == kCardRoom || pos == kCardTable) return table ? kCardTable : kCardRoom;
    if (pos == kOtherRoom || pos == kOtherTable) return table ? kOtherTable : kOtherRoom;
    return pos;
}

EditStyle numberStyle(std::string placeholder) {
    return {std::move(placeholder), 10, {255, 155, 27}, {115, 41, 64}};
}

}  // namespace

void RedSendUI::stopRedSendUI() {
    if (auto* form = find<RedSendUI>()) form->close();
}

RedSendUI::RedSendUI(int pos) : Popup(kStyle, "red-send-bg.png"), pos_(pos) {
    count_ = &addField(kCount, 405, "红包个数：",
                       numberStyle(fmt::format("领取红包人数为{}~{}", limit("num_min"), limit("num"))));
    amount_ = &addField(kAmount, 320, "红包金额：",
                        numberStyle(fmt::format("红包最低金币为{}", Utils::formatNum1(limit("min")))));
    // The lobby leaves the server-wide scope alone, and codes 15 to 19 drop only the room scope.
    const bool inLobby = pos == location::kLobby, inBankerRoom = pos >= 15 && pos <= 19;
    addScope(Scope::Room, 145, "房间：", !inLobby && !inBankerRoom);
    addScope(Scope::Venue, 385, "本场次：", !inLobby);
    addScope(Scope::Server, 585, "全服：", true);
    // Needs the radio buttons added above, as it sets the state of those present in radios_.
    choose(Scope::Server);
    greeting_ = &addField(kGreeting, 150, "输入留言：", {kUsualGreeting, 20, {247, 194, 29}, {154, 53, 85}});
    addButton(panel(), {.at = {panel().width() / 2, 45}, .tag = kSend}, "red-send",
              {this, &RedSendUI::kxCallback});
}

EditBox& RedSendUI::addField(int tag, float y, std::string caption, EditStyle style) {
    panel().add<Label>({.at = {205, y}, .anchor = kRight}, std::move(caption), 30);
    return panel().add<EditBox>({.at = {210, y}, .anchor = kLeft, .tag = tag}, "red-txt-bg02.png",
                                Size(428, 61), std::move(style));
}

// A scope that is not available gets a plain picture and no entry in radios_, so it cannot be
// tapped and choose passes it over.
void RedSendUI::addScope(Scope scope, float x, std::string caption, bool available) {
    constexpr float kY = 235;
    panel().add<Label>({.at = {x, kY}, .anchor = kRight}, std::move(caption), 30);
    const Place place{.at = {x + 25, kY}, .tag = scope};
    if (!available) {
        panel().add<Sprite>(place, "red-send-select03.png");
        return;
    }
    radios_[scope] =
        &panel().add<RadioButton>(place, Size(124, 70), "red-send-select01.png", "red-send-select02.png", 0,
                                  Selector(this, [this, scope] { choose(scope); }));
}

// Marks one radio button and disables it, so a second tap cannot switch the choice off; the others
// are enabled again.
void RedSendUI::choose(Scope scope) {
    scope_ = scope;
    for (const auto& [each, radio] : radios_) {
        radio->setStatus(each == scope);
        radio->setEnabled(each != scope);
    }
}

void RedSendUI::kxCallback() {
    const std::string objection = objectionTo(count_->text(), amount_->text());
    if (objection.empty()) {
        // The casts lose nothing: objectionTo has held both numbers between limits that are
        // themselves ints.
        return send(static_cast<int>(typedNumber(count_->text())),
                    static_cast<int>(typedNumber(amount_->text())));
    }
    GameToast::showInGame(objection);
    // Compares the text itself, so the shop opens for this objection and no other.
    if (objection == kShortOfGold) QuickBuy::startQuickBuy(QuickBuy::Tab::Gold);
}

void RedSendUI::send(int shares, int gold) {
    GameModel& me = model();
    // The place is remembered only if none is kept yet. The line below changes locationCode to the
    // lobby's, and a second server-wide packet would otherwise store that in place of the real
    // one.
    if (scope_ == Scope::Server && me.locationAfterServerWide == location::kNone) {
        me.locationAfterServerWide = me.locationCode;
    }
    const int code = me.locationCode = codeOf(scope_, pos_);
    JPacket packet = JPacket(RedCmd::CLIENT_SEND_RED_PACKET_REQ)
                         .set("nums", shares)
                         .set("value", gold)
                         .set("message", greeting_->text().empty() ? kUsualGreeting : greeting_->text())
                         .set("pos", code);
    if (scope_ == Scope::Room) {
        // A room packet names its table only when the code is a table's; elsewhere -1 is sent. The
        // other scopes send no "tid" at all.
        const bool atTable = code == location::kCardTable || code == location::kOtherTable;
        packet.set("tid", atTable ? me.tid : -1);
    }
    RedTimer::getInstance().send(std::move(packet));
    Loading::startLoading(*this);
    // Ends the wait if nothing else has called stopWaiting by then.
    scheduleOnce(&RedSendUI::stopWaiting, kPatience);
}

// Cancels the pending timer as well, so ending the wait early leaves no later call that could cut
// short the wait of another packet.
void RedSendUI::stopWaiting() {
    unschedule(&RedSendUI::stopWaiting);
    Loading::stopLoading(*this);
}

}  // namespace cardhall
