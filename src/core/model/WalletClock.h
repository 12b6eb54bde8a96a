/// Keeps an older value from replacing a newer one where many writers write: the wallet and the unread count.
///
/// The wallet has many writers: the answers of the HTTP API (purchases, exchanges, claims, the heartbeat) and
/// the pushes of the game servers (a payment, a table's or a banker game's own wallet). The unread count has
/// two: the heartbeat, and the device, which clears it when the letters are shown. Their values arrive in any
/// order: the heartbeat's answer, read on the server before a purchase, may be handled after the purchase's
/// answer. The server says nothing of when it read a value, so the client counts moments on one clock of its
/// own: when each request is sent, when each answer arrives, and when each member's current value arrived.
/// An answer was read on the server somewhere between its request's sending and its arrival, so
///
/// - a value written while an answer is handled replaces a member's only if the answer's request was sent
///   after the member's current value arrived, or if that same answer wrote it;
/// - an answer that nobody waits for (the heartbeat's) is moreover left while the answer to a request sent
///   during its flight is still awaited, whether it has not arrived or has arrived and not yet been handled:
///   that answer is the newer one;
/// - a value written at any other time (a push, a change made on the device, also one made while an answer is
///   handled, under `onDevice`) is newer than all before it.
///
/// Each member keeps its own moment, since an answer that does not write a member says nothing of how new
/// that member is. When it cannot be known which of two values is the newer, the one on screen stays; the
/// next heartbeat, sent after it arrived, brings the server's.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace cardhall {

class WalletClock {
public:
    /// Later moments are larger. Every moment that the clock hands out is a new one.
    using Moment = std::uint64_t;

    /// The moments of one HTTP answer.
    struct Answer {
        Moment sent = 0;         ///< the request's
        Moment arrived = 0;      ///< the answer's
        bool waitedFor = false;  ///< by somebody on screen
    };

    /// When a member's current value arrived.
    struct Stamp {
        Moment arrived = 0;
    };

    /// While it lives, whatever the members are given comes from one answer, or from the device.
    class Answering {
    public:
        Answering(const Answering&) = delete;
        Answering& operator=(const Answering&) = delete;
        ~Answering() { clock_.answer_ = outer_; }

    private:
        friend class WalletClock;
        Answering(WalletClock& clock, std::optional<Answer> answer) : clock_(clock), outer_(clock.answer_) {
            clock.answer_ = answer;
        }

        WalletClock& clock_;
        std::optional<Answer> outer_;
    };

    // The requests of the HTTP API.

    /// A request is sent now; its answer is awaited from now on.
    Moment send();
    /// Until `waiter` is gone, the answer to the request sent at `sent` is awaited also once it has arrived.
    void awaitBy(Moment sent, std::weak_ptr<const void> waiter);
    /// The answer to the request sent at `sent` arrives now.
    Answer arrive(Moment sent);

    [[nodiscard]] Answering answering(Answer answer) { return {*this, answer}; }
    /// What the device decides while an answer is handled is its own, not the answer's.
    [[nodiscard]] Answering onDevice() { return {*this, std::nullopt}; }

    /// Whether a value being written now may replace the member's. If so, it is the member's from now on.
    bool admits(Stamp& member);

private:
    struct Awaited {
        Moment sent;
        bool arrived = false;
        std::vector<std::weak_ptr<const void>> waiters;

        bool isAwaited() const;
    };

    Moment now() { return ++now_; }
    bool awaitsSentDuring(const Answer& answer) const;
    void forgetHandled();

    Moment now_ = 0;
    std::optional<Answer> answer_;
    std::vector<Awaited> awaited_;  ///< in the order of sending
};

/// Gold, diamonds, vouchers or the unread count: read as an int, and written only when its clock admits the
/// value.
class ClockedInt {
public:
    explicit ClockedInt(WalletClock& clock, int value = 0) : clock_(clock), value_(value) {}
    ClockedInt(const ClockedInt&) = delete;

    ClockedInt& operator=(int value) {
        if (clock_.admits(stamp_)) value_ = value;
        return *this;
    }
    ClockedInt& operator=(const ClockedInt& other) { return *this = other.value_; }
    /// The device's own value, newer than all before it even while an answer is handled.
    void setOnDevice(int value) {
        const auto own = clock_.onDevice();
        *this = value;
    }
    operator int() const { return value_; }

private:
    WalletClock& clock_;
    WalletClock::Stamp stamp_;
    int value_;
};

}  // namespace cardhall
