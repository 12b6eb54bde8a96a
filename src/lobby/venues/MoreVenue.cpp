/*
 * Fills the sheet with up to three buttons and answers their taps: two open a scene, and sharing
 * swaps the sheet for a dialog. The selector given to the constructor is kept until then and
 * handed to that dialog.
 */
#include "lobby/venues/MoreVenue.h"

#include "shop/prizes/RewardShopScene.h"
#include "social/records/Record.h"
#include "ui/Ui.h"
#include "ui/dialogs/WeixinShare.h"

namespace cardhall {
namespace {

enum Tag { kExchange = 9, kRecords = 10, kShare = 11 };

}  // namespace

MoreVenue::MoreVenue(Selector shared) : BottomSheet(kStyle, "lobby-more-tip.png", 280) {
    setSelector(std::move(shared));
    // Each entry has a fixed distance from the middle, so one left out leaves a gap and the others
    // do not move.
    const auto addEntry = [this](Tag tag, const char* look, float fromMiddle) {
        addButton(panel(), {.at = {panel().width() / 2 + fromMiddle, panel().height() - 150}, .tag = tag},
                  look, {this, &MoreVenue::kxCallback});
    };
    // The default channel gets sharing alone; elsewhere the exchange also needs its switch at
    // exactly 1.
    if (!model().isDefaultChannel()) {
        if (gameConfig()["reward_isopen"].asInt() == 1) addEntry(kExchange, "lobby-exchange", -200);
        addEntry(kRecords, "lobby-record", 0);
    }
    addEntry(kShare, "lobby-share", 200);
}

void MoreVenue::kxCallback(int tag) {
    switch (tag) {
    case kExchange: director().show<RewardShopScene>(); break;
    case kRecords: director().show<Record>(); break;
    case kShare:
        remove();
        WeixinShare::startWeixinShare(
            "独乐乐不如众乐乐，赶快把这样一款神游戏推荐给小伙伴，邀Ta加入旺星阁2016吧")
            .setSelector(selector());
        break;
    }
}

}  // namespace cardhall
