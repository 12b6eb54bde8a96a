// Every sheet that the game loads, so that each exists whether or not a table feeds it.

#include "art/Table.h"

namespace art {
namespace {

// Each entry pairs a sheet's path with an empty list, so it brings in a name and no pictures. The
// array is private to this file and no code here reads it, so its effect comes from constructing
// its elements at program start. The order against tables in other files is not fixed, so an entry
// must not count on running first or last.
const Table kSheets[] = {
    {"Anima/anima.plist", {}},
    {"Business/business.plist", {}},
    {"ChatFace/chatFace.plist", {}},
    {"Chest/chest.plist", {}},
    {"Common/Buzz/common-buzz.plist", {}},
    {"Common/Caipiao/common-caipiao.plist", {}},
    {"Common/Common/common.plist", {}},
    {"Common/Common/common-common.plist", {}},
    {"Common/Vip/vip.plist", {}},
    {"Common/chip.plist", {}},
    {"Common/common-other.plist", {}},
    {"Help/help.plist", {}},
    {"Lobby/lobby.plist", {}},
    {"Lobby/lobby-csy.plist", {}},
    {"Lobby/paygift.plist", {}},
    {"Login/login.plist", {}},
    {"Login/login2.plist", {}},
    {"Lottery/lottery.plist", {}},
    {"Luckybag/luckybag.plist", {}},
    {"Msg/msg.plist", {}},
    {"Rank/rank.plist", {}},
    {"Red/red.plist", {}},
    {"Red/redgetani.plist", {}},
    {"Room/game_fire.plist", {}},
    {"Room/game_lightning.plist", {}},
    {"Room/room.plist", {}},
    {"Shop/shop.plist", {}},
    {"Slot/slot.plist", {}},
    {"TV/tv.plist", {}},
    {"Task/task.plist", {}},
    {"User/user.plist", {}},
    {"Wanren/wanren.plist", {}},
};

}  // namespace
}  // namespace art
