/// The messages of the card table's connection, and the requests that the client sends on it.
#pragma once

#include <string_view>
#include <vector>

#include "net/ComTcpClient.h"

namespace cardhall {

/// UC goes to one client, BC to the whole table.
enum class TableCmd {
    CLIENT_LOGIN_REQ = 1001,
    CLIENT_LOGOUT_REQ = 1002,
    CLIENT_READY_REQ = 1003,
    CLIENT_BET_REQ = 1004,
    CLIENT_CHAT_REQ = 1005,
    CLIENT_FACE_REQ = 1006,
    CLIENT_INTERFACE_REQ = 1007,
    CLIENT_SWITCH_TABLE_REQ = 1008,
    CLIENT_TABLE_INFO_REQ = 1009,
    CLIENT_PLAYER_INFO_REQ = 1010,
    CLIENT_PROP_REQ = 1011,
    CLIENT_SEND_GIFT_REQ = 1012,

    SERVER_LOGIN_SUCC_UC = 4000,
    SERVER_LOGIN_SUCC_BC = 4001,
    SERVER_LOGIN_ERR_UC = 4002,
    SERVER_REBIND_UC = 4003,
    SERVER_LOGOUT_SUCC_BC = 4004,
    SERVER_LOGOUT_ERR_UC = 4005,
    SERVER_TABLE_INFO_UC = 4006,
    SERVER_READY_SUCC_BC = 4007,
    SERVER_READY_ERR_UC = 4008,
    SERVER_GAME_START_BC = 4009,
    SERVER_NEXT_BET_BC = 4010,
    SERVER_BET_SUCC_BC = 4011,
    SERVER_BET_SUCC_UC = 4012,
    SERVER_BET_ERR_UC = 4013,
    SERVER_GAME_END_BC = 4014,
    SERVER_GAME_PREREADY_BC = 4015,
    SERVER_CHAT_BC = 4016,
    SERVER_FACE_BC = 4017,
    SERVER_INTERFACE_BC = 4018,
    SERVER_PLAYER_INFO_BC = 4020,
    SERVER_PROP_SUCC_BC = 4021,
    SERVER_PROP_SUCC_UC = 4022,
    SERVER_PROP_ERR_UC = 4023,
    SERVER_SEND_GIFT_SUCC_BC = 4024,
    SERVER_SEND_GIFT_ERR_UC = 4025,
};

/// The "action" of a bet and of its answers.
enum class BetAction {
    ACTION_CALL = 2001,
    ACTION_RAISE = 2002,
    ACTION_COMPARE = 2003,
    ACTION_SEE = 2004,
    ACTION_FOLD = 2005,
    ACTION_ALLIN = 2006,
    ACTION_ALLIN_COMPARE = 2007,  ///< the answer to an all-in
};

/// The "action" of a prop request and of its answers.
enum class PropAction {
    PROP_HUANPAI = 5001,
    PROP_JINBI = 5002,
    PROP_FANBEI4 = 5003,
    PROP_FANBEI8 = 5004,
    PROP_TIREN = 5005,
};

/// The "type" of the own seat's SERVER_LOGOUT_SUCC_BC; any other is a plain leave.
enum class LogoutType { Idle = 2, EnterAgain = 3 };

/// The values of the model's `state`.
inline constexpr int kTableWaiting = 0, kTablePlaying = 1;

template <class Action>
Action actionOf(JsonView message) {
    return static_cast<Action>(message["action"].asInt());
}

inline ComTcpClient& tableConnection() {
    return connection(Connection::Table);
}

/// Whether the message takes the player at `seat` away from the table.
bool removes(JsonView message, int seat);

/// What a resync must not drop of the messages that came while the player was away, since no snapshot would
/// follow it: the player's own removal from the table, when they end in one, and the snapshot before it that
/// seated the player where that happened, if there is one.
std::vector<TcpResponse> keptByResync(std::vector<TcpResponse> queued, int ownSeat);

/// Each goes out at once, and none waits for an answer. Seats are the server's numbers.
namespace table {

void sendLogin();
void sendLogout();
void sendReady();
void sendSwitchTable();
void sendTableInfoRequest();
void sendPlayerInfoRequest();

void sendCall();
void sendRaise(int level);
void sendCompare(int targetSeat);
void sendSee();
void sendFold();
/// The wire carries half of what is staked.
void sendAllIn(int stake);
void sendAllInCompare(int targetSeat);

/// A phrase of the game configuration's "chat_msg", counted from 1.
void sendPhrase(int chatId);
void sendChat(std::string_view text);
/// 1 to 20.
void sendFace(int faceId);
/// 10 to 15.
void sendInterFace(int targetSeat, int faceId);
/// 1 to 6.
void sendGift(int targetSeat, int gift);

/// Gives away the own card at index 0 to 2.
void sendHuanpai(int index, int card);
/// The compare-ban, the 4x or the 8x card.
void sendProp(PropAction action);
void sendTiren(int targetSeat);

}  // namespace table
}  // namespace cardhall
