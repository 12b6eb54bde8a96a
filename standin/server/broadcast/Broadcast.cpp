/*
 * Sends chat lines and payment results over the "buzz" service. A player's line goes through
 * speak(), which checks and charges it, while a bot's goes straight to sendLineOf() and costs
 * nothing. System lines arrive as events and are broadcast with type 0 instead of 1; a payment
 * result is sent to the payer alone.
 */
#include "server/broadcast/Broadcast.h"

#include "server/accounts/Names.h"

namespace standin {
namespace {

enum Command { kSpeak = 1002, kLine = 4003, kRefused = 4004, kPaid = 4005 };

constexpr std::size_t kLongestLine = 1024;

constexpr const char* kSmallTalk[] = {
    "今天手气不错，初级场走起！", "万人场有没有人一起？", "刚才一把豹子，太爽了！",
    "龙虎斗连开五把龙，服了。",   "新人报到，请多关照～", "鱼虾蟹压螃蟹的都发财了。",
    "求加好友，一起打牌。",       "见好就收，明天再战。",
};

}  // namespace

Broadcast::Broadcast(Context& context) : context_(context), service_(context.service("buzz")) {
    service_.onMessage = [this](Peer& peer, int cmd, JsonView message) {
        if (cmd == kSpeak) speak(peer, message["str"].asText());
    };
    context.events.on<BroadcastWanted>([this](const BroadcastWanted& wanted) {
        service_.broadcast(
            object({{"cmd", kLine}, {"type", 0}, {"uid", 0}, {"name", kSystemName}, {"str", wanted.text}}));
    });
    context.events.on<PaymentMade>([this](const PaymentMade& payment) {
        Json::Value message = object({{"cmd", kPaid}, {"type", 0}});
        context_.accounts.writeWallet(payment.uid, message);
        service_.send(payment.uid, message);
    });
    letABotSpeakLater();
}

void Broadcast::speak(Peer& peer, const std::string& text) {
    // The limit is in bytes: 1024 hold 341 characters of three bytes. The gold needed is separate
    // from the price, so with a minimum of 1000 and a price of 100, a player with 500 is refused.
    const bool allowed = !text.empty() && text.size() <= kLongestLine &&
                         context_.wallets.gold(peer.uid()) >= context_.setting("buzz_min_money").asInt();
    // Gold is taken only after the line has passed the checks, and a change that fails refuses the
    // line too.
    if (!allowed ||
        !context_.wallets.change(peer.uid(), Item::Gold, -context_.setting("buzz_money").asInt())) {
        return peer.send(object({{"cmd", kRefused}}));
    }
    sendLineOf(peer.uid(), text);
}

void Broadcast::sendLineOf(int uid, const std::string& text) {
    const Account speaker = context_.accounts.get(uid);
    service_.broadcast(object({{"cmd", kLine},
                               {"type", 1},
                               {"uid", uid},
                               {"money", context_.wallets.gold(uid)},
                               {"vlevel", speaker.payTotal},
                               {"sex", speaker.sex},
                               {"name", speaker.name},
                               {"str", text}}));
}

void Broadcast::letABotSpeakLater() {
    context_.clock.after(context_.random.between(40s, 90s), [this] {
        // Each firing sets the next timer, so the chain goes on with one pending at a time.
        letABotSpeakLater();
        sendLineOf(context_.bots.any(), context_.random.pick(kSmallTalk));
    });
}

}  // namespace standin
