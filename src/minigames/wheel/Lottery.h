/// The prize wheel: a light runs round sixteen slots and stops on the one that the server has drawn.
#pragma once

#include <array>

#include "minigames/SoloGame.h"
#include "net/Reply.h"

namespace cardhall {

class KXTab;

class Lottery : public SoloGame {
public:
    static constexpr int kSlotCount = 16;

    static void scene() { director().show<Lottery>(); }

    Lottery();

    /// The slot on which the light stands.
    int litSlot() const { return position_; }

protected:
    std::string_view reasonToStay() const override;
    void showRules() const override;

private:
    enum class SpinState { Idle, Waiting, Running };

    /// Empty for a prize of an unknown type.
    struct Slot {
        Point position;
        std::string picture;
        std::string text;
        Point counter;  ///< in the header, where the prize flies
    };

    void addSlots();
    void addMultiples();
    void tabCallback(int tag);

    void start();
    void takeDraw(const Reply& reply, int cost);
    void runOn();
    void handOutPrize();
    void finish();

    SpinState spinState_ = SpinState::Idle;
    int step_ = 0;  ///< since the draw arrived
    int position_ = 0;
    int ratio_ = 1;
    int stake_;
    Reply draw_;
    std::array<Slot, kSlotCount> slots_;

    KXButton* startButton_;
    KXTab* multiples_;
    Sprite* light_;
};

class LotteryHelpDialog : public RulesDialog {
public:
    static constexpr int kTag = 403;

    static void startLotteryHelpDialog() { open<LotteryHelpDialog>(); }
    static bool stopLotteryHelpDialog() { return dismiss(kTag); }

    LotteryHelpDialog();
};

}  // namespace cardhall
