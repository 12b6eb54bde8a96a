/*
 * Plays a game as a cycle of phases, and the phase decides which buttons work. Start, change and
 * end go through `await`, which locks the controls and sends the request; the matching `take`
 * method reads the reply. New cards set the reels rolling, and the last reel to stop opens the
 * choice between a change and the end. The hand, the suit and the money come from the replies; the
 * price of a change is also worked out here, to refuse it early and to show it.
 */
#include "minigames/slot/SlotMachine.h"

#include <algorithm>

#include "minigames/slot/CardBase.h"
#include "minigames/slot/SlotTip.h"
#include "social/broadcast/Buzz.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

// With three reels the change buttons take the tags 35 to 37 and the reels 112 to 114, so no other
// tag may fall in those ranges.
enum Tag {
    kStart = 30,
    kEnd = 31,
    kMaximum = 32,
    kBetDown = 33,
    kBetUp = 34,
    kChanges = 35,  // plus the reel
    kLuckySuit = 50,
    kChangeCount = 60,
    kMarker = 65,
    kBet = 70,
    kReels = 112,  // plus the reel
};

constexpr int kReelCount = 3, kSuitCount = 4;
constexpr int kNoHand = -1;
constexpr int kPayRowHeight = 44;

constexpr std::string_view kNothingWon = "很遗憾，您啥也没有得到。";
constexpr std::string_view kRules =
    "1、摇摇乐使用一副去掉大小王的扑克牌进行游戏；\n"
    "2、金币大于20W才能进行游戏，点击“+”或“-”选择下注的金额，点击“最大”可以马上变成最大下注金额；"
    "最小1W，最大20W；\n"
    "3、换牌能随机换掉当前的牌，但每局最多换牌3次，每次消耗的金币也不同；\n"
    "4、每局只会进行一次结算，以点击“结束”后产生的结果为准；\n"
    "5、每局会随机产生幸运花色，如果散牌中有花色跟幸运色相同，则会获得“一花”或“二花”奖励。";

}  // namespace

SlotMachine::SlotMachine()
    : SoloGame({"老虎机", "MyRes/Slot/slot.plist", "MyRes/Slot/bg.jpg", {-60, -45}, {-160, -30}}),
      tip_(add<SlotTip>({.z = CommonTip::kZ})) {
    const auto& machine = add<Sprite>({.at = center() - Point(0, 50)}, "MyRes/Slot/bg.png");
    add<Sprite>({.at = machine.position()}, "MyRes/Slot/slot-light-bg01.png")
        .run(act::forever(Utils::makeAnimate("MyRes/Slot/slot-light-bg%02d.png", {1, 2, 3}, 1)));
    addControls(center().y + 5 - machine.height() / 2);
    addReels();
    addSidePanels();
    add<Buzz>({.at = center() + Point(0, 200), .anchor = kTop});
    // Comes last, because it looks up the buttons by tag and uses them without a null check.
    setPhase(Phase::Idle);
}

void SlotMachine::addControls(float rowY) {
    const auto addControl = [&](Tag tag, float x, std::string_view look, Selector pressed) {
        addButton(*this, {.at = {center().x + x, rowY}, .tag = tag}, Look::withDisabled(look),
                  std::move(pressed));
    };
    addControl(kStart, 335, "slot-start", {this, &SlotMachine::start});
    // Lies on the same spot as the start button; `setPhase` shows one of the two at a time.
    addControl(kEnd, 335, "slot-end", {this, &SlotMachine::end});
    addControl(kMaximum, -335, "slot-max", {this, [this] { setBet(kLargestBet); }});
    addControl(kBetDown, -180, "slot-sub", {this, [this] { setBet(bet_ - kBetStep); }});
    addControl(kBetUp, 180, "slot-add", {this, [this] { setBet(bet_ + kBetStep); }});
    add<CharMapLabel>({.at = {center().x, rowY}, .tag = kBet}, std::to_string(bet_),
                      "MyRes/Slot/slot_number1.png", Size(33, 42), '0');
}

void SlotMachine::addReels() {
    for (int reel = 0; reel < kReelCount; ++reel) {
        const Point column = center() + Point(245 * (reel - 1), 0);
        add<CardBase>({.at = column + Point(0, 30), .tag = kReels + reel},
                      Selector(this, &SlotMachine::reelStopped))
            .showBackCard();
        addButton(*this, {.at = column - Point(0, 115), .tag = kChanges + reel},
                  Look::withDisabled("slot-change"), {this, [this, reel] { change(reel); }});
    }
}

void SlotMachine::addSidePanels() {
    add<Sprite>({.at = {-10, center().y}, .anchor = kLeft}, "slot-ratio-bg.png");
    add<Sprite>({.tag = kMarker, .visible = false}, "slot-tip-box.png");

    const auto addPanel = [this](float y, std::string_view picture, Tag content) {
        const auto& panel = add<Sprite>({.at = {width(), center().y + y}, .anchor = kRight}, picture);
        // Added without a picture; `setLuckySuit` and `setChangeCnt` supply it below.
        add<Sprite>({.at = panel.box().center() - Point(0, 22), .tag = content});
    };
    addPanel(100, "slot-lucky-bg.png", kLuckySuit);
    addPanel(-100, "slot-change-bg.png", kChangeCount);
    setLuckySuit(0);
    setChangeCnt(kChangesPerGame);
}

void SlotMachine::setPhase(Phase phase) {
    phase_ = phase;
    const bool idle = phase == Phase::Idle, choosing = phase == Phase::Choosing;
    ShowButton(kStart, idle, idle);
    // While waiting or rolling, neither flag is set: the end button shows but is disabled like the
    // others, so no second request can be sent from them.
    ShowButton(kEnd, !idle, choosing);
    for (const Tag tag : {kMaximum, kBetDown, kBetUp}) ShowButton(tag, true, idle);
    for (int reel = 0; reel < kReelCount; ++reel) ShowButton(kChanges + reel, true, choosing);
}

void SlotMachine::ShowButton(int tag, bool shown, bool enabled) {
    KXButton& button = *child<KXButton>(tag);
    button.setVisible(shown);
    button.setEnabled(enabled);
}

void SlotMachine::setBet(int value) {
    // A step past either end stays at that end: 200000 + 10000 gives 200000 again, and 10000 -
    // 10000 gives 10000.
    bet_ = std::clamp(value, kBetStep, kLargestBet);
    child<CharMapLabel>(kBet)->setText(std::to_string(bet_));
}

void SlotMachine::setCardType(int type) {
    Node& marker = *child(kMarker);
    marker.setVisible(type != kNoHand);
    if (type < 0 || type >= kSlotHandCount) return;
    const int lowestRow = static_cast<int>(center().y) - 201;
    // The best hand, 0, has the top row, 8 * 44 = 352 above the lowest, where hand 8 stands.
    marker.setPosition({80, lowestRow + (kSlotHandCount - 1 - type) * kPayRowHeight});
}

void SlotMachine::setLuckySuit(int suit) {
    if (suit < 0 || suit >= kSuitCount) return;
    child<Sprite>(kLuckySuit)->setPicture(fmt::format("slot-lucky{}.png", suit));
}

void SlotMachine::setChangeCnt(int count) {
    child<Sprite>(kChangeCount)->setPicture(fmt::format("slot-tip-change{}.png", count));
}

void SlotMachine::showStartCard(int reel, int card) {
    // Goes up once for each reel started, three for a deal and one for a change; `reelStopped`
    // counts it down.
    ++runningReels_;
    child<CardBase>(kReels + reel)->start(card);
    setPhase(Phase::Rolling);
}

void SlotMachine::start() {
    setCardType(kNoHand);
    const int least = gameConfig()["slot_min_money"].asInt();
    if (model().money < least) {
        return GameToast::showGameToast(fmt::format("您的金币少于{}万不能进行游戏", least / 10000));
    }
    Sound::playGameEffect(Effect::SlotStart);
    endFailed_ = false;
    changesLeft_ = kChangesPerGame;
    setChangeCnt(changesLeft_);
    await(api().doSlotStart(bet_), [this](const Reply& reply) { takeDeal(reply); });
    // Shows the price at once, while `model().money` waits for the reply.
    tip_.showHint(false, bet_);
}

void SlotMachine::change(int reel) {
    if (changesLeft_ == 0) return GameToast::showGameToast("已经用完了换牌机会");
    // Each further change is cheaper: with a bet of 10000 the three cost 15000, 10000 and 5000.
    const int cost = bet_ * changesLeft_ / 2;
    if (cost > model().money) return GameToast::showGameToast("金币不足，无法换牌，请充值!");
    tip_.showHint(false, cost);
    await(api().doSlotChange(reel), [this, reel](const Reply& reply) { takeChange(reply, reel); });
}

void SlotMachine::end() {
    await(api().doSlatEnd(), [this](const Reply& reply) { takeResult(reply); });
}

void SlotMachine::await(HttpPacket& slot, ReplyHandler handler) {
    setPhase(Phase::Waiting);
    request(*this, slot, std::move(handler), {.spinner = false, .pollInterval = 0.05f});
}

void SlotMachine::takeDeal(const Reply& reply) {
    if (!reply.ok()) {
        GameToast::showGameToast("老虎机开始错误，请检查您的网络是否正常");
        return setPhase(Phase::Idle);
    }
    const JsonView deal = reply.data();
    for (int reel = 0; reel < kReelCount; ++reel) showStartCard(reel, deal["result"][reel].asInt());
    // Kept back until the reels stand still, or the marker would give the hand away. The reels
    // report from later frames, so it is in time to set these after starting them.
    handType_ = deal["type"].asInt();
    luckySuit_ = deal["suit"].asInt();
    takeGold(deal);
}

void SlotMachine::takeChange(const Reply& reply, int reel) {
    if (!reply.ok()) {
        GameToast::showGameToast("老虎机换牌错误，请检查您的网络是否正常");
        return setPhase(Phase::Choosing);
    }
    // Counted only on success, so a failed change uses up none.
    setChangeCnt(--changesLeft_);
    showStartCard(reel, reply.data()["new_card"].asInt());
    handType_ = reply.data()["type"].asInt();
    takeGold(reply.data());
}

void SlotMachine::takeResult(const Reply& reply) {
    if (!reply.ok()) {
        GameToast::showGameToast("老虎机结束错误，请检查您的网络是否正常");
        // Back in the choosing phase the player can press end again, and this flag lets them leave
        // as well.
        endFailed_ = true;
        return setPhase(Phase::Choosing);
    }
    setPhase(Phase::Idle);
    // Resets the picture alone; `changesLeft_` is refilled by the next start.
    setChangeCnt(kChangesPerGame);
    if (reply.data()["type"].asInt() < 0) return GameToast::showGameToast(kNothingWon);

    if (const int won = reply.data()["add_money"].asInt(); won > 0) {
        effects().showMoneyLight(won);
        effects().startCoin(4);
    } else {
        GameToast::showGameToast(kNothingWon);
    }
    takeGold(reply.data());
}

void SlotMachine::takeGold(JsonView data) {
    model().money = data["cur_money"].asInt();
    updateInfo();
}

void SlotMachine::reelStopped() {
    // After a deal the first two reports end here, as the count goes from 3 to 2 to 1; the third
    // opens the choice. After a change the single report does.
    if (--runningReels_ > 0) return;
    setPhase(Phase::Choosing);
    setCardType(handType_);
    setLuckySuit(luckySuit_);
}

std::string_view SlotMachine::reasonToStay() const {
    // A failed end lets the player go only while the phase is `Choosing`; a new request or a
    // rolling reel holds them again.
    const bool free = phase_ == Phase::Idle || (phase_ == Phase::Choosing && endFailed_);
    return free ? "" : "游戏中不能退出";
}

void SlotMachine::showRules() const {
    SlotHelpDialog::startSlotHelpDialog();
}

SlotHelpDialog::SlotHelpDialog() : RulesDialog(kTag, kRules) {}

}  // namespace cardhall
