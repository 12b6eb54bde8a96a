/*
 * Empties the red-packet list and stores the new code before asking for that place's packets, so
 * that old entries are gone before the request leaves.
 */
#include "social/Location.h"

#include "core/GameModel.h"
#include "net/ComTcpClient.h"

namespace cardhall {

void reportLocation(int code) {
    constexpr int CLIENT_GET_RED_PACKETS_INFO_REQ = 1007;
    model().redSendList.clear();
    model().locationCode = code;
    connection(Connection::RedPacket)
        .send(JPacket(CLIENT_GET_RED_PACKETS_INFO_REQ).set("pos", code).set("tid", model().tid));
}

}  // namespace cardhall
