/*
 * Ranks players by gold, by payments of today and yesterday, and by experience, and pays diamonds
 * back to the top payers of past days. Payments add up in daily_payments as PaymentMade events
 * arrive. payersOn() mixes in invented payments of bots and serves both the screen and the
 * rebates, so a payer is rewarded for the place among bots as well. A timer looks each minute for
 * days not yet rebated.
 */
#include "server/profile/Leaderboards.h"

#include <fmt/format.h>

#include <algorithm>

namespace standin {
namespace {

constexpr std::size_t kPlaces = 50;
/// Of the day's payments, by place. The leaderboard screen promises these.
constexpr std::array kRebatePercents{100, 50, 50, 50, 50, 20, 20, 20, 20, 20};

/// Bots never pay, but an empty list would look deserted. The same day always gives the same amount.
int pretendedPayment(int bot, int day) {
    constexpr std::array kAmounts{6, 6, 10, 12, 30, 36, 50, 68, 100, 130};
    // Seeded from day and uid instead of drawing from a shared generator, since payRebates()
    // builds the board again after the day is over and has to find the bots where the screen had
    // them.
    Random random(static_cast<std::uint64_t>(day) * Bots::kFirstUid + bot);
    return random.chance(0.12) ? random.pick(kAmounts) : 0;
}

}  // namespace

Leaderboards::Leaderboards(Context& context) : context_(context), rebates_(context.clock) {
    context.db.script(R"(CREATE TABLE IF NOT EXISTS daily_payments (
        uid INTEGER, day INTEGER, yuan INTEGER, rebated INTEGER DEFAULT 0, PRIMARY KEY (uid, day)))");
    context.api.action(
        "RankList", [this](const Call&) { return listRanks(); }, Access::Public);
    context.events.on<PaymentMade>([this](const PaymentMade& payment) {
        // One row per player and day: payments of 6 and then 30 leave 36.
        context_.db.execute(R"(INSERT INTO daily_payments (uid, day, yuan) VALUES (?, ?, ?)
                               ON CONFLICT DO UPDATE SET yuan = yuan + excluded.yuan)",
                            payment.uid, context_.clock.today(), payment.yuan);
    });
    rebates_.every(1min, [this] { payRebates(); });
}

/// The best of rows that hold a uid and an amount.
Leaderboards::Board Leaderboards::boardOf(const std::vector<Row>& rows) {
    Board board;
    for (const Row& row : rows) {
        // Capped while still 64 bits wide, so that a huge amount cannot wrap when it becomes an
        // int.
        const auto amount = static_cast<int>(std::min(row[1].asInt64(), kLargestAmount));
        if (amount > 0) board.push_back({row[0].asInt(), amount});
    }
    // Equal amounts keep the order of the rows. payersOn() puts players before bots, so a player
    // who paid 30 stands above a bot with 30.
    std::ranges::stable_sort(board, std::greater(), &Standing::amount);
    board.resize(std::min(board.size(), kPlaces));
    return board;
}

Leaderboards::Board Leaderboards::payersOn(int day) const {
    std::vector<Row> rows = context_.db.query("SELECT uid, yuan FROM daily_payments WHERE day = ?", day);
    for (const Row& bot :
         context_.db.query("SELECT uid FROM accounts WHERE uid < ? AND pay_total > 0", kFirstPlayerUid))
        rows.push_back({bot[0], pretendedPayment(bot[0].asInt(), day)});
    return boardOf(rows);
}

Json::Value Leaderboards::listRanks() const {
    const int today = context_.clock.today();
    Json::Value ranks(Json::arrayValue);
    for (const Board& board :
         {boardOf(context_.db.query("SELECT uid, money FROM wallets")), payersOn(today), payersOn(today - 1),
          boardOf(context_.db.query("SELECT uid, exp FROM accounts"))}) {
        int place = 0;
        for (const Standing& standing : board) {
            const Account account = context_.accounts.get(standing.uid);
            ranks.append(object({{"no", ++place},
                                 {"uid", account.uid},
                                 {"name", account.name},
                                 {"sex", account.sex},
                                 {"vlevel", account.payTotal},
                                 {"exp", account.exp},
                                 {"cur_motoring", account.currentCar},
                                 {"amount", standing.amount}}));
        }
        // Fills the board up to 50 entries. The four boards share one list without a label, so the
        // second starts at index 50 however few the first holds.
        for (std::size_t empty = board.size(); empty < kPlaces; ++empty) ranks.append(object({{"uid", 0}}));
    }
    return object({{"ranks", ranks}});
}

void Leaderboards::payRebates() {
    // Read once, so that the query and the update below cover the same days even if midnight
    // passes in between.
    const int today = context_.clock.today();
    for (const Row& due :
         context_.db.query("SELECT DISTINCT day FROM daily_payments WHERE day < ? AND NOT rebated", today)) {
        const Board payers = payersOn(due[0].asInt());
        for (std::size_t i = 0; i < std::min(payers.size(), kRebatePercents.size()); ++i) {
            const auto [uid, yuan] = payers[i];
            // A bot keeps its place and its rebate goes to nobody; those below do not move up.
            if (Bots::isBot(uid)) continue;
            // Rounded down: 30 yuan in third place give 15 diamonds, 6 yuan in sixth place give 1.
            const int diamonds =
                context_.wallets.award(uid, Item::Diamonds, std::int64_t{yuan} * kRebatePercents[i] / 100);
            context_.events.publish(MailWanted{
                uid, "充值返利", fmt::format("您获得充值榜第{}名，{}钻石返利已到账。", i + 1, diamonds)});
        }
    }
    // Marks the rows below tenth place too. Without this the next run would pay the same days
    // again.
    context_.db.execute("UPDATE daily_payments SET rebated = 1 WHERE day < ? AND NOT rebated", today);
}

}  // namespace standin
