/*
 * Builds the table's buttons as tagged children and turns a press into an action id for the
 * selector given at construction. Later calls find a child by its tag to show, hide, enable or
 * relabel it, and showing or hiding skips tags that were not added. The mask in enabled_ decides
 * which bet buttons respond and whether a tick in the auto-call box reports at once. While the
 * lottery is switched on, a one-second tick refreshes its figures and the red packets from the
 * shared model.
 */
#include "room/layers/RoomAction.h"

#include "net/ScreenUtils.h"
#include "profile/TV.h"
#include "room/SeatLayout.h"
#include "ui/Ui.h"
#include "ui/widgets/HintNum.h"
#include "ui/widgets/RadioButton.h"

namespace cardhall {
namespace {

using VisibleRect::relative;

/// From 115 on a button's tag is its action id.
enum Tag {
    kCall = 10,
    kRaise = 11,
    kCompare = 12,
    kSee = 13,
    kFold = 14,
    kReady = 15,
    kChat = 16,
    kStore = 17,
    kSettings = 18,
    kBack = 40,
    kAllIn = 115,
    kAutoCall = 116,
    kFastBuy = 119,
    kPlayN = 133,
    kPlayNAnimation = 134,
    kPlayNCounter = 135,
    kProps = 200,
    kCaipiao = 220,
    kCaipiaoCountdown = 221,
    kCaipiaoBadge = 222,
    kTv = 223,
    kRedPacket = 233,
    kRedAnimation = 234,
    kNewRedPacket = 235,
};

// Joins the bit of the betting mask with the tag of its button, so that setEnabled() can walk the
// same table from which the buttons were built.
struct BetButton {
    BetButtons button;
    Tag tag;
    const char* look;
    float x;
};

// The places lie 182 apart and the buttons are 162 wide, and the next place in the row, 1183,
// belongs to the auto-call box.
constexpr BetButton kBetButtons[] = {
    {bets::kCompare, kCompare, "room-compare", 91}, {bets::kFold, kFold, "room-fold", 273},
    {bets::kRaise, kRaise, "room-raise", 455},      {bets::kSee, kSee, "room-see", 637},
    {bets::kAllIn, kAllIn, "room-allin", 819},      {bets::kCall, kCall, "room-call", 1001},
};

struct TopButton {
    Tag tag;
    const char* look;
    float x;
};

constexpr TopButton kTopButtons[] = {
    {kChat, "room-chat", 70},
    {kSettings, "room-setting", 185},
    {kStore, "room-store", 1095},
    {kBack, "room-goback", 1210},
};

constexpr Size kBetButtonSize{162, 64};
/// The origins of a purchase, as the payment reports them.
constexpr int kStorePayPos = 20, kFastBuyPayPos = 21;

// Tags 10 to 18 lie ten above their action ids, so kFold, 14, becomes 4, which is ActionId::Fold.
// kBack is 40 but must report 11, and a tag from 115 on passes unchanged.
int actionIdOf(int tag) {
    if (tag == kBack) return static_cast<int>(ActionId::Back);
    return tag >= kCall && tag <= kSettings ? tag - kCall : tag;
}

// Exactly 1 switches an extra on; another number leaves it out.
bool isOpen(std::string_view key) {
    return gameConfig()[key].asInt() == 1;
}

/// For an extra whose second picture is the grey one.
Look extraLook(std::string_view stem) {
    const Look numbered(stem);
    return {numbered.normal, numbered.normal, numbered.pressed};
}

}  // namespace

RoomAction::RoomAction(Selector selector) : selector_(std::move(selector)) {
    // The flag lives in the shared model and may still be set from before, while the box is built
    // unticked.
    model().autoCall = false;
    addTopButtons();
    addBetButtons();
    addPlayNBox();
    if (isOpen("prop_isopen")) {
        addButton(*this, {.at = relative(480, 140), .tag = kProps, .scale = 0.8f}, extraLook("room-prop"),
                  {this, &RoomAction::kxCallback});
    }
    if (!model().isDefaultChannel()) addSideGames();
    if (isOpen("hongbao_isopen")) addRedPackets();
    // Bets and ready button start hidden until the room shows them. This has to follow the
    // building, since setShown() reaches just the children that exist by then.
    setActionVisible(false);
    schedule(&RoomAction::update, 1);
}

void RoomAction::addTopButtons() {
    for (const TopButton& button : kTopButtons) {
        addButton(*this, {.at = {VisibleRect::relativeX(button.x), height() - 38}, .tag = button.tag},
                  button.look, {this, &RoomAction::kxCallback});
    }
}

void RoomAction::addBetButtons() {
    const Selector pressed{this, &RoomAction::kxCallback};
    for (const BetButton& button : kBetButtons) {
        addButton(*this, {.at = relative(button.x, 5), .anchor = kBottom, .tag = button.tag},
                  Look::withDisabled(button.look), pressed, kBetButtonSize);
    }
    // The box reports its status and not its tag, hence the separate callback.
    add<RadioButton>({.at = relative(1183, 5), .anchor = kBottom, .tag = kAutoCall}, kBetButtonSize,
                     "room-callon02.png", "room-callon01.png", 0, Selector(this, &RoomAction::kxCallback2));
    if (isOpen("isready"))
        addButton(*this, {.at = relative(640, 280), .tag = kReady, .scale = 0.7f}, "room-ready", pressed);
}

void RoomAction::addPlayNBox() {
    const Point at = relative(50, 140);
    addButton(*this, {.at = at, .tag = kPlayN}, "room-taskgift_1.png", {this, &RoomAction::kxCallback});
    // The animation lies on the still box and runs from the start; updatePlayNBox() merely decides
    // whether it is seen.
    add<Sprite>({.at = at, .tag = kPlayNAnimation})
        .run(act::forever(Utils::makeAnimateCache("room-taskgift_%d.png", {1, 2, 3, 4}, 0.2f)));
    add<Label>({.at = at - Point(0, 50), .tag = kPlayNCounter}, "", 20, kTableYellow);
}

void RoomAction::addSideGames() {
    const Selector pressed{this, &RoomAction::kxCallback};
    if (isOpen("tv_isopen"))
        addButton(*this, {.at = relative(340, 140), .tag = kTv}, extraLook("room-tv"), {this, &TV::startTV});
    // Countdown and badge are added together or not at all. updateCaipiao() relies on that: it
    // tests for the countdown and then uses the badge unchecked.
    if (!isOpen("caipiao_isopen")) return;
    const Point at = relative(940, 140);
    addButton(*this, {.at = at, .tag = kCaipiao, .scale = 0.8f}, "caipiao", pressed);
    add<Label>({.at = at + Point(0, 50), .tag = kCaipiaoCountdown}, "", 20, kTableYellow);
    add<HintNum>({.at = at + Point(15, -20), .anchor = kCenter, .tag = kCaipiaoBadge, .z = 1}, Size(26, 26),
                 "MyRes/Common/Caipiao/bet_hint02.png", 18)
        .setNum(model().caipiao.my_count);
}

void RoomAction::addRedPackets() {
    const Selector pressed{this, &RoomAction::kxCallback};
    const Point at = relative(203, 145);
    // The sheet is loaded first because the pictures and animation frames below are asked for by
    // name.
    pictures().loadSheet("MyRes/Lobby/lobby.plist");
    addButton(*this, {.at = at, .tag = kRedPacket, .scale = 0.8f}, "lobby-red", pressed);
    // The plain button, this animation and the button for a new packet share one spot, and
    // showRedPacketState() swaps between them. The latter two start hidden, as if no new packet
    // were there.
    add<Sprite>({.at = at, .tag = kRedAnimation, .visible = false})
        .run(act::forever(Utils::makeAnimateCache("lobby-red0%d.png", {1, 2}, 0.6f)));
    addButton(*this, {.at = at, .tag = kNewRedPacket, .scale = 0.75f, .visible = false}, "lobby-red01.png",
              pressed);
}

void RoomAction::kxCallback(int tag) {
    // Looking has a rule of its own besides the enabled mask: a press that comes too early for the
    // venue and round shows a toast and reports nothing.
    if (tag == kSee && !rules::mayLook(model().venueIndex, model().cur_round)) {
        return GameToast::showGameToast("精英场10回合后才可看牌");
    }
    // The origin is stored before the selector runs, so that whatever the selector opens already
    // finds it.
    if (tag == kStore) model().payPos = kStorePayPos;
    if (tag == kFastBuy) model().payPos = kFastBuyPayPos;
    selector_(actionIdOf(tag));
}

void RoomAction::kxCallback2(int status) {
    model().autoCall = status == 1;
    // A tick made while calling is possible reports AutoCall at once. Otherwise it stays a flag in
    // the model, and unticking reports nothing.
    if (model().autoCall && (enabled_ & bets::kCall)) selector_(kAutoCall);
}

void RoomAction::resetCallon() {
    // Flag and box are reset side by side, so that they agree whether or not setStatus() reports
    // back.
    model().autoCall = false;
    child<RadioButton>(kAutoCall)->setStatus(0);
}

// The mask replaces the earlier one and is kept for disable() and kxCallback2(). All six buttons
// are built unconditionally, so their children are used without a null check.
void RoomAction::setEnabled(BetButtons buttons) {
    enabled_ = buttons;
    for (const BetButton& row : kBetButtons) child<KXButton>(row.tag)->setEnabled(buttons & row.button);
}

void RoomAction::setPropEnable(bool enabled) {
    // The button is missing where the configuration leaves the props out.
    if (auto* button = child<KXButton>(kProps)) button->setEnabled(enabled);
}

void RoomAction::setShown(std::initializer_list<int> tags, bool visible) {
    for (int tag : tags) {
        if (Node* node = child(tag)) node->setVisible(visible);
    }
}

void RoomAction::setBetVisible(bool visible) {
    setShown({kCall, kRaise, kCompare, kSee, kFold, kAllIn, kAutoCall}, visible);
}

void RoomAction::setReadyVisible(bool visible) {
    setShown({kReady}, visible);
}

void RoomAction::setActionVisible(bool visible) {
    setBetVisible(visible);
    setReadyVisible(visible);
}

void RoomAction::setMiscVisible(bool visible) {
    setShown(
        {kPlayN, kPlayNAnimation, kPlayNCounter, kProps, kCaipiao, kCaipiaoCountdown, kCaipiaoBadge, kTv},
        visible);
    // setShown() has just made the countdown visible, even outside the betting phase, so its real
    // state is worked out again.
    if (visible) updateCaipiao();
}

void RoomAction::updatePlayNBox() {
    const int needed = gameConfig()["play_n_count"].asInt();
    const int played = model().ownSeat().play_count;
    // The first figure is capped at the second: with 5 needed, 3 games read "3/5" without the
    // animation, and 7 read "5/5" with it.
    child<Label>(kPlayNCounter)->setText(fmt::format("{}/{}", std::min(played, needed), needed));
    setShown({kPlayN, kPlayNCounter}, true);
    setShown({kPlayNAnimation}, played >= needed);
}

void RoomAction::update() {
    if (gameConfig()["caipiao_isopen"].asInt() == 0) return;
    // During the betting phase the tick waits until the table's data has arrived.
    if (model().caipiao.isBetting() && !model().tableInfoReceived) return;
    updateCaipiao();
    showRedPacketState();
}

void RoomAction::updateCaipiao() {
    auto* countdown = child<Label>(kCaipiaoCountdown);
    // No countdown means that the lottery was not built for this channel or configuration.
    if (!countdown) return;
    const CaipiaoState& lottery = model().caipiao;
    countdown->setVisible(lottery.isBetting());
    // Seconds become minutes and seconds with leading zeros: 125 reads "02:05".
    countdown->setText(fmt::format("{:02}:{:02}", lottery.after / 60, lottery.after % 60));
    // Outside the betting phase the own count is passed as 0, whatever the model still holds.
    child<HintNum>(kCaipiaoBadge)->setNum(lottery.isBetting() ? lottery.my_count : 0);
}

void RoomAction::showRedPacketState() {
    setShown({kRedPacket}, !model().redFlag);
    setShown({kRedAnimation, kNewRedPacket}, model().redFlag);
}

}  // namespace cardhall
