/// The link to the broadcast server, which carries the world's lines and the results of payments.
#pragma once

#include "engine/base/Singleton.h"
#include "net/ServerLink.h"

namespace cardhall {

enum class LabaCmd {
    CLIENT_BUZZ_REQ = 1002,
    SERVER_BUZZ_SUCC_BC = 4003,
    SERVER_BUZZ_ERR_UC = 4004,
    SERVER_RECHARGE_SUCC_UC = 4005,
};

class LabaTimer : public Singleton<LabaTimer>, public ServerLink {
public:
    LabaTimer() : ServerLink({.connection = Connection::Broadcast, .keepsClock = true}) {}

    /// Filters the player's line, sends it, and shows it at once; the server's echo only settles the fee.
    void broadcast(std::string text);

    void handler_cmd(JsonView message) override;

private:
    static void handler_server_buzz_succ_bc(JsonView message);
    static void handler_server_recharge_succ_uc(JsonView message);
};

/// Whether the player has the gold that speaking requires; if not, says so.
bool mayBroadcast();

}  // namespace cardhall
