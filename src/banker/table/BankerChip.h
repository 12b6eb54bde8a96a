/// The chips on the betting areas: everybody's piles, the player's own throws, and the sweep to the winner.
#pragma once

#include <array>

#include "banker/BankerGame.h"
#include "engine/Engine.h"

namespace cardhall {

/// Its children are the chips and nothing else. A new one is tagged 10 plus the number already there, so the
/// chips carry 10, 11 and on in the order they came. Amounts are in gold.
class BankerChip : public Layer {
public:
    static constexpr std::array kDenominations{20'000, 100'000, 500'000, 1'000'000};
    /// The server's counts are not trusted with the frame rate; the labels stay exact.
    static constexpr int kMaxPile = 60, kMaxChips = 600;
    enum class Winner { Player, Banker };

    /// An amount that is no denomination gets the picture of the smallest.
    static std::string pictureOf(std::int64_t amount);
    /// The values of the chips that make up an amount, largest first.
    static std::vector<int> pileOf(std::int64_t amount);

    explicit BankerChip(const BankerGame& game) : game_(game) {}

    /// Lays a pile at once.
    void addBet(int area, std::int64_t amount);
    /// Lays one chip at once.
    void showBet(int area, std::int64_t amount);
    /// Throws one chip from the player's corner.
    void sendBet(int area, std::int64_t amount);
    /// The same after a wait, fading in.
    void sendBet(int area, std::int64_t amount, float delay);
    void sendWinBet(Winner winner);
    void hideChip();

private:
    static constexpr int kFirstTag = 10;

    Sprite& addChip(std::int64_t amount, Point position);
    Point randomSpot(int area) const;

    const BankerGame& game_;
    /// Laid or thrown and not yet swept away.
    int chipCount_ = 0;
};

}  // namespace cardhall
