/// The card-table servers, one for each level: who sits where, and the reward for playing.
#pragma once

#include <list>

#include "server/table/Table.h"

namespace standin {

/// A test decides the cards with `dealer.rig("table", ...)`: three for the first person, then three for each
/// seat after that one, then those that swaps draw. That person also acts first in a table's first hand.
class Tables : public Feature {
public:
    explicit Tables(Context& context);

    table::House& house() { return house_; }

private:
    struct LastSeat {
        int table;
        int level;
    };

    table::Table* tableOf(int uid);
    bool admits(int uid, int level);
    /// Seats the player with other people if possible, but never at the table just left.
    void findSeat(int uid, int level);
    void standUp(int uid);
    Answer playNReward(int uid);

    table::House house_;
    std::list<table::Table> tables_;
    std::map<int, LastSeat> lastSeatOf_;  ///< of those whose connection ended between hands
    int lastId_ = 0;
};

}  // namespace standin
