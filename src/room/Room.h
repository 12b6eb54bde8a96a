/// The three-card table. It keeps no rules of the game: it shows what the table server says and sends what
/// the player presses.
///
/// Room.cpp builds the scene and keeps the connection, RoomSeating.cpp follows who sits where, RoomHand.cpp
/// follows a hand, RoomBetting.cpp makes the player's bets, and RoomExtras.cpp has props, chat and rewards.
#pragma once

#include <array>

#include "core/Sound.h"
#include "room/BettingRules.h"
#include "room/SeatLayout.h"
#include "room/TableProtocol.h"
#include "ui/Style.h"

namespace cardhall {

class CommonTip;
class RoomAction;
class RoomCard;
class RoomChip;
class RoomFooter;
class RoomInfo;
class RoomPlayer;
class RoomTip;

/// Open it with `director().show<Room>()` once the table server has accepted the login.
class Room : public Layer {
public:
    Room();

    static int getPosBySeatid(int seat) { return positionOf(seat, model().seatid); }
    static int getSeatidByPos(int position) { return seatAt(position, model().seatid); }
    static bool isMyPlayer(int seat) { return seat == model().seatid; }

protected:
    bool onBackKey() override;

private:
    /// The chips pass over the cards on their way to the winner, but a compare passes over the chips.
    enum ChipZ { kUnderCards = 30, kOverCards = 45 };

    static constexpr int kTurnSeconds = 20;

    /// One line of the settlement, as it was when the hand ended.
    struct Result {
        PlayerModel player;
        int win, amount, cardType;
        HoleCards holes;
    };

    // The scene and its connection. handler_cmd() has checked the seats that a message names.
    void addTable();
    void initRoom();
    void updateGame();
    void take(TcpResponse& response);
    void handler_cmd(JsonView message);
    void startWaitTableInfo();
    void stopWaitTableInfo();
    void updateTableinfo();
    void doUpdateTableInfo();
    void actionCallBack(int id);
    void switchTable();
    void leave();

    // Who sits where.
    void handler_server_table_info_uc(JsonView message);
    void handler_server_login_succ_bc(JsonView message);
    void handler_server_logout_succ_bc(JsonView message);
    void handler_server_ready_succ_bc(JsonView message);
    void handler_server_player_info_bc(JsonView message);
    void restoreSeat(PlayerModel& player, JsonView entry);
    void restoreHand(const PlayerModel& player, JsonView entry);
    void vacate(int seat);
    RoomPlayer& viewOf(int seat) const { return *players_[getPosBySeatid(seat)]; }
    static PlayerModel& recordOf(JsonView message, std::string_view key = "seatid");
    /// Copies into the model the own values that `record`, the part of a message that the own seat has been
    /// read from, carries: as new as that message. What it does not carry stays as the latest writer left it.
    static void syncPlayerInfo(const PlayerModel& seat, JsonView record);

    // A hand.
    void handler_server_game_preready_bc(JsonView message);
    void handler_server_game_start_bc(JsonView message);
    void handler_server_next_bet_bc(JsonView message);
    void handler_server_bet_succ_bc(JsonView message);
    void handler_server_bet_succ_uc(JsonView message);
    void handler_server_game_end_bc(JsonView message);
    void resetRoom();
    void takeNumbers(JsonView message);
    void showNumbers();
    void ante(PlayerModel& player);
    void takeStake(PlayerModel& actor, JsonView message);
    void throwChips(int seat, ChipStack stack, float delay);
    void showLook(PlayerModel& actor);
    void showFold(PlayerModel& actor);
    void showAllIn(const PlayerModel& actor, int ratio);
    void showCompare(PlayerModel& actor, JsonView message);
    void showOwnCards(JsonView message);
    void takeResults(JsonView message);
    void showWinCard();
    void showBalance();
    void changeCoinLayer(ChipZ z);

    // The player's bets.
    void initRaise();
    void applyRule(Controls (*rule)(const TableState&, Controls));
    void hideActions();
    void stopAllTimer();
    void timeoutCallback();
    void execCall();
    void execRaise();
    void raiseCallBack(int level);
    void execCompare();
    void compareCallBack(int position);
    void execSee();
    void execFold();
    void execAllin();
    void endOwnTurn(BetButtons spent);

    // Props, chat and rewards.
    void handler_server_prop_succ_bc(JsonView message);
    void handler_server_prop_succ_uc(JsonView message);
    void handler_server_prop_err_uc(JsonView message);
    void handler_server_chat_bc(JsonView message);
    void handler_server_face_bc(JsonView message);
    void handler_server_interface_bc(JsonView message);
    void handler_server_send_gift_succ_bc(JsonView message);
    void showKick(JsonView message);
    void carAction(int position, int seat);
    void startCoin();
    void execPlayN();
    void execFastBuy();

    std::array<RoomPlayer*, kSeatCount> players_{};  ///< by screen position
    RoomChip* chips_;
    RoomInfo* info_;
    RoomFooter* footer_;
    RoomCard* cards_;
    RoomTip* tips_;
    RoomAction* actionBar_;
    CommonTip* effects_;
    Layer* seatLayer_;
    Layer* chooserLayer_;

    Weak<Node> playNRequest_;
    bool compareHintShown_ = false;
    bool roundLimitHintShown_ = false;

    // The end of the last hand, for its delayed steps.
    int winSeat_ = 0;
    HoleCards winCards_{};
    std::vector<Result> results_;
};

}  // namespace cardhall
