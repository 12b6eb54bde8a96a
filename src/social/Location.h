/// Telling the red-packet server where the player is, since the packets on offer are those of that place.
#pragma once

namespace cardhall {

/// Forgets the packets of the place before. `code` is one of `location`.
void reportLocation(int code);

}  // namespace cardhall
