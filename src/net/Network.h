/// What launch does to get the network ready.
#pragma once

namespace cardhall {

/// Starts the threads of every game connection, notes the host's choice of servers in the model, and gives
/// the HTTP agent that pair of base URLs. Nothing is connected yet.
void startNetwork();

}  // namespace cardhall
