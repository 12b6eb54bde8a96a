/// Keeps an older value from replacing a newer one where many writers write: the belongings (the wallet, the
/// props, the cars, ...), the unread count, and the account's values that more than the login brings (the
/// first-recharge flag, the experience, the profile's texts, ...).
///
/// The wallet has many writers: the answers of the HTTP API (purchases, exchanges, claims, the heartbeat),
/// the pushes of the game servers (a payment, a table's or a banker game's own wallet) and the device itself
/// (a stake taken before its draw is asked for). The unread count has two: the heartbeat, and the device,
/// which clears it when the letters are shown. Their values arrive in any order: the heartbeat's answer, read
/// on the server before a purchase, may be handled after the purchase's answer. The server says nothing of
/// when it read a value, so the client counts moments on one clock of its own: when each request is sent,
/// when each answer's transfer ends and each push comes off its socket, and when each member's current value
/// arrived.
///
/// Every write says whose value it is, by the scope that it happens in:
///
/// - an answer's (`answering`): it was read on the server somewhere between its request's sending and its
///   arrival, so it replaces a member's value only if the request was sent after that value arrived, or if
///   that same answer wrote it. An answer that nobody waits for (the heartbeat's) is moreover left while the
///   answer to a request sent during its flight is still awaited, whether it has not arrived or has arrived
///   and not yet been handled: that answer is the newer one. The scope goes with the answer, so a value that
///   a screen keeps and writes later (the prize wheel's, when its light stops) still counts as the answer's;
/// - a push's (`pushed`): as new as the moment it arrived on its socket, however long it then waited for its
///   link's poll. It replaces a value that arrived before it;
/// - the device's own (`onDevice`): newer than all before it, also inside an answer's or a push's scope.
///
/// A write that says none is a fault in its writer. It is logged and counts as the device's own; the test
/// programs have it end the program instead (`checkWriters`), so that the next such writer shows.
///
/// A login as another account begins that account (`beginAccount`). An answer to a request sent for the
/// account before it is dropped, whenever it arrives; a member's value of that account gives way to any
/// writer of the new one, so the login's own answer replaces them all.
///
/// Each member keeps its own moment, since an answer that does not write a member says nothing of how new
/// that member is. When it cannot be known which of two values is the newer, the one on screen stays; the
/// next heartbeat, sent after it arrived, brings the server's.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Arrivals.h"

namespace cardhall {

class WalletClock {
public:
    /// Later moments are larger. Every moment that the clock hands out is a new one, on the one count on
    /// which the HTTP client stamps the end of each transfer.
    using Moment = engine::Moment;

    /// A new moment, for anything that arrives now. Callable from any thread, such as a socket's reader.
    static Moment now() { return engine::nextMoment(); }

    /// Whether a write that says no writer ends the program, rather than only being logged. For every
    /// process.
    static void checkWriters(bool on);

    /// Numbers the accounts that have logged in during the run, from 0 before the first.
    using Account = int;

    /// The moments of one HTTP answer.
    struct Answer {
        Moment sent = 0;         ///< the request's
        Moment arrived = 0;      ///< the answer's
        bool waitedFor = false;  ///< by somebody on screen
        /// That the request was sent for; none for a request that no account makes, such as a login.
        std::optional<Account> account;
    };

    /// When a member's current value arrived, and for which account.
    struct Stamp {
        Moment arrived = 0;
        Account account = 0;
    };

    /// While it lives, whatever the members are given is one writer's. Scopes nest; the innermost holds.
    class Writing {
    public:
        Writing(const Writing&) = delete;
        Writing& operator=(const Writing&) = delete;
        ~Writing() { clock_.writer_ = outer_; }

    private:
        friend class WalletClock;
        struct Writer {
            bool said = false;
            /// Of an answer, or of a push, which is read the moment it arrives; none for the device's own.
            std::optional<Answer> answer;
        };

        Writing(WalletClock& clock, Writer writer) : clock_(clock), outer_(clock.writer_) {
            clock.writer_ = writer;
        }

        WalletClock& clock_;
        Writer outer_;
    };

    // The accounts.

    Account account() const { return account_; }
    /// A login as another account. From now on nothing sent for an account before it is awaited, and no
    /// answer to it is taken.
    void beginAccount();
    /// Whether a request sent for `account` was sent for one that a login has ended since.
    bool isLeft(std::optional<Account> account) const { return account && *account != account_; }

    // The requests of the HTTP API.

    /// A request is sent now; its answer is awaited from now on.
    Moment send();
    /// Until `waiter` is gone, the answer to the request sent at `sent` is awaited also once it has arrived.
    void awaitBy(Moment sent, std::weak_ptr<const void> waiter);
    /// The answer to the request sent at `sent` for `account` arrived at `arrived`, when its transfer ended.
    Answer arrive(Moment sent, Moment arrived, std::optional<Account> account = std::nullopt);

    // Whose values are written.

    [[nodiscard]] Writing answering(Answer answer) { return {*this, {.said = true, .answer = answer}}; }
    /// A game server's message, which arrived on its socket at `arrived`.
    [[nodiscard]] Writing pushed(Moment arrived);
    /// What the device decides, also while an answer or a push is handled.
    [[nodiscard]] Writing onDevice() { return {*this, {.said = true}}; }

    /// Whether a value being written now may replace the member's. If so, it is the member's from now on.
    bool admits(Stamp& member);

private:
    struct Awaited {
        Moment sent;
        bool arrived = false;
        std::vector<std::weak_ptr<const void>> waiters;

        bool isAwaited() const;
    };

    bool awaitsSentDuring(const Answer& answer) const;
    void forgetHandled();

    Writing::Writer writer_;
    std::vector<Awaited> awaited_;  ///< in the order of sending
    Account account_ = 0;
};

/// A value that answers, pushes and the device write, such as the gold, a prop's count or the cars: read as
/// a `T`, and written only when its clock admits the value.
template <class T>
class Clocked {
public:
    explicit Clocked(WalletClock& clock, T value = {}) : clock_(clock), value_(std::move(value)) {}
    Clocked(const Clocked&) = delete;

    Clocked& operator=(T value) {
        if (clock_.admits(stamp_)) value_ = std::move(value);
        return *this;
    }
    Clocked& operator=(const Clocked& other) { return *this = other.value_; }
    /// The device's own value, newer than all before it even while an answer is handled.
    void setOnDevice(T value) {
        const auto own = clock_.onDevice();
        *this = std::move(value);
    }

    operator const T&() const { return value_; }
    /// The value, where a conversion is not looked for: a text joined to another, or given to a template.
    const T& get() const { return value_; }
    friend bool operator==(const Clocked& clocked, const T& value) { return clocked.value_ == value; }
    /// One of the counts, of a value that holds several.
    decltype(auto) operator[](std::size_t index) const requires requires(const T& counts) { counts[index]; }
    { return value_[index]; }
    /// Writes one of the counts, and leaves the others as they are.
    template <class Count>
    void setAt(std::size_t index, Count count) {
        T counts = value_;
        counts[index] = std::move(count);
        *this = std::move(counts);
    }

private:
    WalletClock& clock_;
    WalletClock::Stamp stamp_;
    T value_;
};

using ClockedInt = Clocked<int>;

}  // namespace cardhall
