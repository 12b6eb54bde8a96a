#include "core/model/WalletClock.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "engine/base/Log.h"

namespace cardhall {
namespace {

std::atomic<bool> checksWriters = false;

void reportUnsaidWriter() {
    engine::logError(
        "WalletClock: a value is written without saying whether an answer, a push or the device "
        "wrote it");
    if (checksWriters) std::abort();
}

}  // namespace

void WalletClock::checkWriters(bool on) {
    checksWriters = on;
}

bool WalletClock::Awaited::isAwaited() const {
    return !arrived || std::ranges::any_of(waiters, [](const auto& waiter) { return !waiter.expired(); });
}

void WalletClock::beginAccount() {
    ++account_;
    awaited_.clear();
}

WalletClock::Moment WalletClock::send() {
    forgetHandled();
    return awaited_.emplace_back(Awaited{.sent = now()}).sent;
}

void WalletClock::awaitBy(Moment sent, std::weak_ptr<const void> waiter) {
    const auto request = std::ranges::find(awaited_, sent, &Awaited::sent);
    if (request != awaited_.end()) request->waiters.push_back(std::move(waiter));
}

WalletClock::Answer WalletClock::arrive(Moment sent, Moment arrived, std::optional<Account> account) {
    Answer answer{.sent = sent, .arrived = arrived, .account = account};
    if (const auto request = std::ranges::find(awaited_, sent, &Awaited::sent); request != awaited_.end()) {
        request->arrived = true;
        answer.waitedFor = !request->waiters.empty();
    }
    forgetHandled();
    return answer;
}

WalletClock::Writing WalletClock::pushed(Moment arrived) {
    // Nobody waits for a push, but nothing is asked for during its flight either.
    return {*this, {.said = true, .answer = Answer{.sent = arrived, .arrived = arrived, .waitedFor = true}}};
}

bool WalletClock::admits(Stamp& member) {
    if (!writer_.said) reportUnsaidWriter();
    const std::optional<Answer>& answer = writer_.answer;
    if (answer && isLeft(answer->account)) return false;
    // A value of an account that a login has ended since gives way to whatever this one brings.
    if (answer && member.account == account_) {
        // An answer may write a member twice; its first write has made it the member's value.
        const bool newer = answer->sent > member.arrived || answer->arrived == member.arrived;
        if (!newer || (!answer->waitedFor && awaitsSentDuring(*answer))) return false;
    }
    member = {.arrived = answer ? answer->arrived : now(), .account = account_};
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
