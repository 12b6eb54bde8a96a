/// One betting area: its button, the stakes on it, the invitation to bet and its result.
#pragma once

#include "banker/BankerGame.h"
#include "ui/Style.h"

namespace cardhall {

class HintNum;
class KXButton;

/// Its position is the area's centre.
class BetArea : public Node {
public:
    /// Its parts carry the table's tags for the area.
    BetArea(const BankerGame& game, int area, Callback<> pressed);

    void setBetEnable(bool on);

    /// In 10,000 gold. As for the own stake, 0 changes nothing.
    void setTotalCount(std::int64_t amount);
    void setMyCount(std::int64_t gold);
    void hideCounts();

    void showArrow();
    void hideArrow();

    /// With the badge of the payout ratio and the blinking of a winning symbol, where the game has them.
    void showFlagStatic(bool won, int ratio);
    void showFlag(bool won, int ratio);
    void hideFlag();

private:
    const BankerGame& game_;
    const Point arrowHome_;
    KXButton& button_;
    Sprite& highlight_;
    Sprite& totalPlate_;
    CharMapLabel& total_;
    Sprite& totalUnit_;
    HintNum& ownStake_;
    Sprite& arrow_;
    Label& hint_;
    Sprite& flag_;
    Sprite& ratio_;
};

}  // namespace cardhall
