/// The screen of a banker game, full-size or inside the TV panel. It draws what the link has put in the
/// model.
#pragma once

#include "banker/BankerGame.h"
#include "banker/BankerProtocol.h"
#include "engine/Engine.h"

namespace cardhall {

class BankerCard;
class BankerChip;
class BankerMisc;
class BankerSeat;
class CommonTip;

/// Window-sized. To embed it, set the game's `inTV` first and add it, tagged with the game's `layerTag`,
/// to the child kClipTag of the scene's child kTvPanelTag; that is where the link looks for it.
class BankerLayer : public Layer {
public:
    static constexpr int kTvPanelTag = 610, kClipTag = 10;

    /// Replaces the scene by the game.
    static void scene(const BankerGame& game);
    /// Null unless the game is on the screen.
    static BankerLayer* find(const BankerGame& game);

    explicit BankerLayer(const BankerGame& game);

    /// Forgets the round, in the model and on the table.
    void myInit();

    // Called by the link once it has stored the message.
    void handler_server_start_succ_bc();
    void handler_server_bet_succ_uc();
    void handler_server_info_succ_uc(InfoFlag flag);
    void handler_server_end_succ_uc();
    void handler_server_new_banker_bc(bool changed, int rounds);
    void handler_server_update_banker_bc(int rounds);
    void handler_server_info_banker_uc(int rounds);

protected:
    bool onBackKey() override;

private:
    void addTable();
    void addButtons();
    void addChipStrip();
    void addOwnCorner();
    void addRedPackets();
    void showRedPackets() const;

    void get_info(InfoFlag flag) const;
    void clearTable();
    void showCounts();
    void showSettledRound();
    void runTimeline();
    void winBet();

    void update();
    void refresh();
    void showNextChatLine();
    void kxCallback(int tag);
    bool closeOwnPopup() const;

    const BankerGame& game_;
    BankerRoomState& room_;
    const bool embedded_;
    BankerSeat* bankerLayer_ = nullptr;
    BankerCard* cardLayer_ = nullptr;
    BankerChip* chipLayer_ = nullptr;
    BankerMisc* miscLayer_ = nullptr;
    CommonTip* commonTip_ = nullptr;
};

template <const BankerGame& Game>
struct BankerLayerOf : BankerLayer {
    static void scene() { BankerLayer::scene(Game); }
    BankerLayerOf() : BankerLayer(Game) {}
};

using Wanren = BankerLayerOf<kWanrenGame>;
using Longhu = BankerLayerOf<kLonghuGame>;
using Yuxiaxie = BankerLayerOf<kYuxiaxieGame>;

}  // namespace cardhall
