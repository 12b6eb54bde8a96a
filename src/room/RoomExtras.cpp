// What goes on around the hands: props, chat, cars and rewards.

#include "core/Catalog.h"
#include "net/ScreenUtils.h"
#include "room/Room.h"
#include "room/SeatRecord.h"
#include "room/layers/RoomAction.h"
#include "room/layers/RoomCard.h"
#include "room/layers/RoomFooter.h"
#include "room/layers/RoomTip.h"
#include "room/popups/PropPopup.h"
#include "ui/Ui.h"
#include "ui/effects/CommonTip.h"
#include "ui/shapes/DiamondPayment.h"

namespace cardhall {
namespace {

using enum PropAction;

constexpr int kCarZ = 5;
constexpr float kTrailDistance = 160;
/// Above the settlement.
constexpr int kCoinRainZ = 1999;
// Used both for the shower and for the delay before its removal, so the two end together.
constexpr float kCoinRainSeconds = 5;

// Expects a seat that handler_cmd() has checked, so the key must be listed with the message's
// handler there.
int positionIn(JsonView message, std::string_view key = "seatid") {
    return Room::getPosBySeatid(message[key].asInt());
}

/// Lets the prop's pop-up know, if it is open.
void tellPopup(PropAction action, bool failed) {
    // A kick has no pop-up to tell, and an action outside these cases does nothing.
    switch (action) {
    case PROP_HUANPAI: return PropPopup::played(PropType::Huanpai, failed);
    case PROP_JINBI: return PropPopup::played(PropType::Jinbi, failed);
    case PROP_FANBEI4: return PropPopup::played(PropType::Fanbei4, failed);
    case PROP_FANBEI8: return PropPopup::played(PropType::Fanbei8, failed);
    case PROP_TIREN: return;
    }
}

}  // namespace

void Room::handler_server_prop_succ_bc(JsonView message) {
    // A reference into the model, so the counts set below stay with the seat. For example,
    // comparablePositions() leaves out a player whose jinbis is 1 or more.
    PlayerModel& actor = recordOf(message);
    const int position = getPosBySeatid(actor.seatid);
    const auto action = actionOf<PropAction>(message);
    switch (action) {
    case PROP_JINBI:
        actor.jinbi = message["jinbi"].asInt();
        actor.jinbis = message["jinbis"].asInt();
        cards_->showProp(position, RoomCard::Marker::CompareBan, actor.jinbis);
        break;
    case PROP_FANBEI4:
        actor.fanbei4 = message["fanbei4"].asInt();
        actor.fanbei4s = message["fanbei4s"].asInt();
        cards_->showProp(position, RoomCard::Marker::Multiplier, 4);
        break;
    case PROP_FANBEI8:
        actor.fanbei8 = message["fanbei8"].asInt();
        actor.fanbei8s = message["fanbei8s"].asInt();
        cards_->showProp(position, RoomCard::Marker::Multiplier, 8);
        break;
    // Leaves before syncPlayerInfo() and the pop-up, so showKick() has to store the own count
    // itself.
    case PROP_TIREN: return showKick(message);
    default: return;
    }
    syncPlayerInfo(actor, message);
    // The markers above are for whoever played the prop; the buttons and the pop-up concern only
    // the own player.
    if (position != kOwnPosition) return;
    if (actor.betting == 1) {
        actionBar_->setBetVisible(true);
        footer_->setTipVisible(false);
    }
    tellPopup(action, false);
}

void Room::showKick(JsonView message) {
    const std::string& kicker = recordOf(message).name;
    // Three cases: the own player is kicked and goes to the lobby, the own player has kicked
    // someone, or both are others and a notice is enough. The first is told by uid and comes
    // before the look at the target's seat, so it works whatever that seat holds.
    if (model().isMyself(message["target_uid"].asInt())) {
        GameToast::showGameToast(fmt::format("你被{}踢出房间", kicker));
        return routes().showLobby();
    }
    const PlayerModel* target = model().seat(message["target_seatid"].asInt());
    // handler_cmd() checks only the kicker's seat in this message, so the target's may lead to no
    // record.
    if (!target) return;
    if (model().isMyself(message["uid"].asInt())) {
        model().tiren = message["tiren"].asInt();
        GameToast::showInGame(fmt::format("你把{}踢出房间", target->name));
    } else {
        GameToast::showInGame(fmt::format("{}先下手为强把{}踢出房间", kicker, target->name));
    }
}

void Room::handler_server_prop_succ_uc(JsonView message) {
    if (actionOf<PropAction>(message) == PROP_HUANPAI) {
        model().ownSeat().huanpais = message["huanpais"].asInt();
        model().ownSeat().huanpai = message["huanpai"].asInt();
        // The model gets the new cards first, and the screen is then changed from the model, so
        // that both agree.
        model().holes = readHoles(message);
        cards_->swapHoleCards(model().holes);
        tellPopup(PROP_HUANPAI, false);
    }
    // Runs for every prop answered this way, not just for a change of cards.
    syncPlayerInfo(model().ownSeat(), message);
}

void Room::handler_server_prop_err_uc(JsonView message) {
    // Only the pop-up learns of the refusal; no count changes, as none was changed when the prop
    // was sent from here.
    tellPopup(actionOf<PropAction>(message), true);
}

void Room::handler_server_chat_bc(JsonView message) {
    const int phrase = message["chatid"].asInt();
    // Phrases count from 1 and the list from 0, so chatid 3 reads entry 2. With 0 or less the
    // message carries its own text.
    const JsonView text = phrase > 0 ? gameConfig()["chat_msg"][phrase - 1] : message["text"];
    tips_->showChat(positionIn(message), text.asString());
}

void Room::handler_server_face_bc(JsonView message) {
    tips_->showFace(positionIn(message), message["faceid"].asInt());
}

void Room::handler_server_interface_bc(JsonView message) {
    // The sex is the sender's, taken from the seat record because it is not read from the message.
    tips_->showInterFace(positionIn(message, "fromid"), positionIn(message, "toid"),
                         message["faceid"].asInt(), recordOf(message, "fromid").sex);
}

void Room::handler_server_send_gift_succ_bc(JsonView message) {
    tips_->showGift(positionIn(message, "from_seatid"), positionIn(message, "target_seatid"),
                    message["giftid"].asInt());
}

/// The car comes from the far edge of the window and is gone on reaching the seat.
void Room::carAction(int position, int seat) {
    const int car = model().seatPlayers[seat].cur_motoring;
    const std::optional<Effect> sound = carEffect(car);
    // A car without a sound of its own is not shown either.
    if (!sound) return;
    Sound::playGameEffect(*sound);

    const bool leftwards = isOnLeft(position);
    // A seat on the left is reached from the right edge and any other from the left edge. The
    // anchor is the picture's front end, so the car starts just outside the window.
    const Point goal = seatAnchor(position), start{leftwards ? width() : 0, goal.y};
    const auto drive = [&](std::string_view picture, float lag) -> Sprite& {
        // Shifts start and goal alike, so the trail keeps its distance all the way. In a window
        // 1000 wide, with a left seat at x 100, the car goes from 1000 to 100 and the trail from
        // 1160 to 260.
        const Point behind{leftwards ? lag : -lag, 0};
        auto& sprite = seatLayer_->add<Sprite>(
            {.at = start + behind, .anchor = leftwards ? kLeft : kRight, .z = kCarZ}, picture);
        sprite.setFlip(leftwards);
        sprite.run(act::moveTo(position == kOwnPosition ? 2.5f : 3, goal + behind), act::remove());
        return sprite;
    };
    // The animation has no end of its own; it goes when the move is over and the sprite is
    // removed.
    drive("", kTrailDistance)
        .run(act::forever(Utils::makeAnimateCache("common-car-an0%d.png", {1, 2, 3, 4}, 0.2f)));
    drive(carPicture(car), 0);
}

void Room::startCoin() {
    // Added to the scene and not to the room's layers, so its z is compared with the scene's other
    // children.
    auto& rain = director().scene().add<CommonTip>({.z = kCoinRainZ});
    rain.startShower(kCoinRainSeconds, {.purseY = 100, .purseZ = 3, .lowestLanding = 160, .starsInRow = 5});
    rain.run(act::delay(kCoinRainSeconds), act::remove());
    Sound::playGameEffect(Effect::Win);
}

void Room::execPlayN() {
    // Widened before subtracting, so that it cannot overflow. With 10 games needed and 7 played, 3
    // are missing; at 0 or below the reward can be fetched.
    const std::int64_t missing =
        gameConfig()["play_n_count"].asInt() - std::int64_t{model().ownSeat().play_count};
    if (missing > 0) return GameToast::showGameToast(fmt::format("再玩{}局才能领奖！", missing));
    // One request at a time: further presses do nothing while the handle still points to a live
    // one.
    if (playNRequest_) return;

    GameToast::showGameToast("领取奖励中，请耐心等候...");
    const auto playNBoxUpdate = [this](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("领取奖励错误");
        GameToast::showGameToast("领取奖励成功");
        // The purse is not added to here: the server is asked for it, and the reward in the reply
        // only feeds the effect.
        table::sendPlayerInfoRequest();
        effects_->showMoneyLight(reply.data()["reward"].asInt());
        effects_->startCoin(4);
    };
    playNRequest_ = request(*this, api().doPlayNReward(), playNBoxUpdate, kNoSpinner);
}

void Room::execFastBuy() {
    // The entry is picked by the same venue number as the raise levels and the table's picture.
    payForDiamonds(gameConfig()["fast_buy"][model().venueIndex].asInt());
}

}  // namespace cardhall
