/// The pop-ups that greet the player: login bonus, announcements, bankruptcy relief, double recharge.

#include "lobby/Lobby.h"
#include "minigames/activities/ActivityDouble.h"
#include "minigames/activities/Bonus.h"
#include "minigames/activities/Broke.h"
#include "ui/dialogs/Notice.h"

namespace cardhall {

void Lobby::startEntryChain() {
    scheduleOnce(&Lobby::showBonusOrNotice, 0);
    if (!model().doubleActivityShown && gameConfig()["pay_event_isopen"].asInt() == 1) {
        schedule(&Lobby::updateOpenDoubleActivity, 0.3f);
    }
}

void Lobby::showBonusOrNotice() {
    GameModel& me = model();
    const bool bonusTaken = me.is_get == 1;
    // `is_get` decides which flag counts: `noticeShown` once the bonus is taken, `bonusShown`
    // before. If that pop-up was already shown, the chain goes straight to the bankruptcy check.
    if (bonusTaken ? me.noticeShown : me.bonusShown) return noticeCallback();
    if (!bonusTaken) {
        me.bonusShown = true;
        Bonus::startBonus().setSelector({this, &Lobby::bonusCallback});
    } else if (!me.isDefaultChannel()) {
        showNotice();
    }
}

void Lobby::bonusCallback(int collected) {
    model().noticeShown = true;
    if (collected == Bonus::kCollected) effects_.startCoin(4);
    // On the default channel the announcement follows a collected bonus but not a declined one;
    // other channels get it either way.
    if (collected == Bonus::kCollected || !model().isDefaultChannel()) showNotice();
}

void Lobby::showNotice() {
    Notice::startNotice().setSelector({this, &Lobby::noticeCallback});
    model().noticeShown = true;
}

void Lobby::noticeCallback() {
    if (model().money <= gameConfig()["broke_money"].asInt() && model().rmb == 0) Broke::startBroke();
}

void Lobby::updateOpenDoubleActivity() {
    if (!model().noticeDone) return;
    ActivityDouble::startActivityDouble();
    model().doubleActivityShown = true;
    // Stops the poll, while the flag set above keeps `startEntryChain()` from starting it again.
    unschedule(&Lobby::updateOpenDoubleActivity);
}

void Lobby::baozigetCallback(int amount) {
    effects_.showMoneyLight(amount);
    effects_.startCoin(4);
}

}  // namespace cardhall
