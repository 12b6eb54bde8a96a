/// The local table's messages: plain JSON text, neither framed nor scrambled as a server's `JPacket` is.
#pragma once

#include "core/JsonView.h"
#include "net/localtable/Card.h"

namespace cardhall::localtable {

enum class Cmd {
    // To the table.
    Join = 1001,
    Ready = 1002,
    Bid = 1003,
    Rob = 1004,
    Play = 1005,
    Logout = 1008,
    // From the table.
    Joined = 4001,
    IsReady = 4004,
    Dealt = 4005,
    Snapshot = 4006,
    AskBid = 4006,  ///< told from a snapshot by its keys
    HasBid = 4007,
    AskRob = 4008,
    HasRobbed = 4009,
    PlayBegins = 4010,
    Turn = 4011,
    HasPlayed = 4012,
    HandOver = 4014,
    NewHand = 4015,
};

/// Values of "action". A bid is its own number, from 1 to 3.
inline constexpr int kLowestBid = 1, kHighestBid = 3, kRob = 4, kDecline = 5;
inline constexpr int kLead = 0, kFollow = 1;

using Members = std::initializer_list<std::pair<const char*, Json::Value>>;

inline Json::Value withMembers(Json::Value object, Members members) {
    for (const auto& [key, member] : members) object[key] = member;
    return object;
}

/// No cards are written as [0].
inline Json::Value toJson(const Cards& cards) {
    Json::Value codes;
    for (const Card& card : cards) codes.append(card.value);
    if (cards.empty()) codes.append(0);
    return codes;
}

struct Jpacket {
    explicit Jpacket(Cmd cmd, Members members = {}) : value(withMembers({}, members)) {
        value["cmd"] = static_cast<int>(cmd);
    }

    /// The text to send.
    std::string end() const { return toStyledJson(value); }

    Json::Value value;
};

}  // namespace cardhall::localtable
