/// The card slot machine: three reels, up to three paid changes, and a payout. The server decides all of it.
#pragma once

#include "minigames/SoloGame.h"
#include "ui/shapes/Request.h"

namespace cardhall {

class SlotTip;

class SlotMachine : public SoloGame {
public:
    static void scene() { director().show<SlotMachine>(); }

    SlotMachine();

protected:
    std::string_view reasonToStay() const override;
    void showRules() const override;

private:
    enum class Phase { Idle, Waiting, Rolling, Choosing };

    static constexpr int kBetStep = 10'000, kLargestBet = 200'000;
    static constexpr int kChangesPerGame = 3;

    void addControls(float rowY);
    void addReels();
    void addSidePanels();

    void setPhase(Phase phase);
    void ShowButton(int tag, bool shown, bool enabled);
    void setBet(int value);
    void setCardType(int type);
    void setLuckySuit(int suit);
    void setChangeCnt(int count);
    void showStartCard(int reel, int card);

    void start();
    void change(int reel);
    void end();
    void await(HttpPacket& slot, ReplyHandler handler);
    void takeDeal(const Reply& reply);
    void takeChange(const Reply& reply, int reel);
    void takeResult(const Reply& reply);
    void takeGold(JsonView data);
    void reelStopped();

    Phase phase_ = Phase::Idle;
    int runningReels_ = 0;
    int changesLeft_ = kChangesPerGame;
    int bet_ = kBetStep;
    int handType_ = 0;
    int luckySuit_ = 0;
    bool endFailed_ = false;  ///< the player may then leave; the server settles the game later
    SlotTip& tip_;
};

class SlotHelpDialog : public RulesDialog {
public:
    static constexpr int kTag = 402;

    static void startSlotHelpDialog() { open<SlotHelpDialog>(); }
    static bool stopSlotHelpDialog() { return dismiss(kTag); }

    SlotHelpDialog();
};

}  // namespace cardhall
