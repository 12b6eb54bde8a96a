#include "ui/shapes/Request.h"

#include "core/GameModel.h"
#include "ui/shapes/Loading.h"

namespace cardhall {

Weak<Node> request(Node& owner, HttpPacket& slot, ReplyHandler handler, RequestStyle style) {
    auto& wait = owner.add<Node>();
    slot.awaitedBy(wait);
    if (style.spinner) Loading::holdWhile(owner, wait);
    wait.every(style.pollInterval, [&wait, &slot, account = slot.account, handler = std::move(handler)] {
        // Nothing asked for an account reaches the next one.
        if (model().walletClock.isLeft(account)) return wait.remove();
        if (slot.isPending()) return;
        wait.remove();
        const Reply reply = slot.outcome();
        const auto answering = reply.answering();
        handler(reply);
    });
    return &wait;
}

void whenAnswered(HttpPacket& slot, ReplyHandler handler) {
    request(director().overlay(), slot, std::move(handler), kNoSpinner);
}

}  // namespace cardhall
