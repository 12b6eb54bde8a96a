/*
 * Turns a server's player record into a model and adds the portrait, VIP badge and car to whatever
 * parent node the caller passes. The functions keep no state of their own.
 */
#include "profile/ProfileParts.h"

#include "core/Catalog.h"
#include "ui/Ui.h"

namespace cardhall {

PlayerModel readPlayerInfo(JsonView playerinfo) {
    // pay_total is filled from the field "vlevel", not from one of its own name.
    return {.uid = playerinfo["uid"].asInt(),
            .name = playerinfo["name"].asString(),
            .sex = playerinfo["sex"].asInt(),
            .ps = playerinfo["ps"].asString(),
            .exp = playerinfo["exp"].asInt(),
            .money = playerinfo["money"].asInt(),
            .total_board = playerinfo["total_board"].asInt(),
            .total_win = playerinfo["total_win"].asInt(),
            .pay_total = playerinfo["vlevel"].asInt(),
            .cur_motoring = playerinfo["cur_motoring"].asInt(),
            .motoring = readCarCounts(playerinfo),
            .gift = readGiftCounts(playerinfo)};
}

void showPortrait(Node& parent, Point center, int uid, int sex, NodeTag tag, NodeTag frameTag) {
    Utils::showAvatar(uid, sex, parent, tag, frameTag, center, 138, "avatar-mask-138.png",
                      "avatar-box-138.png");
}

void addVipBadge(Node& parent, Point center, int payTotal) {
    // The badge depends on the level that the model derives from the total; level 3 shows
    // "vip3.png".
    const int level = model().getVipLevel(payTotal);
    if (level > 0) parent.add<Sprite>({.at = center}, fmt::format("vip{}.png", level));
}

void addCurrentCar(Node& parent, Place place, int car, float fontSize, Color color) {
    if (car != 0) {
        parent.add<Sprite>(place, carPicture(car));
        return;
    }
    // The caller's scale is meant for the car's picture, so the words go back to full size. place
    // is a copy, and the caller's stays as it was.
    place.scale = 1;
    parent.add<Label>(place, "11路车", fontSize, color);
}

}  // namespace cardhall
