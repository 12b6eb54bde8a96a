/// A reel of the slot machine, and the strip of cards that runs through it.
#pragma once

#include <array>
#include <ctime>

#include "ui/Style.h"

namespace cardhall {

class CardList : public Layer {
public:
    static constexpr int kLength = 16;
    using Cards = std::array<int, kLength>;

    /// From the bottom up: `card` at `stopIndex`, among others from a deck that lacks its first `skipped`.
    static Cards shuffled(int card, int stopIndex, int skipped, std::time_t now);

    CardList(int card, int stopIndex);
};

/// It moves by the frame, not by the clock, and reports its tag when it has stopped.
class CardBase : public Layer {
public:
    explicit CardBase(Selector stopped);

    /// Runs, and comes to rest on the card.
    void start(int card);
    void showBackCard();
    void hideBackCard() { back_.setVisible(false); }

private:
    void update();
    void checkStop(int y);

    Selector stopped_;
    Node& window_;
    Sprite& back_;
    int stopIndex_ = 0;
    int frameCount_ = 0;
    std::array<bool, CardList::kLength> passed_{};  ///< the cards whose tick has sounded
};

}  // namespace cardhall
