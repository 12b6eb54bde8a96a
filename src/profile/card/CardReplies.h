/// What a player's card makes of the answers to following and to mailing that player. No button asks for
/// either; these are handlers for request().
#pragma once

#include "net/Reply.h"

namespace cardhall {

/// Those whom the player follows take the place of the friends.
void attentionUpdate(const Reply& reply);
void sendEmailUpdate(const Reply& reply);

}  // namespace cardhall
