/// What goes on at a table besides betting: props, gifts and talk.

#include "server/profile/Gifts.h"
#include "server/table/Table.h"

namespace standin::table {
namespace {

// The length of a chat is counted in bytes, not characters.
constexpr std::size_t kLongestChat = 200;
constexpr int kFaceCount = 20, kFirstThrownFace = 10, kLastThrownFace = 15;

}  // namespace

// The target comes from the client, so its range is checked before it is used as an index. One's
// own seat and empty seats do not count.
bool Table::isOtherPlayer(int seat, int target) const {
    return target >= 0 && target < kSeatCount && target != seat && seats_[target].uid != 0;
}

void Table::announcePlayer(int seat) const {
    Json::Value message = seatRecord(seat);
    message["cmd"] = kPlayerChanged;
    sendToAll(message);
}

// Callers put this last among their conditions, so that a prop refused for another reason costs
// nothing.
bool Table::spend(int seat, Item card, int count) {
    if (!context_.wallets.change(seats_[seat].uid, card, -count)) return false;
    context_.events.publish(PropUsed{seats_[seat].uid, card});
    return true;
}

Json::Value Table::propPlayed(int seat, Prop prop, Command command) const {
    Json::Value message = seatRecord(seat);
    message["cmd"] = command;
    message["action"] = static_cast<int>(prop);
    return message;
}

bool Table::playProp(int seat, Prop prop, JsonView request) {
    // Handled before the check below, because a kick needs no hand in play.
    if (prop == Prop::Kick) return kick(seat, request["target_seatid"].asInt());
    Seat& player = seats_[seat];
    if (!player.isBetting()) return false;

    switch (prop) {
    case Prop::Swap: return swapCard(seat, request["pos"].asInt(), request["value"].asInt());
    case Prop::Ban:
        // In the last round the others can only compare or fold, so a ban must have ended by then.
        if (player.banRounds > 0 || round_ + kBanRounds > kMaxRound || !spend(seat, Item::CompareBanCard))
            return false;
        player.banRounds = kBanRounds;
        break;
    case Prop::Times4:
    case Prop::Times8:
        // One multiplier a hand: after a 4 neither a second 4 nor an 8 is taken.
        if (player.multiplier > 1 || !spend(seat, prop == Prop::Times4 ? Item::Times4Card : Item::Times8Card))
            return false;
        player.multiplier = prop == Prop::Times4 ? 4 : 8;
        break;
    default: return false;
    }
    sendToAll(propPlayed(seat, prop));
    return true;
}

bool Table::swapCard(int seat, int index, Card card) {
    Seat& player = seats_[seat];
    const bool offered = (level_ != 2 && level_ != 3) || context_.setting("huanpai_isused").asInt() != 0;
    // Position and card must both match, so a request sent again after the swap no longer fits,
    // unless the same card is there.
    const bool holdsIt = index >= 0 && index < std::ssize(player.cards) && player.cards[index] == card;
    if (!offered || !holdsIt || !player.seen || player.swapsLeft == 0) return false;
    // Each swap in a hand costs one card more: 3 + 1 - 3 = 1 for the first, then 2, then 3, which
    // makes six for all three.
    if (!spend(seat, Item::SwapCard, kSwapsInAHand + 1 - player.swapsLeft)) return false;
    --player.swapsLeft;
    player.cards[index] = deck_->draw();
    Json::Value message = propPlayed(seat, Prop::Swap, kCardSwapped);
    message["holes"] = arrayOf(player.cards);
    sendTo(seat, message);
    return true;
}

bool Table::kick(int seat, int target) {
    // Being ready protects a player, and so does a hand, since those dealt in keep the flag until
    // it ends.
    if (!isOtherPlayer(seat, target) || seats_[target].ready) return false;
    const auto vipOf = [this](int who) {
        return context_.accounts.vipLevel(context_.accounts.get(seats_[who].uid));
    };
    if (vipOf(seat) < vipOf(target) || !spend(seat, Item::KickCard)) return false;
    Json::Value message = propPlayed(seat, Prop::Kick);
    message["target_seatid"] = target;
    // Both the uid and the message must come before leave, which empties the seat.
    message["target_uid"] = seats_[target].uid;
    sendToAll(message);
    leave(seats_[target].uid);
    // Outside the waiting phase this is left to prepareNextHand, which fills the seats anyway.
    if (phase_ == Phase::Waiting && seatsWhere(&Seat::uid).size() < 2) seatBots();
    return true;
}

bool Table::giveGift(int seat, int target, int gift) {
    if (!isOtherPlayer(seat, target)) return false;
    // The namespace is needed, as the member function of the same name would hide the free one.
    if (standin::giveGift(context_, seats_[seat].uid, seats_[target].uid, gift) != GiftOutcome::Given)
        return false;
    sendToAll(
        object({{"cmd", kGiftGiven}, {"from_seatid", seat}, {"target_seatid", target}, {"giftid", gift}}));
    announcePlayer(seat);
    announcePlayer(target);
    return true;
}

void Table::talk(int seat, int command, JsonView message) {
    const int face = message["faceid"].asInt();
    const int target = message["toid"].asInt();
    const std::string text = message["text"].asText();
    if (command == kChat && text.size() <= kLongestChat) {
        sendToAll(object(
            {{"cmd", kChatted}, {"seatid", seat}, {"chatid", message["chatid"].asInt()}, {"text", text}}));
    } else if (command == kFace && face >= 1 && face <= kFaceCount) {
        sendToAll(object({{"cmd", kFaced}, {"seatid", seat}, {"faceid", face}}));
    } else if (command == kThrowFace && face >= kFirstThrownFace && face <= kLastThrownFace &&
               isOtherPlayer(seat, target)) {
        sendToAll(object({{"cmd", kFaceThrown}, {"fromid", seat}, {"toid", target}, {"faceid", face}}));
    } else {
        return;
    }

    // Only talk that was accepted gets this far. The seat is drawn from all five, so with three
    // bots seated one of them answers about three times in five, and otherwise nobody does.
    botTalk_.after(3s, [this] {
        const int other = context_.random.between(0, kSeatCount - 1);
        if (!Bots::isBot(seats_[other].uid)) return;
        sendToAll(
            object({{"cmd", kFaced}, {"seatid", other}, {"faceid", context_.random.between(1, kFaceCount)}}));
    });
}

}  // namespace standin::table
