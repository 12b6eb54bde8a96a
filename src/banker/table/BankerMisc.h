/// The betting table: the areas, the countdown, the last ten rounds, the chat bubble and the dice bowl.
#pragma once

#include "banker/BankerGame.h"
#include "banker/table/BetArea.h"

namespace cardhall {

class AlertDialog;
class DiceBowl;

/// It sends the player's bets, but shows a stake only once the server has accepted it.
class BankerMisc : public Layer {
public:
    explicit BankerMisc(const BankerGame& game);

    const std::vector<BetArea*>& areas() const { return areas_; }
    void setBetEnable(bool on);
    void showArrow();
    void hideArrow();
    /// Hides the stakes, the arrows and the flags.
    void clear();

    /// From now on the countdown follows the model's.
    void showTimer();
    void hideTimer();
    void updateLastWins();
    void showChat(std::string text);
    /// Closes the question put to a player short of gold; false when it is not open.
    bool closeOffer();

    // In a game without dice these do nothing.
    /// Shakes the round's dice.
    void startAni();
    /// Shows those of the latest round in the history.
    void showLastWin();

private:
    void placeBet(int area);
    void offerGold();
    void updateTimer();
    int historyRows() const;
    void addHistory();
    void showHistoryCell(Node& cell, int value);

    const BankerGame& game_;
    const BankerRoomState& room_;
    std::vector<BetArea*> areas_;
    Sprite& clock_;
    CharMapLabel& seconds_;
    DiceBowl& bowl_;
    Weak<AlertDialog> offer_;
};

}  // namespace cardhall
