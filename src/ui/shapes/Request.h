/// Waiting for an answer of the HTTP API:
///
///     request(*this, api().doExchangeMoney(id), [this](const Reply& reply) { ... });
#pragma once

#include <functional>

#include "net/HttpAgent.h"
#include "net/Reply.h"
#include "ui/Style.h"

namespace cardhall {

struct RequestStyle {
    bool spinner = true;
    float pollInterval = kEveryFrame;
};

inline constexpr RequestStyle kNoSpinner{.spinner = false};

using ReplyHandler = std::function<void(const Reply&)>;

/// Shows the spinner, polls the slot, removes the spinner and hands over the outcome. The wait is an unseen
/// child of `owner`: if that goes first, so does the spinner, and the handler is not called.
/// While the handler runs, what it writes into the wallet counts as the answer's: a `WalletClock` drops it
/// when a newer value has arrived since the request was sent. Until then the heartbeat gives way to it.
/// The wait takes only the outcome of the slot's latest request when it began. It ends without the handler
/// once that is no longer the latest (`HttpPacket::isLatest`): another request of the code has been sent,
/// or a login as another account has ended the one that it was sent for.
/// Returns the wait, for an owner that wants to know whether it is still on, or to remove() it.
Weak<Node> request(Node& owner, HttpPacket& slot, ReplyHandler handler, RequestStyle style = {});

/// For what must happen whether or not the screen is still there, such as taking the new wallet.
/// The handler must not use any node.
void whenAnswered(HttpPacket& slot, ReplyHandler handler);

}  // namespace cardhall
