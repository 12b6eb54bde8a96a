/*
 * Runs the betting table around the cards: it turns taps on the areas into bet requests, counts
 * down, and shows the history, chat bubbles and dice. What it shows is read from the room's state
 * when a method is called, except for the countdown, which polls the state by itself between
 * showTimer() and hideTimer(). The history cells are made once, hidden, and later found again by
 * tag. A player without enough gold is offered a purchase in place of the bet.
 */
#include "banker/table/BankerMisc.h"

#include "banker/BankerProtocol.h"
#include "banker/table/DiceBowl.h"
#include "net/HttpAgent.h"
#include "ui/Ui.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/shapes/BubbleList.h"
#include "ui/shapes/DiamondPayment.h"

namespace cardhall {
namespace {

using VisibleRect::relative;

enum Tag { kClock = 14, kSeconds = 15, kHistory = 600 };

constexpr int kGoldPerDiamond = 10'000;
constexpr int kCallEverySeconds = 5;
constexpr int kDice = 3;
/// Built for every game, though only the ten-thousand-player room fills the fourth.
constexpr int kHistoryRows = 4;
constexpr std::string_view kSymbolNames[] = {"葫", "鸡", "铜", "虾", "鱼", "蟹"};

}  // namespace

// The seconds are placed by the clock's position, so clock_ must stay declared before seconds_.
BankerMisc::BankerMisc(const BankerGame& game)
    : game_(game),
      room_(game.state()),
      clock_(add<Sprite>({.at = relative(game.clockX, kSeatRowY), .tag = kClock, .scale = 1.2f},
                         "common-clock.png")),
      seconds_(add<CharMapLabel>({.at = clock_.position(), .anchor = kCenter, .tag = kSeconds, .scale = 0.6f},
                                 "", commonPicture("number01.png"), Size(30, 40), '0')),
      bowl_(add<DiceBowl>({.at = relative(1130, 570)})) {
    add<Sprite>({.at = relative(game.tip.x, game.tip.y), .z = -1}, game.tipPicture);
    for (int area = 0; area < game.areaCount(); ++area) {
        // Each area's callback carries its own index, which becomes the type_id of the bet.
        areas_.push_back(&add<BetArea>({.at = game.areaCenter(area)}, game, area,
                                       Callback<>(this, [this, area] { placeBet(area); })));
    }
    addHistory();
    hideTimer();
}

void BankerMisc::setBetEnable(bool on) {
    for (BetArea* area : areas_) area->setBetEnable(on);
}

void BankerMisc::showArrow() {
    for (BetArea* area : areas_) area->showArrow();
}

void BankerMisc::hideArrow() {
    for (BetArea* area : areas_) area->hideArrow();
}

void BankerMisc::clear() {
    for (BetArea* area : areas_) {
        area->hideCounts();
        area->hideArrow();
        area->hideFlag();
    }
}

void BankerMisc::placeBet(int area) {
    // The gold check comes before the banker check, so a banker short of gold gets the offer.
    if (model().money < game_.setting("min_money")) return offerGold();
    if (model().isMyself(room_.currentBanker.uid))
        return GameToast::showGameToast("您现在是庄家，不可以下注哟。");
    game_.send(JPacket(BankerCmd::CLIENT_BET_REQ).set("type_id", area).set("count", room_.chipUnits));
}

void BankerMisc::offerGold() {
    if (model().rmb >= 1) {
        QuickBuy::startQuickBuy(QuickBuy::Tab::Gold);
        return;
    }
    model().payPos = game_.payPositions.bet;
    // With a min_money of 50,000 the price is 5, and the text offers 5 * 10,000 = 50,000 gold.
    const int price = game_.setting("min_money") / kGoldPerDiamond;
    // Payment starts only on answer 1; any other answer does nothing here.
    const Selector addMoney{this, [price](int answer) {
                                if (answer == 1) payForDiamonds(price);
                            }};
    offer_ = &AlertDialog::startAlertDialog(AlertDialog::Mode::GoldShort, addMoney);
    offer_->setTitleContent1Content2(
        "金币不足",
        fmt::format("您金币或者钻石不足，是否花{}元购买{}金币继续游戏？", price, price * kGoldPerDiamond),
        fmt::format("如支付遇到问题，请拨打客服电话：{}。", gameConfig()["tel_number"].asString()));
}

bool BankerMisc::closeOffer() {
    if (!offer_) return false;
    offer_->close();
    return true;
}

void BankerMisc::showTimer() {
    clock_.setVisible(true);
    seconds_.setVisible(true);
    // Written at once, because the first update comes only 0.3 s later.
    seconds_.setText(fmt::format("{:02}", room_.after));
    // Dropping an earlier schedule first keeps a single timer when this is called twice in a row.
    unschedule(&BankerMisc::updateTimer);
    schedule(&BankerMisc::updateTimer, 0.3f);
}

void BankerMisc::hideTimer() {
    clock_.setVisible(false);
    seconds_.setVisible(false);
    unschedule(&BankerMisc::updateTimer);
}

// Polls faster than once a second so that a change in the state shows soon.
void BankerMisc::updateTimer() {
    std::string digits = fmt::format("{:02}", room_.after);
    // Also keeps the call to one per value: when 11 turns to 10 it sounds, and the next polls at
    // 10 stop here. The value showTimer() wrote itself is silent for the same reason.
    if (digits == seconds_.text()) return;
    seconds_.setText(std::move(digits));
    if (room_.isBetting() && room_.after % kCallEverySeconds == 0)
        Sound::playGameEffect(Effect::SayPlaceBets, 2);
}

// Three rows, one for each die, or one row for each betting area.
int BankerMisc::historyRows() const {
    return game_.hasDice() ? kDice : game_.areaCount();
}

void BankerMisc::addHistory() {
    const Point origin = inFooter(46.5, 5) + Point(812, 0);
    for (int row = 0; row < kHistoryRows; ++row) {
        // The first row is the top one of those the game fills.
        const float y = origin.y + 20 + 40 * (historyRows() - 1 - row);
        for (int column = 0; column < BankerRoomState::kHistoryLength; ++column) {
            const auto cell = [&](float x) {
                // Row 2, column 3 gets tag 623. The ten tags of a row leave space for ten columns;
                // more would run into the next row's tags.
                return Place{.at = {origin.x + x, y}, .tag = kHistory + 10 * row + column, .visible = false};
            };
            if (game_.hasDice()) {
                add<Label>(cell(30 + 39 * column), "", 18);
            } else {
                add<Sprite>(cell(98 + 32 * column), "wanren-win-flag.png");
            }
        }
    }
}

// Touches just the rows the game fills, which must all be present in last_wins.
void BankerMisc::updateLastWins() {
    for (int row = 0; row < historyRows(); ++row) {
        for (int column = 0; column < BankerRoomState::kHistoryLength; ++column) {
            showHistoryCell(*child(kHistory + 10 * row + column), room_.last_wins[row][column]);
        }
    }
}

// The casts below rely on addHistory() having made labels for a game with dice and sprites for the
// others.
void BankerMisc::showHistoryCell(Node& cell, int value) {
    // A value that means nothing here leaves the cell as the last round left it.
    if (game_.hasDice()) {
        if (value == 0 || value == -1) cell.setVisible(false);
        // The names are indexed from 1: a 4 shows 虾. Zero and -1 hide the cell above, and 7 leaves
        // it alone.
        if (value < 1 || value > std::ssize(kSymbolNames)) return;
        static_cast<Label&>(cell).setText(std::string(kSymbolNames[value - 1]));
        cell.setVisible(true);
    } else {
        if (value == 0) cell.setVisible(false);
        if (value != 1 && value != -1) return;
        // 1 and -1 each have a picture of their own; 0 has already hidden the cell.
        static_cast<Sprite&>(cell).setPicture(value == 1 ? "wanren-win-flag.png" : "wanren-hostroy.png");
        cell.setVisible(true);
    }
}

void BankerMisc::showChat(std::string text) {
    constexpr float kMaxWidth = 420;
    auto label = std::make_unique<Label>(std::move(text), 24, kChatPink);
    // Must come before the bubble is made, since wrapping changes the label's size and the bubble
    // takes its size from the label. A short text keeps its natural width, with 10 to spare on
    // each side.
    if (label->width() > kMaxWidth) label->setBox(leftBox(kMaxWidth));
    auto& bubble =
        add<NineSlice>({.at = {VisibleRect::relativeX(70) + 31, height() - 70}, .anchor = kTopLeft},
                       "common-chatbg-left.png", Size(label->width() + 20, label->height() + 20));
    bubble.adopt({.at = bubble.center()}, std::move(label));
    bubble.run(act::delay(3), act::remove());
}

void BankerMisc::startAni() {
    if (game_.hasDice()) bowl_.startAni(room_.player_holes.front());
}

void BankerMisc::showLastWin() {
    const auto& history = room_.last_wins;
    // Column 0 of the three rows holds the latest round, one die in each row.
    if (game_.hasDice()) bowl_.showLastWin({history[0][0], history[1][0], history[2][0]});
}

}  // namespace cardhall
