/// The slot machine's hands and what they pay. The server pays by this table and the art prints it.
#pragma once

namespace standin {

/// The values are the protocol's "type", and the rows of kSlotPays.
enum class SlotHand {
    Nothing = -1,
    Aces,
    Trips,
    StraightFlush,
    Dragon,  ///< 2-3-5 in mixed suits
    Straight,
    Flush,
    Pair,
    TwoLucky,  ///< a high-card hand with two cards of the lucky suit
    OneLucky,
};

struct SlotPay {
    const char* name;
    int percent;  ///< of the bet, which is not given back besides
    const char* example = "";
};

inline constexpr SlotPay kSlotPays[] = {
    {"王牌", 4000, "AAA"}, {"豹子", 2000}, {"顺金", 1000}, {"地龙", 600, "235"}, {"顺子", 400},
    {"金花", 300},         {"对子", 150},  {"二花", 100},  {"一花", 50},
};

}  // namespace standin
