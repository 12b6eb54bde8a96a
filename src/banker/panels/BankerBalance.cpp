#include "banker/panels/BankerBalance.h"

#include "ui/Ui.h"
#include "ui/shapes/TypedInput.h"

namespace cardhall {
namespace {

constexpr float kShownSeconds = 4;

int difference(std::int64_t gain, std::int64_t loss) {
    return toInt32(gain - loss).value_or(0);
}

}  // namespace

int bankerResult(const BankerRoomState& room) {
    if (room.banker_win_status == BankerRoomState::kBankerWon) return room.banker_win;
    return room.banker_win_status == BankerRoomState::kBankerLost ? difference(0, room.banker_win) : 0;
}

int ownResult(const BankerRoomState& room) {
    if (model().isMyself(room.bankerUid)) return bankerResult(room);
    if (room.win == BankerRoomState::kPlayerWon) return difference(room.player_win, room.player_ori);
    return room.win == BankerRoomState::kPlayerLost ? difference(0, room.player_win) : 0;
}

BankerBalance::BankerBalance(const BankerGame& game)
    : Popup({.tag = game.tags.result, .dim = 0, .slide = Slide::None, .closesOnOutsideTap = true},
            "wanren-balance.png") {
    const BankerRoomState& room = game.state();
    addRow(290, room.banker_name, bankerResult(room));
    addRow(180, model().name, ownResult(room));
    addRow(70, room.big_win_name, room.big_win_money);
    // An action rather than a schedule: the window opens from the round's timeline, itself an action, and a
    // schedule made then would count the frame that is ending as well, and close the window a frame early.
    run(act::delay(kShownSeconds), act::call([this] { close(); }));
}

void BankerBalance::addRow(float y, std::string name, int amount) {
    panel().add<Label>({.at = {220, y}, .anchor = kLeft}, std::move(name), 24, kBrown);
    panel().add<Label>({.at = {480, y}, .anchor = kRight}, Utils::createFormatStringFloat(amount), 24,
                       kBrown);
}

}  // namespace cardhall
