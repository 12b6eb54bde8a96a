/*
 * Sorts the lottery server's messages by command and stores what they carry in `model().caipiao`.
 * Two helpers read the groups of fields that several messages share, the phase and the bets. The
 * handlers write the model before they call the panel, because the panel draws from the model and
 * is handed no data. With no panel live the model is still kept current, so one opened later finds
 * the round as it stands.
 */
#include "minigames/caipiao/CaipiaoTimer.h"

#include "engine/base/Log.h"
#include "minigames/caipiao/Caipiao.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

constexpr std::int64_t kGoldPerBet = 20'000;
constexpr int kOverTheLimit = 1;
constexpr int kFullState = 1;

void takePhase(JsonView message) {
    CaipiaoState& round = model().caipiao;
    round.state = message["state"].asInt();
    round.after = message["after"].asInt();
    round.timestamp = message["timestamp"].asInt();
}

void takeBets(JsonView message) {
    CaipiaoState& round = model().caipiao;
    round.total_count = message["total_count"].asInt();
    round.total_bet = message["total_bet"].asInt();
    round.my_count = message["my_count"].asInt();
    round.my_bet = message["my_bet"].asInt();
}

// A loss is counted from the player's bets: 3 bets cost 3 * 20000 = 60000 gold. The constant is 64
// bits wide, so the product is too.
std::string resultMessage(const CaipiaoState& round) {
    if (round.hasWon()) return fmt::format("恭喜您的彩票中奖了, 获得{}金币。", round.winnings());
    return fmt::format("很遗憾，您的彩票没有中奖了, 亏了{}金币。", round.my_count * kGoldPerBet);
}

}  // namespace

// The base gets addresses inside the model, so `after` and the resync flag must stay in place for
// as long as the link uses them. The reset at the start of a round assigns into the same object
// and keeps them valid.
CaipiaoTimer::CaipiaoTimer()
    : ServerLink({.connection = Connection::Caipiao,
                  .countdown = &model().caipiao.after,
                  .resync = &model().caipiaoResync}) {}

void CaipiaoTimer::handler_cmd(JsonView message) {
    switch (commandOf<CaipiaoCmd>(message)) {
    case CaipiaoCmd::SERVER_LOGIN_SUCC_UC: return logInfo("CaipiaoTimer logged in");
    case CaipiaoCmd::SERVER_LOGIN_ERR_UC: return logInfo("CaipiaoTimer login refused");
    case CaipiaoCmd::SERVER_START_SUCC_BC: return handler_server_start_succ_bc(message);
    case CaipiaoCmd::SERVER_BET_SUCC_UC: return handler_server_bet_succ_uc(message);
    case CaipiaoCmd::SERVER_BET_ERR_UC: return handler_server_bet_err_uc(message);
    case CaipiaoCmd::SERVER_INFO_SUCC_UC: return handler_server_info_succ_uc(message);
    case CaipiaoCmd::SERVER_INFO_ERR_UC: return logInfo("CaipiaoTimer state refused");
    case CaipiaoCmd::SERVER_END_SUCC_UC: return handler_server_end_succ_uc(message);
    default: return;
    }
}

void CaipiaoTimer::handler_server_start_succ_bc(JsonView message) {
    CaipiaoState& round = model().caipiao;
    // The old values on the right are read before the assignment, so these three outlive the
    // round. The fields not named fall back to their defaults, among them the player's bets.
    round = {.multiple = round.multiple, .win_count = round.win_count, .inTV = round.inTV};
    takePhase(message);
    if (Caipiao* panel = Caipiao::getCaipiao()) panel->handler_server_start_succ_bc();
}

void CaipiaoTimer::handler_server_bet_succ_uc(JsonView message) {
    model().caipiao.state = message["state"].asInt();
    model().caipiao.my_type = message["my_type"].asInt();
    takeBets(message);
    if (Caipiao* panel = Caipiao::getCaipiao()) panel->handler_server_bet_succ_uc();
    model().moneyChanged = true;
}

void CaipiaoTimer::handler_server_bet_err_uc(JsonView message) {
    const bool overTheLimit = message["err_code"].asInt() == kOverTheLimit;
    GameToast::showGameToast(overTheLimit ? "押注已经超过最大上限。" : "金币不足，请充值。");
}

void CaipiaoTimer::handler_server_info_succ_uc(JsonView message) {
    CaipiaoState& round = model().caipiao;
    round.state = message["state"].asInt();
    // Without the full flag the countdown and the player's type keep the values they had.
    if (message["flag"].asInt() == kFullState) {
        takePhase(message);
        round.my_type = message["my_type"].asInt();
    }
    if (round.state == CaipiaoState::kOpen) takeBets(message);
    if (Caipiao* panel = Caipiao::getCaipiao()) panel->handler_server_info_succ_uc();
}

void CaipiaoTimer::handler_server_end_succ_uc(JsonView message) {
    CaipiaoState& round = model().caipiao;
    takePhase(message);
    takeBets(message);
    round.win_count = message["win_count"].asInt();
    round.win_bet = message["win_bet"].asInt();
    round.win_type = message["win_type"].asInt();
    // `takeBets` has just set `my_count`. A player without a bet gets no message, but the hole
    // cards below are stored either way.
    if (round.my_count != 0) {
        model().moneyChanged = true;
        round.win = message["win"].asInt();
        GameToast::showGameToast(resultMessage(round));
    }
    for (std::size_t i = 0; i < round.holes.size(); ++i) round.holes[i] = message["holes"][i].asInt();
    if (Caipiao* panel = Caipiao::getCaipiao()) panel->handler_server_end_succ_uc();
}

}  // namespace cardhall
