/// The cards of a round: dealt face down, turned at the result, and badged with the type of a three-card
/// hand.
#pragma once

#include "banker/BankerGame.h"
#include "engine/Engine.h"

namespace cardhall {

/// A hand is an index into the game's `hands`. The "static" forms skip the animation.
class BankerCard : public Layer {
public:
    explicit BankerCard(const BankerGame& game);

    /// Every card flies in from above the window, one after another.
    void deal();
    /// Face down, at once.
    void showCard(int hand);
    void hideCard(int hand);
    /// The badges too.
    void hideAllCard();

    void showHoleCard(int hand, const HoleCards& codes);
    void showHoleCardStatic(int hand, const HoleCards& codes);
    void showCardTip(int hand, int type);
    void showCardTipStatic(int hand, int type);

private:
    struct Slot {
        Sprite* sprite;
        Point home;
    };
    struct Hand {
        std::vector<Slot> cards;
        Sprite* badge = nullptr;
    };

    /// At rest at its home.
    static void lay(const Slot& slot, int code);

    std::vector<Hand> hands_;
};

}  // namespace cardhall
