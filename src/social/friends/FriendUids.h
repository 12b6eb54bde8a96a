/// Keeping the model's list of friends, for every screen that loads or changes it.
#pragma once

#include "core/JsonView.h"

namespace cardhall {

/// Takes the "data" of a successful FriendList or FriendDel answer, and selects the first friend.
void takeFriendUids(JsonView data);

/// Asks the chat server which of the friends are online.
void askFriendStates();

}  // namespace cardhall
