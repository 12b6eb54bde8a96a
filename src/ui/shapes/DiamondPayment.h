/// Buying diamonds through the host's payment service.
#pragma once

namespace cardhall {

/// Hands the order to the host, attributed to the model's `payPos`. Nothing comes back: the server credits
/// the diamonds, and the next wallet refresh brings them.
void payForDiamonds(int diamonds);

}  // namespace cardhall
