#include "core/model/WalletClock.h"

#include <algorithm>

namespace cardhall {

bool WalletClock::Awaited::isAwaited() const {
    return !arrived || std::ranges::any_of(waiters, [](const auto& waiter) { return !waiter.expired(); });
}

WalletClock::Moment WalletClock::send() {
    forgetHandled();
    return awaited_.emplace_back(Awaited{.sent = now()}).sent;
}

void WalletClock::awaitBy(Moment sent, std::weak_ptr<const void> waiter) {
    const auto request = std::ranges::find(awaited_, sent, &Awaited::sent);
    if (request != awaited_.end()) request->waiters.push_back(std::move(waiter));
}

WalletClock::Answer WalletClock::arrive(Moment sent) {
    Answer answer{.sent = sent, .arrived = now()};
    if (const auto request = std::ranges::find(awaited_, sent, &Awaited::sent); request != awaited_.end()) {
        request->arrived = true;
        answer.waitedFor = !request->waiters.empty();
    }
    forgetHandled();
    return answer;
}

bool WalletClock::admits(Stamp& member) {
    if (!answer_) {
        member.arrived = now();
        return true;
    }
    // An answer may write a member twice; its first write has made it the member's value.
    const bool newer = answer_->sent > member.arrived || answer_->arrived == member.arrived;
    if (!newer || (!answer_->waitedFor && awaitsSentDuring(*answer_))) return false;
    member.arrived = answer_->arrived;
    return true;
}

bool WalletClock::awaitsSentDuring(const Answer& answer) const {
    return std::ranges::any_of(awaited_, [&](const Awaited& request) {
        return request.sent > answer.sent && request.sent < answer.arrived && request.isAwaited();
    });
}

void WalletClock::forgetHandled() {
    std::erase_if(awaited_, [](const Awaited& request) { return !request.isAwaited(); });
}

}  // namespace cardhall
