/*
 * Places three figures on the bar and formats the amounts and the round for them.
 */
#include "room/layers/RoomInfo.h"

#include "room/SeatLayout.h"

namespace cardhall {

std::string stakeText(int amount, int longest) {
    // The division drops the rest: 123456 reads "12万" with the default limit, but stays in full
    // with a limit of 299999.
    return amount > longest ? fmt::format("{}万", amount / 10'000) : std::to_string(amount);
}

RoomInfo::RoomInfo() {
    const float y = height() - 100;
    const auto addFigure = [&](int tag, float x) {
        return &add<Label>({.at = {x, y}, .anchor = kLeft, .tag = tag}, "", 24, kTableYellow);
    };
    add<Sprite>({.at = {center().x, y}}, "room-info.png");
    curBet_ = addFigure(10, center().x - 215);
    totalBet_ = addFigure(11, VisibleRect::relativeX(630));
    round_ = addFigure(12, center().x + 210);
}

void RoomInfo::setCurRound(int round) {
    // A round past the last is capped: 21 of 20 reads "20/20".
    round_->setText(fmt::format("{}/{}", std::min(round, maxRound_), maxRound_));
}

}  // namespace cardhall
