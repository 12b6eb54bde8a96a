/// The slot machine: a deal, up to three paid changes, and the payout.
#pragma once

#include "server/Context.h"
#include "server/minigames/SlotPays.h"

namespace standin {

SlotHand slotHandOf(const Hand& cards, int luckySuit);

class Slots : public Feature {
public:
    explicit Slots(Context& context);

private:
    /// A player's latest game. It stays after its end, so that a lost answer can be asked for again.
    struct Play {
        int type() const { return static_cast<int>(slotHandOf(cards, luckySuit)); }

        Deck deck;
        Hand cards;
        int luckySuit;
        int bet;
        int changesLeft = 3;
        std::optional<int> paid;
    };

    Answer start(int uid, int bet);
    Answer change(int uid, int index);
    Answer end(int uid);
    void settle(int uid, Play& play);
    Play* playOf(int uid);

    Context& context_;
    std::map<int, Play> plays_;
};

}  // namespace standin
