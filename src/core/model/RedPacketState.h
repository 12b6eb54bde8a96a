/// The red packets of the place where the player is, and the one whose details are open.
#pragma once

#include <string>
#include <vector>

namespace cardhall {

/// One grab of a red packet.
struct ReceiveMessage {
    std::string name;
    int sex = 0;
    int uid = 0;
    int value = 0;
    int time = 0;
};

/// One red packet.
struct RedSendList {
    /// The values of `status`; any other means closed.
    static constexpr int kOpen = 0, kGrabbed = 1;

    int uid = 0;  ///< the sender
    std::string name;
    int total_value = 0;
    std::string message;
    int redpacket_id = 0;
    int pos = 0;  ///< the location code of its scope
    int sex = 0;
    int status = kOpen;
    int nums = 0;  ///< shares
    std::vector<ReceiveMessage> receivers;
};

/// Location codes: where a player is, and how far a red packet reaches.
namespace location {
inline constexpr int kNone = -1;
inline constexpr int kLobby = 0;  ///< as a scope, the whole server
inline constexpr int kCardRoom = 1, kCardTable = 7;
inline constexpr int kOtherRoom = 8, kOtherTable = 14;  ///< a pair that no screen reports
inline constexpr int kWanren = 16, kLonghu = 17, kYuxiaxie = 18;
}  // namespace location

struct RedPacketState {
    int locationCode = location::kNone;
    int roomLocationCode = location::kNone;  ///< the code to return to after a table's packet
    /// The location to go back to once the player's own server-wide packet is answered.
    int locationAfterServerWide = location::kNone;
    std::vector<RedSendList> redSendList;
    bool redFlag = false;  ///< a new packet has arrived

    // The opened packet.
    std::vector<ReceiveMessage> redReceiveList;
    std::string redSenderName;
    int redSenderUid = 0, redSenderSex = 0;
    int redValue = 0;  ///< the player's own share
    int redNums = 0, redTotalValue = 0;
};

}  // namespace cardhall
