/// What features tell one another through Context::events. Bots cause events too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/accounts/Wallets.h"
#include "server/cards/Cards.h"

namespace standin {

/// A payment is about to be credited; a promotion may add to `diamonds`.
struct PaymentOffered {
    int uid;
    int yuan;
    std::int64_t& diamonds;
};

/// The wallet and pay_total have changed, and the row is in `payments`. A first payment has asked for the
/// mail with its gift already.
struct PaymentMade {
    int uid;
    int yuan;
    int diamonds;
    bool first;
};

/// Once for each player of a hand at a card table.
struct HandPlayed {
    int uid;
    int level;  ///< the index in "venues"
    bool won;
    Category category;
};

struct WentAllIn {
    int uid;
};

struct PropUsed {
    int uid;
    Item card;
};

/// The player sat down at a card table or left it.
struct SeatChanged {
    int uid;
    int table;  ///< unique over all levels; 0 when the player has left
};

enum class Game { TenThousand, DragonTiger, FishPrawnCrab, HandLottery, Wheel, Slot };

struct BetPlaced {
    int uid;
    Game game;
    int gold;
};

/// Asks whether a player is in the room of a banker game now: logged in to its server and following its
/// rounds. The room sets `inside`.
struct PresenceAsked {
    int uid;
    Game game;
    bool& inside;
};

/// Paid for and counted by whoever publishes it.
struct GiftSent {
    int from;
    int to;
    int gift;  ///< 1 to 6
};

/// Things that a task asks a player to do once.
enum class Deed { UploadedPhoto, CompletedAccount, ChangedName, TriedPrizeExchange };

struct DeedDone {
    int uid;
    Deed deed;
};

/// A system line for everyone's broadcast bar.
struct BroadcastWanted {
    std::string text;
};

/// A message for the player's message centre. The attachments are credited when they are claimed.
struct MailWanted {
    int to;
    std::string title;
    std::string content;
    std::vector<Amount> attachments;
    int from = 0;  ///< 0 for the system
};

}  // namespace standin
