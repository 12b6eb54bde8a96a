// The player's own bets: what each button checks, sends and switches off.

#include "room/Room.h"
#include "room/layers/RoomAction.h"
#include "room/layers/RoomCompare.h"
#include "room/layers/RoomFooter.h"
#include "room/layers/RoomPlayer.h"
#include "room/layers/RoomRaise.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

using namespace bets;

/// Tells the player when it does not.
bool goldSuffices(int amount) {
    if (rules::canAfford(model().ownSeat(), amount)) return true;
    GameToast::showGameToast("您的金币不足，不能进行比牌或者跟注");
    return false;
}

}  // namespace

void Room::initRaise() {
    // A venue without levels of its own keeps the ones the model already has.
    model().raiseChips = rules::raiseLevels(model().venueIndex).value_or(model().raiseChips);
}

void Room::applyRule(Controls (*rule)(const TableState&, Controls)) {
    // The rule gets the buttons and the tips as they are now, because it leaves them alone in some
    // cases. The other two fields start from their defaults, so a rule must set both itself.
    const Controls controls =
        rule(model(), {.enabled = actionBar_->enabled(), .tipsShown = footer_->isTipVisible()});
    actionBar_->setEnabled(controls.enabled);
    actionBar_->setBetVisible(controls.betsShown);
    actionBar_->setPropEnable(controls.propEnabled);
    footer_->setTipVisible(controls.tipsShown);
}

/// The tips take the buttons' place.
void Room::hideActions() {
    actionBar_->setActionVisible(false);
    footer_->setTipVisible(true);
}

void Room::stopAllTimer() {
    for (RoomPlayer* view : players_) view->stopTimer();
}

/// Closes the raise and the compare chooser.
void Room::timeoutCallback() {
    chooserLayer_->removeAllChildren();
}

void Room::endOwnTurn(BetButtons spent) {
    const BetButtons see = model().ownSeat().see == 1 ? kNone : kSee;
    // Switches off what was spent and sets See anew from the player's state, while Fold stays as
    // it was. After a call by a player who has not looked, 31 (all but All-in) becomes 24, which
    // is See and Fold.
    actionBar_->setEnabled((actionBar_->enabled() & ~(spent | kSee)) | see);
    stopAllTimer();
}

void Room::execCall() {
    if (!goldSuffices(model().cur_bet)) return;
    table::sendCall();
    // Off as soon as the call is sent, so that a second press cannot send another in the same
    // turn.
    endOwnTurn(kCall | kRaise | kCompare | kAllIn);
}

void Room::execRaise() {
    // The gold is not checked yet, as the price is known only when raiseCallBack() gets the chosen
    // level.
    Popup::openOn<RoomRaise>(*chooserLayer_, model().raiseChips, model().cur_bet,
                             Selector(this, &Room::raiseCallBack));
}

void Room::raiseCallBack(int level) {
    if (!goldSuffices(level)) return;
    table::sendRaise(level);
    endOwnTurn(kCall | kRaise | kCompare);
}

void Room::execCompare() {
    const std::vector<int> positions = rules::comparablePositions(model());
    if (positions.empty()) return GameToast::showGameToast("有人使用禁比卡了，当前没有能比牌对象");
    // With one possible opponent there is nothing to choose, so the compare goes ahead directly.
    if (positions.size() == 1) return compareCallBack(positions.front());
    auto& chooser = chooserLayer_->replace<RoomCompare>({.tag = RoomCompare::kTag},
                                                        Selector(this, &Room::compareCallBack));
    for (int position : positions) chooser.showCompare(position);
}

void Room::compareCallBack(int position) {
    if (!goldSuffices(model().cur_bet)) return;
    // The chooser works with screen positions, but the server expects a seat.
    table::sendCompare(getSeatidByPos(position));
    actionBar_->disable(kAll);
    stopAllTimer();
}

void Room::execSee() {
    table::sendSee();
    actionBar_->disable(kAll & ~kFold);
    // A player may look while another is to bet, and that other player's timer must then go on.
    if (isMyPlayer(model().cur_seat)) stopAllTimer();
}

void Room::execFold() {
    table::sendFold();
    // Folding out of turn likewise leaves the running timer alone.
    if (isMyPlayer(model().cur_seat)) stopAllTimer();
    hideActions();
}

void Room::execAllin() {
    actionBar_->disable(kAll);
    // Someone is all-in already, so the button answers with a compare and no stake is worked out.
    if (model().allin > 0) {
        actionBar_->resetCallon();
        return table::sendAllInCompare(rules::allInOpponent(model()));
    }
    const int stake = rules::allInStake(model());
    // The chips fly at once, without waiting for the server. A stake of 30000 at a top level of
    // 1000 is shown as 30 chips.
    throwChips(model().seatid, rules::topChips(model(), stake), 0);
    table::sendAllIn(stake);
}

}  // namespace cardhall
