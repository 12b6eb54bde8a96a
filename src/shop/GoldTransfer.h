/// Giving gold to another player, as the safe box and the player card both offer it.
#pragma once

#include <string>
#include <string_view>

#include "core/JsonView.h"
#include "ui/Style.h"

namespace cardhall {

/// A copy of the "playerinfo" of a PlayerInfo answer, which a later answer cannot change.
struct TransferReceiver {
    static TransferReceiver from(JsonView playerinfo);

    int uid = 0;
    int sex = 0;
    std::string name;
    int money = 0;
};

namespace GoldTransfer {

/// Amounts are typed and sent in units of so much gold.
inline constexpr int kUnit = 10'000;

// Each check gives the words of its refusal, or nothing when all is well.

std::string_view checkReceiverId(std::string_view typed);
std::string_view checkAmount(std::string_view typed);
/// The two screens word the refusal of a VIP level below 3 differently.
std::string_view checkGiver(std::string_view vipTooLow);

/// Checks the typed id and asks for that player; `page` waits for the answer. Failures are told to the
/// player.
void lookUp(Node& page, std::string_view typedId, Callback<TransferReceiver> found);

/// The avatar, centred on the point, and the receiver's four lines to its right (tags 204 to 208).
void addReceiver(Node& page, Point avatar, const TransferReceiver& receiver);

/// All that follows the OK button: the checks, the question, the request and the toasts. `page` waits for
/// the answer, and `sent` is called once the model has the giver's new gold.
void offer(Node& page, const TransferReceiver& receiver, std::string_view typedAmount, std::string vipTooLow,
           Callback<> sent = {});

}  // namespace GoldTransfer
}  // namespace cardhall
