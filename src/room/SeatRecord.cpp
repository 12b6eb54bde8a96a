/*
 * Turns the server's JSON for a seat into a PlayerModel by way of tables that pair each key with
 * an integer member. One loop, read(), runs through whichever tables a message calls for, and the
 * few strings and counts are set by hand. The readers build on each other, the snapshot's being
 * the widest, and none of them touches the screen or the own account.
 */
#include "room/SeatRecord.h"

#include <span>

#include "core/GameModel.h"

namespace cardhall {
namespace {

struct Field {
    std::string_view key;
    int PlayerModel::*member;
};

constexpr Field kSeatFields[] = {
    {"uid", &PlayerModel::uid}, {"ready", &PlayerModel::ready}, {"betting", &PlayerModel::betting},
    {"see", &PlayerModel::see}, {"role", &PlayerModel::role},   {"status", &PlayerModel::status},
    {"bet", &PlayerModel::bet}, {"sex", &PlayerModel::sex},     {"cur_motoring", &PlayerModel::cur_motoring},
};

constexpr Field kAccountFields[] = {
    {"exp", &PlayerModel::exp},
    {"rmb", &PlayerModel::rmb},
    {"money", &PlayerModel::money},
    {"coin", &PlayerModel::coin},
    {"total_board", &PlayerModel::total_board},
    {"total_win", &PlayerModel::total_win},
    {"play_count", &PlayerModel::play_count},
    {"vtime", &PlayerModel::vtime},
    {"pay_total", &PlayerModel::pay_total},
};

constexpr Field kPropCardFields[] = {
    {"huanpai", &PlayerModel::huanpai},
    {"jinbi", &PlayerModel::jinbi},
    {"fanbei4", &PlayerModel::fanbei4},
    {"fanbei8", &PlayerModel::fanbei8},
};

constexpr Field kPropUseFields[] = {
    {"huanpais", &PlayerModel::huanpais},
    {"jinbis", &PlayerModel::jinbis},
    {"fanbei4s", &PlayerModel::fanbei4s},
    {"fanbei8s", &PlayerModel::fanbei8s},
};

void read(PlayerModel& player, JsonView data, std::span<const Field> fields) {
    // Writes every field of the table, so a key that the message lacks sets its member to 0
    // instead of leaving it. Pass only tables whose keys the message carries.
    for (const Field& field : fields) player.*field.member = data[field.key].asInt();
}

}  // namespace

void readSeat(PlayerModel& player, JsonView data) {
    read(player, data, kSeatFields);
    read(player, data, kAccountFields);
    player.name = data["name"].asString();
    player.avatar = data["avatar"].asString();
    player.birthday = data["birthday"].asString();
    player.zone = data["zone"].asString();
    player.motoring = readCarCounts(data);
    player.gift = readGiftCounts(data);
}

void readSnapshotSeat(PlayerModel& player, JsonView data) {
    readSeat(player, data);
    read(player, data, kPropCardFields);
    read(player, data, kPropUseFields);
    player.ps = data["ps"].asString();
}

void readPlayerInfo(PlayerModel& player, JsonView data) {
    // The state of the hand, such as see, betting and status, is left alone, so this may run in
    // the middle of one.
    read(player, data, kAccountFields);
    read(player, data, kPropCardFields);
}

HoleCards readHoles(JsonView data) {
    const JsonView holes = data["holes"];
    return {holes[0].asInt(), holes[1].asInt(), holes[2].asInt()};
}

}  // namespace cardhall
