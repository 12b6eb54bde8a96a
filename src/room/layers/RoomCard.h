/// The cards in front of the five seats, with their flags and prop markers, and the compare between two.
#pragma once

#include <array>
#include <optional>

#include "core/model/PlayerModel.h"
#include "ui/Style.h"

namespace cardhall {

class RoomCard : public Layer {
public:
    enum class Flag { None, Looked, Lost, Folded };
    enum class Marker { Multiplier, CompareBan };

    /// One side of a compare.
    struct Rival {
        int position = 0;
        PlayerModel player;
    };

    RoomCard();

    /// Deals card 0, 1 or 2 of a position from the middle of the table.
    void showCard(int position, int index, float delay);
    /// All three, face down where they lie.
    void showCard(int position);
    /// Turns the own cards face up.
    void showHoleCards(const HoleCards& codes);
    /// Changes them without turning them, after a swap.
    void swapHoleCards(const HoleCards& codes);

    /// The own cards need no "looked" flag. Leaving the hand takes the markers away.
    void showFlag(int position, Flag flag);
    /// Hidden for 0.
    void showProp(int position, Marker marker, int value);

    /// Takes the cards, the flag and the markers of one position off the table.
    void clear(int position);
    /// The same for all, and ends a compare.
    void reset();

    /// Lasts 5 s, in which another compare is not shown.
    void compareCard(const Rival& asker, const Rival& target, int loserPos);

private:
    struct Hand {
        std::array<Sprite*, 3> cards{};
        Sprite* flag = nullptr;
        std::array<Sprite*, 2> markers{};
        Flag flagState = Flag::None;
    };

    void addHand(int position);
    void hideProp(int position);
    void turnOwnCards(const HoleCards& codes);

    void bringToMiddle(int position, float firstX);
    void showLightning();
    void showFire(bool onRight);
    void showBGPlayerInfo(const Rival& asker, const Rival& target);
    void hideBGPlayerInfo();
    void showFlagInfo(int posA, int posB, int loserPos);

    std::array<Hand, kSeatCount> hands_;
    std::optional<HoleCards> ownCards_;  ///< once they are known
    Weak<Node> duel_;                    ///< the compare under way, with its timed steps and its effects
    Weak<Node> backdrop_;                ///< its picture of the two players
};

}  // namespace cardhall
