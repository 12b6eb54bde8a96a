/// The link to the hand-type lottery's server. It keeps the model current, and the panel if one is shown.
#pragma once

#include "engine/base/Singleton.h"
#include "net/ServerLink.h"

namespace cardhall {

enum class CaipiaoCmd {
    CLIENT_BET_REQ = 1002,
    CLIENT_INFO_REQ = 1003,
    SERVER_LOGIN_SUCC_UC = 4001,
    SERVER_LOGIN_ERR_UC = 4002,
    SERVER_START_SUCC_BC = 4003,
    SERVER_BET_SUCC_UC = 4004,
    SERVER_BET_ERR_UC = 4005,
    SERVER_INFO_SUCC_UC = 4006,
    SERVER_INFO_ERR_UC = 4007,
    SERVER_END_SUCC_UC = 4008,
};

class CaipiaoTimer : public Singleton<CaipiaoTimer>, public ServerLink {
public:
    CaipiaoTimer();

    void handler_cmd(JsonView message) override;

private:
    static void handler_server_start_succ_bc(JsonView message);
    static void handler_server_bet_succ_uc(JsonView message);
    static void handler_server_bet_err_uc(JsonView message);
    static void handler_server_info_succ_uc(JsonView message);
    static void handler_server_end_succ_uc(JsonView message);
};

}  // namespace cardhall
