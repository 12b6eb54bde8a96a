/// Reads what the table server says of a seat into its record. An absent key reads as 0.
#pragma once

#include "core/JsonView.h"
#include "core/model/PlayerModel.h"

namespace cardhall {

/// Who has sat down, and how he stands in the hand.
void readSeat(PlayerModel& player, JsonView data);
/// The same with the props and the signature, which only a snapshot has.
void readSnapshotSeat(PlayerModel& player, JsonView data);
/// The wallet, the statistics and the prop cards.
void readPlayerInfo(PlayerModel& player, JsonView data);

HoleCards readHoles(JsonView data);

}  // namespace cardhall
