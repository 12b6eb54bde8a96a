/*
 * Builds the table screen of a banker game once, then redraws parts of it as the round moves on.
 * The link stores a message in the room state before it calls a handler here, so the handlers read
 * the round from the room. Start, bet and end messages animate the step they report, whereas a
 * full state redraws the table without replaying what led to it. Until that full state arrives the
 * link holds back round messages, which is why the constructor requests it and a timer repeats the
 * request.
 */
#include "banker/BankerLayer.h"

#include "banker/panels/BankerBalance.h"
#include "banker/panels/BankerChat.h"
#include "banker/panels/BankerHelp.h"
#include "banker/panels/BankerList.h"
#include "banker/table/BankerCard.h"
#include "banker/table/BankerChip.h"
#include "banker/table/BankerMisc.h"
#include "banker/table/BankerSeat.h"
#include "core/Host.h"
#include "core/MiscValue.h"
#include "net/ScreenUtils.h"
#include "social/broadcast/Buzz.h"
#include "social/redpacket/RedScene.h"
#include "social/redpacket/RedTimer.h"
#include "ui/Ui.h"
#include "ui/dialogs/QuickBuy.h"
#include "ui/dialogs/Setting.h"
#include "ui/effects/CommonTip.h"
#include "ui/widgets/ClipLayer.h"
#include "ui/widgets/KXTab.h"

namespace cardhall {
namespace {

using VisibleRect::relative;
using VisibleRect::relativeX;

// Tags of the layer's children. For a button the tag is also what kxCallback() switches on, so a
// new button needs a value here and a case there.
enum Tag {
    kAvatar = 8,
    kAvatarBox = 9,
    kName = 10,
    kGold = 11,
    kClock = 13,
    kChat = 16,
    kStore = 17,
    kSettings = 18,
    kBuzz = 32,
    kBack = 40,
    kQueue = 200,
    kHelp = 201,
    kRedPackets = 203,
    kNewPacketSign = 204,
    kNewPacket = 205,
    kCards = 900,
    kChips = 901,
    kMisc = 902,
    kSeat = 903,
};

constexpr struct {
    Tag tag;
    std::string_view look;
    float x;
} kTopButtons[] = {
    {kBack, "wanren-back01.png", 1210},
    {kChat, "wanren-chat", 70},
    {kStore, "wanren-store", 1095},
    {kSettings, "wanren-setting", 185},
};

// Area 2 gets its flag 0.6 s after area 0.
constexpr float kFlagInterval = 0.3f;
constexpr float kResultWindowAt = 6;

/// Gives the game the same place in its own scene as it has in the TV panel.
class FullScreen : public Node {
public:
    // Builds the chain that find() walks: the holder, a clip tagged kClipTag, then the layer
    // tagged layerTag. A tag or level changed here must change in find() too, or the link's
    // messages no longer reach the screen.
    explicit FullScreen(const BankerGame& game) {
        setTag(game.tags.screen);
        setZ(game.tags.screen);
        add<ClipLayer>({.tag = BankerLayer::kClipTag}, windowSize())
            .add<BankerLayer>({.tag = game.layerTag}, game);
    }
};

}  // namespace

// inTV is cleared before the layer is built, because the constructor copies it into embedded_ and
// find() chooses the holder by it.
void BankerLayer::scene(const BankerGame& game) {
    game.state().inTV = false;
    director().show<FullScreen>(game);
}

BankerLayer* BankerLayer::find(const BankerGame& game) {
    const Node* holder = director().scene().child(game.state().inTV ? kTvPanelTag : game.tags.screen);
    const Node* clip = holder ? holder->child(kClipTag) : nullptr;
    return clip ? clip->child<BankerLayer>(game.layerTag) : nullptr;
}

// Members are initialised in the order of their declaration, so room_ is bound before embedded_
// reads it.
BankerLayer::BankerLayer(const BankerGame& game) : game_(game), room_(game.state()), embedded_(room_.inTV) {
    host().getWhichScene(game.title);
    model().redSendList.clear();
    RedTimer::reportLocation(game.location);
    pictures().loadSheet("MyRes/Wanren/wanren.plist");
    listenForKeys();

    addTable();
    if (!embedded_) addButtons();
    addChipStrip();
    addOwnCorner();
    if (gameConfig()["hongbao_isopen"].asInt() == 1) addRedPackets();
    bankerLayer_ = &add<BankerSeat>({.tag = kSeat, .z = 1}, game);
    cardLayer_ = &add<BankerCard>({.tag = kCards, .z = 1}, game);
    chipLayer_ = &add<BankerChip>({.tag = kChips, .z = 1}, game);
    miscLayer_ = &add<BankerMisc>({.tag = kMisc, .z = 2}, game);
    if (!embedded_) add<Buzz>({.at = {width() / 2, height() - 8}, .anchor = kTop, .tag = kBuzz, .z = 2});
    commonTip_ = &add<CommonTip>({.z = CommonTip::kZ});
    commonTip_->showHint("准备中，请稍候...");

    // Has to follow the creation of the table layers: clearTable() calls three of them through
    // pointers that are null until then.
    myInit();
    // Closes the link's gate, so that no bet or result is applied to a table that has not yet
    // received its full state.
    room_.infoReady = false;
    get_info(InfoFlag::Full);
    update();
    schedule(&BankerLayer::update, 0.1f);
    schedule(&BankerLayer::refresh, 5);
    schedule(&BankerLayer::showNextChatLine, 3);
}

void BankerLayer::addTable() {
    const auto lay = [this](std::string_view picture, Point at, Point anchor) {
        add<Sprite>({.at = at, .anchor = anchor, .z = -1}, picture);
    };
    // At 1280 x 720 both scales are 1; at 1600 x 720 the picture is widened by 1.25 and keeps its
    // height.
    add<Sprite>({.at = {width() / 2, 0}, .anchor = kBottom, .z = -1}, commonPicture("table.jpg"))
        .setScale(width() / kLayoutSize.width, height() / kLayoutSize.height);  // as the layout stretches
    lay("wanren-my-bg.png", ownCorner(), kBottomLeft);
    lay("wanren-ratio-bg.png", inFooter(31, 5) + Point(356, 0), kBottomLeft);
    lay(game_.historyPicture, inFooter(46.5, 5) + Point(822, 0), kBottomLeft);
    lay("wanren-xin.png", inFooter(46.5, 5) + Point(822, 105), kBottomLeft);  // on the history, in any window
    for (int area = 0; area < game_.areaCount(); ++area)
        lay(game_.areas[area].label, game_.areaCenter(area), kCenter);
}

// Skipped when embedded, so a lookup of one of these tags, such as that of the clock in update(),
// must expect null.
void BankerLayer::addButtons() {
    const Selector pressed{this, &BankerLayer::kxCallback};
    add<Label>({.at = relative(game_.queueButtonX, 520), .tag = kClock}, "", 22);
    for (const auto& button : kTopButtons) {
        addButton(*this, {.at = {relativeX(button.x), height() - 38}, .tag = button.tag}, button.look,
                  pressed);
    }
    addButton(*this, {.at = relative(game_.queueButtonX, kSeatRowY), .tag = kQueue}, "wanren-get-up",
              pressed);
    if (!game_.rules.empty())
        addButton(*this, {.at = relative(70, kSeatRowY), .tag = kHelp}, "lobby-help", pressed);
}

void BankerLayer::addChipStrip() {
    // The strip holds the selection frames and the layer the chip pictures, so each position is
    // given twice. The strip is 40 high and centred at y = 60; its lower edge is at 40, and y = 20
    // inside it is 60 in the layer.
    auto& strip = add<KXTab>({.at = {width() / 2, 60}, .anchor = kCenter}, Size(width(), 40),
                             Selector(this, [this](int units) { room_.chipUnits = units; }));
    float x = width() / 2 - 171 - 18;
    for (const int gold : BankerChip::kDenominations) {
        // The item's value is in bet units: 100,000 gold would be 5. The division drops a
        // remainder, so a denomination has to be a multiple of kChipUnit.
        strip.addItem({"wanren-unselect.png", "wanren-select.png"}, {x, 20}, gold / kChipUnit);
        add<Sprite>({.at = {x, 60}}, BankerChip::pictureOf(gold));
        x += 114;
    }
    room_.chipUnits = 1;
    strip.setCur(room_.chipUnits);
}

void BankerLayer::addOwnCorner() {
    constexpr Color kInk{255, 255, 5};
    const Point corner = ownCorner();
    Utils::showAvatar(model().uid, model().sex, *this, kAvatar, kAvatarBox, ownAvatar(), 96,
                      "avatar-mask-96.png", "avatar-box-96.png");
    if (const int vip = model().getVipLevel(model().pay_total); vip > 0) {
        add<Sprite>({.at = corner + Point(105, 105), .scale = 0.8f}, fmt::format("vip{}.png", vip));
    }
    add<Label>({.at = corner + Point(150, 85), .anchor = kLeft, .tag = kName}, model().name, 24, kInk);
    add<Label>({.at = corner + Point(188, 35), .anchor = kLeft, .tag = kGold}, "", 24, kInk);
}

// Builds both looks of the entry, the plain button and the blinking one for a new packet;
// showRedPackets() shows one of them according to redFlag.
void BankerLayer::addRedPackets() {
    const Selector pressed{this, &BankerLayer::kxCallback};
    const float y = game_.redPackets.in(height());
    const auto place = [y](float x, Tag tag) {
        return Place{.at = {relativeX(x), y}, .anchor = kLeft, .tag = tag, .scale = 0.7f};
    };
    addButton(*this, place(1160, kRedPackets), "lobby-red", pressed, {142, 149});
    addButton(*this, place(1190, kNewPacket), "lobby-red01.png", pressed, {142, 149});
    add<Sprite>({.at = {relativeX(1190), y}, .anchor = kLeft, .tag = kNewPacketSign}, "lobby-red01.png")
        .run(act::forever(Utils::makeAnimateCache("lobby-red%02d.png", {1, 2}, 0.6f)));
}

void BankerLayer::showRedPackets() const {
    // The three nodes are created together or, when the configuration switches them off, not at
    // all, so testing one is enough.
    if (!child(kRedPackets)) return;
    child(kRedPackets)->setVisible(!model().redFlag);
    child(kNewPacketSign)->setVisible(model().redFlag);
    child(kNewPacket)->setVisible(model().redFlag);
}

// The round.

void BankerLayer::get_info(InfoFlag flag) const {
    if (flag == InfoFlag::Full) connection(game_.connection).reset_response_queue();
    game_.send(JPacket(BankerCmd::CLIENT_INFO_REQ).set("flag", flag));
}

// Leaves infoReady to the caller: the constructor and the link's onResync() set it to false, a
// full state sets it to true.
void BankerLayer::myInit() {
    room_.clearRound();
    room_.state = room_.after = room_.timestamp = room_.banker_win_status = 0;
    room_.last_wins = {};
    clearTable();
}

void BankerLayer::clearTable() {
    stopActions();  // the timeline of a result that is no longer the current one
    miscLayer_->clear();
    cardLayer_->hideAllCard();
    chipLayer_->hideChip();
}

// Own bets are passed on in gold, totals in units of 10,000 gold. With 3 bet units of one's own
// among 8 in the area, the numbers are 60,000 and 16.
void BankerLayer::showCounts() {
    for (int area = 0; area < game_.areaCount(); ++area) {
        miscLayer_->areas()[area]->setMyCount(goldOf(room_.my_counts[area]));
        miscLayer_->areas()[area]->setTotalCount(goldOf(room_.total_counts[area]) / 10'000);
        // Leaving 0 behind keeps the same chips from being laid again the next time the counts are
        // shown.
        chipLayer_->addBet(area, goldOf(std::exchange(room_.totalDiff[area], 0)));
    }
}

void BankerLayer::handler_server_start_succ_bc() {
    clearTable();
    miscLayer_->showArrow();
    miscLayer_->showTimer();
    cardLayer_->deal();
    miscLayer_->setBetEnable(true);
    commonTip_->hideHint();
    miscLayer_->updateLastWins();
}

void BankerLayer::handler_server_bet_succ_uc() {
    showCounts();
    for (int area = 0; area < game_.areaCount(); ++area) {
        // myDiff is used up here and not in showCounts(), so that redrawing the counts for a
        // refresh or a result throws no chips.
        chipLayer_->sendBet(area, goldOf(std::exchange(room_.myDiff[area], 0)));
    }
}

// A full state rebuilds the table with betting closed and opens it only if the round is in its
// betting phase. A refresh touches the table only during betting, where it enables bets and
// updates the counts.
void BankerLayer::handler_server_info_succ_uc(InfoFlag flag) {
    const bool full = flag == InfoFlag::Full;
    if (full) {
        commonTip_->hideHint();
        clearTable();
        miscLayer_->setBetEnable(false);
        miscLayer_->updateLastWins();
        miscLayer_->showLastWin();
    }
    if (room_.isSettled() && full) showSettledRound();
    if (!room_.isBetting()) return;

    miscLayer_->setBetEnable(true);
    showCounts();
    if (!full) return;
    for (int hand = 0; hand < game_.handCount(); ++hand) cardLayer_->showCard(hand);
    miscLayer_->showArrow();
    miscLayer_->showTimer();
}

// For a player who comes in after the result: cards, types and flags through the static variants,
// without the chip sweep or the result window.
void BankerLayer::showSettledRound() {
    miscLayer_->showTimer();
    showCounts();
    for (int area = 0; area < game_.areaCount(); ++area)
        miscLayer_->areas()[area]->showFlagStatic(room_.wins[area] == 1, room_.type_ratios[area]);
    for (int hand = 0; hand < game_.handCount(); ++hand) {
        cardLayer_->showHoleCardStatic(hand, game_.cardsOf(hand));
        cardLayer_->showCardTipStatic(hand, game_.typeOf(hand));
    }
}

void BankerLayer::handler_server_end_succ_uc() {
    showCounts();
    miscLayer_->setBetEnable(false);
    miscLayer_->hideArrow();
    miscLayer_->startAni();
    runTimeline();
}

void BankerLayer::runTimeline() {
    // Each step is an action of its own on this layer, so its seconds count from the result and
    // not from the step before. The steps read the room when they fire, hence clearTable() must
    // stop them when another round begins.
    const auto at = [this](float seconds, std::function<void()> step) {
        run(act::delay(seconds), act::call(std::move(step)));
    };
    // A dice game has no hands, so this loop adds nothing to its timeline.
    for (int hand = 0; hand < game_.handCount(); ++hand) {
        at(game_.hands[hand].turnsAt, [this, hand] {
            cardLayer_->showHoleCard(hand, game_.cardsOf(hand));
            cardLayer_->showCardTip(hand, game_.typeOf(hand));
        });
    }
    for (int area = 0; area < game_.areaCount(); ++area) {
        at(game_.firstFlagAt + kFlagInterval * area, [this, area] {
            miscLayer_->areas()[area]->showFlag(room_.wins[area] == 1, room_.type_ratios[area]);
        });
    }
    at(game_.sweepAt, [this] { winBet(); });
    at(kResultWindowAt, [this] { Popup::open<BankerBalance>(game_); });
}

void BankerLayer::winBet() {
    if (room_.win == BankerRoomState::kPlayerWon) chipLayer_->sendWinBet(BankerChip::Winner::Player);
    if (room_.win == BankerRoomState::kPlayerLost) chipLayer_->sendWinBet(BankerChip::Winner::Banker);
}

// The bank.

void BankerLayer::handler_server_new_banker_bc(bool changed, int rounds) {
    // The same banker can be announced again with a new round count; the seat and the car are then
    // left alone.
    if (changed) {
        bankerLayer_->updateBankerInfo();
        bankerLayer_->carAction(*this);
    }
    bankerLayer_->updateBankerHintNum(rounds);
}

void BankerLayer::handler_server_update_banker_bc(int rounds) {
    bankerLayer_->updateBankerMoney();
    bankerLayer_->updateBankerHintNum(rounds);
}

void BankerLayer::handler_server_info_banker_uc(int rounds) {
    bankerLayer_->updateBankerInfo();
    bankerLayer_->updateBankerHintNum(rounds);
}

// Schedules and input.

void BankerLayer::update() {
    child<Label>(kGold)->setText(Utils::toNum(model().money));
    if (auto* clock = child<Label>(kClock)) {
        clock->setText(fmt::format("{:02}:{:02}", miscValue().hour.load(), miscValue().min.load()));
    }
    showRedPackets();
}

void BankerLayer::refresh() {
    // The request for the full state may have been lost, and without it no round is shown.
    get_info(room_.infoReady ? InfoFlag::Refresh : InfoFlag::Full);
}

void BankerLayer::showNextChatLine() {
    // The line is taken off the queue even when embedded, where it is not shown; otherwise old
    // lines would pile up and appear later on the full-size screen.
    const auto line = room_.chatQueue.dequeue();
    if (line && !embedded_) miscLayer_->showChat(line->name + ": " + line->text);
}

void BankerLayer::kxCallback(int tag) {
    switch (tag) {
    case kBack:
        if (model().isMyself(room_.bankerUid))
            return GameToast::showGameToast("大英雄您正在单挑群雄不能退出哦!");
        return routes().showLobby();
    case kChat: Popup::open<BankerChat>(game_); return;
    case kStore: model().payPos = game_.payPositions.store; return game_.openQuickBuy(QuickBuy::Tab::Gold);
    case kSettings: Setting::startSetting(); return;
    case kQueue:
        Popup::open<BankerList>(game_);
        return game_.send(JPacket(BankerCmd::CLIENT_SHOW_UP_LIST_REQ));
    case kHelp: Popup::open<BankerHelp>(game_); return;
    case kNewPacket:
        // The press itself counts as having seen the new packet, so the entry returns to its plain
        // look at once.
        model().redFlag = false;
        showRedPackets();
        [[fallthrough]];
    case kRedPackets: RedScene::startRedScene(model().locationCode); return;
    }
}

bool BankerLayer::closeOwnPopup() const {
    // The || stops at the first call that returns true, so one key press closes one window, tried
    // in this order.
    return Popup::dismiss(game_.tags.chat) || Popup::dismiss(game_.tags.queue) || QuickBuy::stopQuickBuy() ||
           Setting::stopSetting();
}

bool BankerLayer::onBackKey() {
    if (closeOwnPopup()) return true;
    // Inside the TV the key belongs to the card table, where a hand may be in play.
    if (embedded_) return miscLayer_->closeOffer() || Popup::dismiss(game_.tags.result);
    routes().showLobby();
    return true;
}

}  // namespace cardhall
