/// The link to the red-packet server, which keeps the model's packets and answers the red-packet pop-ups.
#pragma once

#include "engine/base/Singleton.h"
#include "net/ServerLink.h"

namespace cardhall {

enum class RedCmd {
    CLIENT_SEND_RED_PACKET_REQ = 1005,
    CLIENT_GET_RED_PACKET_REQ = 1006,
    CLIENT_GET_RED_PACKETS_INFO_REQ = 1007,

    SERVER_SEND_RED_PACKET_SUCC_BC = 4006,
    SERVER_SEND_RED_PACKET_ERR_UC = 4007,
    SERVER_GET_RED_PACKET_SUCC_BC = 4008,
    SERVER_GET_RED_PACKET_ERR_UC = 4009,
    SERVER_GET_RED_PACKETS_INFO_SUCC_UC = 4010,
    SERVER_GET_RED_PACKETS_INFO_ERR_UC = 4011,
};

class RedTimer : public Singleton<RedTimer>, public ServerLink {
public:
    RedTimer() : ServerLink({.connection = Connection::RedPacket}) {}

    /// Makes the code the player's location, and asks for the packets of that place.
    static void reportLocation(int code);

    void handler_cmd(JsonView message) override;

private:
    static void handler_server_send_red_packet_succ_bc(JsonView message);
    static void handler_server_send_red_packet_err_uc(JsonView message);
    static void handler_server_get_red_packet_succ_bc(JsonView message);
    static void handler_get_red_packet_err_uc(JsonView message);
    static void handler_get_red_packets_info_succ_uc(JsonView message);
    static void updateList();
};

}  // namespace cardhall
