/// Whatever shows over the seats for a moment: ready marks, the countdown, hints, chat, faces and gifts.
#pragma once

#include <array>

#include "core/model/PlayerModel.h"
#include "ui/Style.h"

namespace cardhall {

/// Ids come from the server: one that names nothing shows nothing.
class RoomTip : public Layer {
public:
    enum class Hint { Raise, Call, Fold, See, AllIn };
    enum class GameHint { MayCompare, NearLimit, RoundLimit };

    RoomTip();

    void showReady(int position) { ready_[position]->setVisible(true); }
    void hideReady(int position) { ready_[position]->setVisible(false); }
    void hideAllReady();

    /// Counts down, and goes one second after "00".
    void showTimer(int seconds);
    void hideTimer();

    void showGameHint(GameHint hint);
    void showHint(int position, Hint hint);
    void showWinCard(int position, const HoleCards& cards);
    void hideWinCard();

    void showChat(int position, std::string text);
    void showFace(int position, int faceId);
    void showInterFace(int fromPosition, int toPosition, int faceId, int sex);
    void showGift(int fromPosition, int toPosition, int giftId);

private:
    void updateTimer();
    void launch(int fromPosition, int id, std::string_view picture, const Action& flight);

    std::array<Sprite*, kSeatCount> ready_{};
    Sprite* clock_;
    CharMapLabel* digits_;
    int seconds_ = 0;
};

}  // namespace cardhall
