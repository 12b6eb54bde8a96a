/// How a bot plays a turn. It knows its own cards only after looking, and nobody else's.
#pragma once

#include <optional>
#include <vector>

#include "server/table/Rules.h"

namespace standin::table {

struct Situation {
    std::optional<Hand> cards;  ///< once it has looked
    int round = 1;
    int opponents = 1;
    int betInAntes = 1;
    bool mayLook = true;
    bool facesAllIn = false;
    bool canPay = true;            ///< a call or a compare
    std::optional<int> nextRaise;  ///< if there is one that it can pay
    std::vector<int> comparable;   ///< the seats that it may compare with now
};

Move chooseMove(const Situation& situation, Random& random);

}  // namespace standin::table
