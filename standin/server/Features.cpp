/// The list of features. Listeners of one event run in this order.

#include "server/Context.h"
// hall/
#include "server/hall/Hall.h"
#include "server/hall/Logins.h"
#include "server/hall/Payments.h"
#include "server/hall/Photos.h"
// broadcast/
#include "server/broadcast/Broadcast.h"

// table/
#include "server/table/Tables.h"

// banker/
#include "server/banker/Room.h"

// shop/
#include "server/shop/Market.h"
#include "server/shop/Prizes.h"
#include "server/shop/SafeBox.h"
#include "server/shop/Store.h"

// social/
#include "server/social/FriendChat.h"
#include "server/social/Friends.h"
#include "server/social/Mail.h"
#include "server/social/RedPackets.h"

// minigames/
#include "server/minigames/Allowances.h"
#include "server/minigames/HandLottery.h"
#include "server/minigames/LuckyBags.h"
#include "server/minigames/RechargeEvents.h"
#include "server/minigames/Slots.h"
#include "server/minigames/Wheel.h"

// profile/
#include "server/profile/Feedback.h"
#include "server/profile/GodOfWealth.h"
#include "server/profile/Leaderboards.h"
#include "server/profile/Profiles.h"
#include "server/profile/Tasks.h"

namespace standin {

void installFeatures(Context& context) {
    // Getting in, and paying.
    context.install<Hall>();
    context.install<Logins>();
    context.install<Payments>();
    context.install<Photos>();

    // The broadcast bar.
    context.install<Broadcast>();

    // Card tables.
    context.install<Tables>();

    // Banker games.
    context.install<banker::BankerGames>();

    // Shop, safe box and market.
    context.install<Store>();
    context.install<Prizes>();
    context.install<SafeBox>();
    context.install<Market>();

    // Friends, messages and red packets.
    context.install<Friends>();
    context.install<FriendChat>();
    context.install<Mail>();
    context.install<RedPackets>();

    // Mini-games and activities.
    context.install<LoginBonus>();
    context.install<Relief>();
    context.install<Pets>();
    context.install<LuckyBags>();
    context.install<RechargeEvents>();
    context.install<HandLottery>();
    context.install<Wheel>();
    context.install<Slots>();

    // Profiles, leaderboards and tasks.
    context.install<Profiles>();
    context.install<Leaderboards>();
    context.install<Tasks>();
    context.install<GodOfWealth>();
    context.install<Feedback>();
}

}  // namespace standin
