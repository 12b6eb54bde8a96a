/// The small pieces that the player card, the own profile and the leaderboards all show.
#pragma once

#include "core/JsonView.h"
#include "core/model/PlayerModel.h"
#include "ui/Style.h"
#include "ui/widgets/FitLabel.h"

namespace cardhall {

/// The "playerinfo" of a PlayerInfo answer, as a copy that no later answer changes.
PlayerModel readPlayerInfo(JsonView playerinfo);

inline std::string_view sexName(int sex) {
    return sex == kMale ? "男" : "女";
}

/// The large avatar. Its frame takes `frameTag`; both replace what had their tags.
void showPortrait(Node& parent, Point center, int uid, int sex, NodeTag tag, NodeTag frameTag);

/// Nothing for a player who is no VIP.
void addVipBadge(Node& parent, Point center, int payTotal);

/// The car in use, scaled as `place` says; words for a player who walks, and nothing for an unknown car.
void addCurrentCar(Node& parent, Place place, int car, float fontSize, Color color = kWhite);

}  // namespace cardhall
