/// The link to a banker game's server. It stores each message in the model, then tells the screen if one is
/// shown.
#pragma once

#include "banker/BankerGame.h"
#include "engine/base/Singleton.h"
#include "net/ServerLink.h"

namespace cardhall {

class BankerLink : public ServerLink {
public:
    void handler_cmd(JsonView message) override;

protected:
    explicit BankerLink(const BankerGame& game);
    void onResync() override;

private:
    /// These wait for the first full state.
    void takeRoundMessage(JsonView message);
    void handler_server_start_succ_bc(JsonView message);
    void handler_server_bet_succ_uc(JsonView message);
    void handler_server_end_succ_uc(JsonView message);

    void handler_server_info_succ_uc(JsonView message);
    void handler_server_chat_succ_bc(JsonView message);
    void handler_server_show_up_list_succ_uc(JsonView message);
    void handler_server_new_banker_bc(JsonView message);
    void handler_server_update_banker_bc(JsonView message);
    void handler_server_info_banker_uc(JsonView message);

    void takePhase(JsonView message);
    void takeDraw(JsonView message);
    void takeCounts(JsonView message);
    void takeHistory(JsonView message);
    void announceResult() const;

    const BankerGame& game_;
    BankerRoomState& room_;
};

template <const BankerGame& Game>
struct BankerTimer : BankerLink, Singleton<BankerTimer<Game>> {
    BankerTimer() : BankerLink(Game) {}
};

using WanrenTimer = BankerTimer<kWanrenGame>;
using LonghuTimer = BankerTimer<kLonghuGame>;
using YuxiaxieTimer = BankerTimer<kYuxiaxieGame>;

}  // namespace cardhall
