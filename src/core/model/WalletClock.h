/// Keeps an older wallet from replacing a newer one.
///
/// The wallet has many writers: the answers of the HTTP API (purchases, exchanges, claims, the heartbeat) and
/// the pushes of the game servers (a payment, a table's or a banker game's own wallet). Their values arrive
/// in any order: the heartbeat's answer, read on the server before a purchase, may be handled after the
/// purchase's answer. The server says nothing of when it read a wallet, so the client counts moments on one
/// clock of its own: when each request is sent, when each answer arrives, and when the wallet's current value
/// arrived. An answer was read on the server somewhere between its request's sending and its arrival, so
///
/// - a value written while an answer is handled replaces the wallet only if its request was sent after the
///   current value arrived, or if it comes from that same answer;
/// - a value written at any other time (a push, a change made on the device) is newer than all before it.
///
/// When it cannot be known which of two values is the newer, the one on screen stays; the next heartbeat,
/// sent after it arrived, brings the server's. The heartbeat, which nobody on screen waits for, also gives
/// way to the answer still awaited to a request sent while the beat was on its way (see HeartBeatTimer).
#pragma once

#include <cstdint>
#include <optional>

namespace cardhall {

class WalletClock {
public:
    /// Later moments are larger. Every moment that the clock hands out is a new one.
    using Moment = std::uint64_t;

    /// The moments of one HTTP answer.
    struct Answer {
        Moment sent = 0;     ///< the request's
        Moment arrived = 0;  ///< the answer's
    };

    /// While it lives, whatever the wallet's members are given comes from this answer.
    class Answering {
    public:
        Answering(const Answering&) = delete;
        Answering& operator=(const Answering&) = delete;
        ~Answering() { clock_.answer_ = outer_; }

    private:
        friend class WalletClock;
        Answering(WalletClock& clock, Answer answer) : clock_(clock), outer_(clock.answer_) {
            clock.answer_ = answer;
        }

        WalletClock& clock_;
        std::optional<Answer> outer_;
    };

    Moment now() { return ++now_; }
    [[nodiscard]] Answering answering(Answer answer) { return {*this, answer}; }

    /// Whether a value being written now may replace the wallet's. If so, it is the wallet's value from now
    /// on.
    bool admits();

private:
    Moment now_ = 0;
    Moment arrived_ = 0;  ///< of the wallet's current value
    std::optional<Answer> answer_;
};

/// Gold, diamonds or vouchers: read as an int, and written only when its clock admits the value.
class WalletValue {
public:
    explicit WalletValue(WalletClock& clock) : clock_(clock) {}
    WalletValue(const WalletValue&) = delete;

    WalletValue& operator=(int value) {
        if (clock_.admits()) value_ = value;
        return *this;
    }
    WalletValue& operator=(const WalletValue& other) { return *this = other.value_; }
    operator int() const { return value_; }

private:
    WalletClock& clock_;
    int value_ = 0;
};

}  // namespace cardhall
