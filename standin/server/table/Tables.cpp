#include "server/table/Tables.h"

namespace standin {
namespace {

using table::Table;

constexpr int kPlayReward = 2000;

}  // namespace

Tables::Tables(Context& context) : house_{context} {
    for (int level = 0; level < table::kLevelCount; ++level) {
        Service& service = context.service(Context::tableServiceName(level));
        service.admits = [this, level](int uid) { return admits(uid, level); };
        service.onLogin = [this, level](Peer& peer) {
            const Table* table = tableOf(peer.uid());
            if (table && table->level() == level && table->isInHand(peer.uid()))
                return table->sendSnapshot(peer.uid());
            findSeat(peer.uid(), level);
        };
        service.onMessage = [this, level](Peer& peer, int command, JsonView message) {
            Table* table = tableOf(peer.uid());
            if (!table || table->level() != level) return;
            if (command == table::kSwitchTable) return findSeat(peer.uid(), level);
            table->receive(peer.uid(), command, message);
        };
        // The seat of a player in a hand is kept until that hand is over.
        service.onClose = [this, level](int uid) {
            const Table* table = tableOf(uid);
            if (table && table->level() == level && !table->isInHand(uid)) standUp(uid);
        };
    }
    context.api.action("PlayNReward", [this](const Call& call) { return playNReward(call.account.uid); });
}

Table* Tables::tableOf(int uid) {
    const auto found =
        std::ranges::find_if(tables_, [uid](const Table& table) { return table.seatOf(uid).has_value(); });
    return found == tables_.end() ? nullptr : &*found;
}

bool Tables::admits(int uid, int level) {
    // Whoever is switching tables or coming back has met the minimum already.
    const Table* table = tableOf(uid);
    const auto last = lastSeatOf_.find(uid);
    if (table ? table->level() == level : last != lastSeatOf_.end() && last->second.level == level)
        return true;
    return house_.context.wallets.gold(uid) >= house_.context.setting("venues")[level]["min_money"].asInt();
}

void Tables::standUp(int uid) {
    Table* table = tableOf(uid);
    if (!table) return;
    lastSeatOf_[uid] = {table->id(), table->level()};
    table->leave(uid, table::Departure::ToAnotherTable);
}

void Tables::findSeat(int uid, int level) {
    // Only tables that were empty before this step go, since a table that it empties comes back if it is
    // undone.
    std::erase_if(tables_, [](const Table& table) { return !table.hasPeople(); });
    standUp(uid);
    const int avoided = lastSeatOf_.contains(uid) ? lastSeatOf_.extract(uid).mapped().table : 0;
    const auto found = std::ranges::find_if(tables_, [&](const Table& table) {
        return table.level() == level && table.id() != avoided && table.hasFreeSeat();
    });
    (found != tables_.end() ? *found : tables_.emplace_back(house_, ++lastId_, level)).sitDown(uid);
}

Answer Tables::playNReward(int uid) {
    Context& context = house_.context;
    house_.keepPlayCounts();
    int& played = house_.playCounts[uid];
    if (played < std::max(1, context.setting("play_n_count").asInt())) return refuse("局数不够");
    played = 0;
    Json::Value data = object({{"reward", context.wallets.award(uid, Item::Gold, kPlayReward)}});
    context.accounts.writeWallet(uid, data);
    return data;
}

}  // namespace standin
