/// The red-packet server. What is left of a packet is its sender's stake, and goes back when the packet
/// expires or the server restarts. A step that is undone leaves the packets as they were before, and an
/// expiry that was undone comes again a little later.
#pragma once

#include <map>

#include "server/Context.h"

namespace standin {

class RedPackets : public Feature {
public:
    static constexpr auto kLifetime = 10min;

    explicit RedPackets(Context& context);

private:
    struct Grab {
        int uid;
        int gold;
        std::time_t time;
    };

    struct Packet {
        bool isGrabbedBy(int uid) const { return std::ranges::count(grabs, uid, &Grab::uid) > 0; }
        int sharesLeft() const { return shares - static_cast<int>(grabs.size()); }
        std::string pot() const { return "redpacket/" + std::to_string(id); }

        int sender;
        int total;
        int shares;
        std::string greeting;
        int pos;
        int table = 0;
        int id = 0;
        std::vector<Grab> grabs;
    };

    /// Before the first change of a step.
    void keep();
    void expireAfter(int id, Duration delay);

    int positionOf(int uid) const;
    int tableOf(int uid) const;
    /// A position that a player reports counts only while the game's server has the player in that room.
    bool isInBankerRoom(int uid, int pos) const;
    bool reaches(const Packet& packet, int uid) const;
    void tellScope(const Packet& packet, const Json::Value& message) const;

    int newId();
    void send(Peer& peer, JsonView request);
    std::optional<int> refusalOf(const Packet& packet) const;
    /// False when the sender lacks the gold.
    bool open(Packet packet);
    void grab(Peer& peer, int id);
    void giveShare(Packet& packet, int uid);
    void expire(int id);
    void letBotsPlay();

    Json::Value describe(const Packet& packet) const;
    Json::Value listFor(int uid) const;

    Context& context_;
    Service& service_;
    std::map<int, Packet> packets_;
    std::map<int, int> positions_, tables_;      ///< by uid
    std::map<const Peer*, int> earlyPositions_;  ///< reported before the login
    std::map<int, Duration> nextSend_;
    std::map<int, Timer> expiries_;  ///< of each packet, by id
};

}  // namespace standin
