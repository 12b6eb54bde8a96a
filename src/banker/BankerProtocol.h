/// The messages of the three banker games' connections.
#pragma once

namespace cardhall {

enum class BankerCmd {
    CLIENT_BET_REQ = 1002,
    CLIENT_INFO_REQ = 1003,
    CLIENT_PLAYER_INFO_REQ = 1005,
    CLIENT_CHAT_REQ = 1006,
    CLIENT_UP_REQ = 1007,
    CLIENT_DOWN_REQ = 1008,
    CLIENT_SHOW_UP_LIST_REQ = 1009,

    SERVER_LOGIN_ERR_UC = 4002,
    SERVER_START_SUCC_BC = 4003,
    SERVER_BET_SUCC_UC = 4004,
    SERVER_BET_ERR_UC = 4005,
    SERVER_INFO_SUCC_UC = 4006,
    SERVER_INFO_ERR_UC = 4007,
    SERVER_END_SUCC_UC = 4008,
    SERVER_PLAYER_INFO_SUCC_UC = 4010,
    SERVER_CHAT_SUCC_BC = 4011,
    SERVER_SHOW_UP_LIST_SUCC_UC = 4016,
    SERVER_NEW_BANKER_BC = 4017,
    SERVER_UPDATE_BANKER_BC = 4018,
    SERVER_INFO_BANKER_UC = 4019,
};

/// The "flag" of a request for the state, and of its answer.
enum class InfoFlag { Refresh = 0, Full = 1 };

}  // namespace cardhall
