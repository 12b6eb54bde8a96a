#include "ui/shapes/Request.h"

#include "ui/shapes/Loading.h"

namespace cardhall {

Weak<Node> request(Node& owner, HttpPacket& slot, ReplyHandler handler, RequestStyle style) {
    auto& wait = owner.add<Node>();
    slot.awaitedBy(wait);
    if (style.spinner) Loading::holdWhile(owner, wait);
    wait.every(style.pollInterval, [&wait, &slot, sent = slot.requested, handler = std::move(handler)] {
        // The slot's outcome is another request's from now on: one of the same code sent since, which may
        // be another screen's or another login's, or one sent for the account after this one.
        if (!slot.isLatest(sent)) return wait.remove();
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
