/// The card room in front of a scripted table server, for exact timings and for what no sound server says.
#pragma once

#include "core/Routes.h"
#include "net/HttpAgent.h"
#include "room/Room.h"
#include "room/layers/RoomAction.h"
#include "support/FakeHost.h"
#include "support/Peers.h"
#include "support/StageTest.h"
#include "support/TempDir.h"

namespace cardhall {

/// The player is uid 103 at seat 3; the player at any seat N is uid 100 + N and is called "玩家N".
class ScriptedTable : public support::StageTest {
protected:
    using Message = JPacket;
    using enum TableCmd;
    using enum BetAction;
    using enum PropAction;

    static constexpr int kMe = 3, kGold = 50'000;

    ScriptedTable() : host_(installHost<FakeHost>(folder_.path())) {
        loadCommonSheets();
        model().uid = 100 + kMe;
        model().name.setOnDevice("玩家3");
        model().venueIndex = 0;
        model().channel_id = "1";
        api().setGameConfig(json(R"({"isready": 1, "prop_isopen": 1, "caipiao_isopen": 1, "tv_isopen": 1,
                                     "play_n_count": 5, "chat_msg": ["大家好", "快点吧"]})"));
        routes().showLobby = [] { director().show<Layer>(); };
        tableConnection().set_host_port(support::TcpPeer::kHost, peer_.port());
        tableConnection().observeSent([this](JsonView message) { sent_.push_back(message.value()); });
    }

    static Json::Value json(std::string_view text) { return parseJson(text).value(); }

    static Message player(int seat) {
        return Message()
            .set("seatid", seat)
            .set("uid", 100 + seat)
            .set("name", fmt::format("玩家{}", seat))
            .set("sex", seat % 2)
            .set("money", kGold);
    }

    static Message playing(int seat) {
        return player(seat).set("ready", 1).set("betting", 1).set("bet", 100);
    }

    static Json::Value list(std::vector<Message> entries) {
        Json::Value array(Json::arrayValue);
        for (Message& entry : entries) array.append(entry.tojson());
        return array;
    }

    static Message snapshot(std::vector<Message> players) {
        return Message(SERVER_TABLE_INFO_UC)
            .set("seatid", kMe)
            .set("min_round", 3)
            .set("max_round", 20)
            .set("players", list(std::move(players)));
    }

    /// Round 3 of a hand, in the own turn.
    static Message midHand(std::vector<Message> players) {
        return snapshot(std::move(players))
            .set("state", 1)
            .set("cur_round", 3)
            .set("cur_seat", kMe)
            .set("cur_bet", 100)
            .set("total_bet", 900);
    }

    static Message turn(int seat, int round = 3) {
        return Message(SERVER_NEXT_BET_BC)
            .set("seatid", seat)
            .set("cur_round", round)
            .set("cur_bet", 100)
            .set("total_bet", 900);
    }

    static Message bet(int seat, BetAction action) {
        return turn(seat)
            .set("cmd", SERVER_BET_SUCC_BC)
            .set("action", action)
            .set("bet_ratio", 1)
            .set("money", kGold - 100)
            .set("bet", 200);
    }

    /// Opens the room, which logs in.
    void enter() {
        tableConnection().connect();
        director().show<Room>();
        accept();
    }

    void sitAt(const Message& table) {
        enter();
        tell(table);
    }

    /// Takes the connection that the client is making.
    void accept() {
        line_ = peer_.accept();
        drain();
    }

    /// Queues a message in the client, without a frame passing.
    void deliver(const Message& message) {
        support::awaitThat([] { return !tableConnection().traffic().busy; });
        const std::size_t before = tableConnection().traffic().responses;
        line_->writeMessage(toCompactJson(message.view().value()));
        support::awaitThat([before] { return tableConnection().traffic().responses > before; });
    }

    /// Returns with the frame in which the room has handled it.
    void tell(const Message& message) {
        drain();
        deliver(message);
        waitUntil([] { return tableConnection().traffic().responses == 0; });
    }

    /// Lets the room take all that is queued, the confirmations of its own requests included.
    void drain() {
        waitUntil([] {
            support::awaitThat([] { return !tableConnection().traffic().busy; });
            return tableConnection().traffic().responses == 0;
        });
    }

    std::vector<Json::Value> sent(TableCmd command) const {
        std::vector<Json::Value> found = sent_;
        std::erase_if(found,
                      [&](const Json::Value& message) { return commandOf<TableCmd>(message) != command; });
        return found;
    }

    BetButtons enabled() const { return find<RoomAction>()->enabled(); }

    support::TempDir folder_;
    FakeHost& host_;
    support::TcpPeer peer_;
    std::optional<support::PeerLine> line_;
    std::vector<Json::Value> sent_;
};

}  // namespace cardhall
