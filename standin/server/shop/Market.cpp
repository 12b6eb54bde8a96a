/*
 * Lets players sell gold for diamonds, with bots as a second party on both sides. Gold and fee
 * leave the seller's wallet when putOnSale() writes the lot; from there it ends in closeSale(),
 * which pays both sides and marks it sold, or in withdraw(), which refunds the seller and deletes
 * it. Bots use the same two functions: restock() fills up their lots whenever the market is
 * listed, and a timer runs buyFairOffers(). Seat events keep the set of players at a table, who
 * may not sell meanwhile.
 */
#include "server/shop/Market.h"

#include <fmt/format.h>

namespace standin {
namespace {

constexpr int kBadOffer = 301, kTooManyLots = 302, kTooLittleLeft = 303, kPriceTooLow = 304, kVipTooLow = 305,
              kAtTable = 306;

/// As the client numbers them.
constexpr int kOnSale = 0, kSold = 1;

constexpr int kListedLots = 100;
constexpr auto kBotRound = 10s;
/// Bots leave a lot to the other players for so long.
constexpr std::chrono::seconds kBotPatience = 30s;

// describe() reads these columns by position, so a change of order here must be made there too.
// Callers append their own WHERE.
const std::string kSelectLots = "SELECT id, seller, buyer, gold, price, status, created, updated FROM lots ";

}  // namespace

Market::Market(Context& context) : context_(context) {
    context.db.script(R"(CREATE TABLE IF NOT EXISTS lots (
        id INTEGER PRIMARY KEY AUTOINCREMENT, seller INTEGER, buyer INTEGER, gold INTEGER, fee INTEGER,
        price INTEGER, status INTEGER, created INTEGER, updated INTEGER))");
    Api& api = context.api;
    api.action("BourseSell", [this](const Call& call) {
        return sell(call.account, call.params["smoney"].asInt(), call.params["srmb"].asInt());
    });
    api.action("BourseList", [this](const Call&) {
        // Runs before the query so that the answer already contains the new lots.
        restock();
        return object({{"bourselist", lotsOnSale()}});
    });
    api.action("BourseMyList", [this](const Call& call) {
        return object({{"bourselist", lotsOf(call.account.uid)}});
    });
    api.action("BourseBuy",
               [this](const Call& call) { return buy(call.account.uid, call.params["sid"].asInt()); });
    api.action("BourseRecycle",
               [this](const Call& call) { return withdraw(call.account.uid, call.params["sid"].asInt()); });

    // Table 0 means that the player sits nowhere. Erasing first and inserting after covers taking,
    // changing and leaving a seat alike.
    context.events.on<SeatChanged>([this](const SeatChanged& seat) {
        seated_.erase(seat.uid);
        if (seat.table != 0) seated_.insert(seat.uid);
    });
    context.clock.every(kBotRound, [this] { buyFairOffers(); });
}

// Checks what can be refused without touching the wallet; whether the gold suffices is left to
// putOnSale().
Answer Market::sell(const Account& seller, int gold, int price) {
    const int uid = seller.uid;
    const std::optional<int> least = leastPrice(gold);
    // A price of 0 has to stop here, as the lists divide gold by price.
    if (!least || price <= 0) return refuse(kBadOffer, "数量或售价不正确");
    if (context_.accounts.vipLevel(seller) < rule("seller_vip")) return refuse(kVipTooLow, "VIP等级不够");
    if (seated_.contains(uid)) return refuse(kAtTable, "正在游戏中");
    if (price < *least) return refuse(kPriceTooLow, "售价过低");
    // Sold lots stay in the table but take up no place in this limit.
    if (context_.db.number("SELECT count(*) FROM lots WHERE seller = ? AND status = ?", uid, kOnSale) >=
        context_.setting("bourse_number").asInt()) {
        return refuse(kTooManyLots, "商品个数已达上限");
    }
    if (!putOnSale(uid, gold, price)) return refuse(kTooLittleLeft, "金币不足");
    return object({{"bourseinfo", object({{"money", gold}, {"rmb", price}})}});
}

// closeSale() does not tell why it failed, so a sold lot, an unknown one, the buyer's own and a
// lack of diamonds share one answer.
Answer Market::buy(int uid, int lot) {
    const std::optional<int> gold = closeSale(uid, lot);
    return gold ? receipt(uid, *gold, lotsOnSale()) : refuse("商品已售出，或钻石不足");
}

// Matching the seller and the status keeps others' lots and sold ones out. The fee comes from the
// row, not from feeFor(), so a changed setting does not alter the refund: 100,000 gold listed with
// a fee of 5,000 brings back 105,000.
Answer Market::withdraw(int uid, int lot) {
    const auto held = context_.db.first(
        "SELECT gold + fee FROM lots WHERE id = ? AND seller = ? AND status = ?", lot, uid, kOnSale);
    if (!held) return refuse("商品不存在");
    const int gold = held->front().asInt();
    // The wallet comes first: if it cannot take the gold, the lot stays on sale.
    if (!context_.wallets.change(uid, Item::Gold, gold)) return refuse("金币已达上限");
    context_.db.execute("DELETE FROM lots WHERE id = ?", lot);
    return receipt(uid, gold, lotsOf(uid));
}

// Best bargain first. The division is between integers, so 100,000 gold for 30 diamonds ranks as
// 3333; lots that rank equal come oldest first.
Json::Value Market::lotsOnSale() const {
    return describe(context_.db.query(kSelectLots + "WHERE status = ? ORDER BY gold / price DESC, id LIMIT ?",
                                      kOnSale, kListedLots));
}

// Lots on sale have the lower status and come before the sold ones, with the newest first within
// each group.
Json::Value Market::lotsOf(int uid) const {
    return describe(context_.db.query(kSelectLots + "WHERE seller = ? ORDER BY status, id DESC LIMIT ?", uid,
                                      kListedLots));
}

Json::Value Market::describe(const std::vector<Row>& lots) const {
    Json::Value list(Json::arrayValue);
    for (const Row& lot : lots) {
        const int seller = lot[1].asInt(), gold = lot[3].asInt(), price = lot[4].asInt();
        list.append(object({{"id", lot[0].asInt()},
                            {"name", context_.accounts.get(seller).name},
                            {"suid", seller},
                            {"buid", lot[2].asInt()},
                            {"money", gold},
                            {"rmb", price},
                            {"ratio", gold / price},
                            {"status", lot[5].asInt()},
                            {"create_time", lot[6].asInt()},
                            {"update_time", lot[7].asInt()}}));
    }
    return list;
}

Answer Market::receipt(int uid, int gold, Json::Value lots) const {
    Json::Value data = object({{"give_money", gold}, {"bourselist", std::move(lots)}});
    context_.accounts.writeWallet(uid, data);
    return data;
}

// Accepts just the amounts listed in the settings and prices them in multiples of the first one.
// With a first amount of 10,000 and a ratio of 12, 50,000 gold costs at least 5 * 12 = 60
// diamonds.
std::optional<int> Market::leastPrice(int gold) const {
    const JsonView amounts = context_.setting("bourse_money");
    const auto isThisAmount = [gold](JsonView amount) { return amount.asInt() == gold; };
    if (gold <= 0 || std::ranges::none_of(amounts.items(), isThisAmount)) return std::nullopt;
    // Whole multiples of the first amount, as the client reckons.
    const int first = amounts[0].asInt();
    // The quotient is cut to a whole number, so 25,000 counts as 2 times 10,000. A first amount of
    // 0 or less counts as one multiple, which avoids dividing by zero.
    const std::int64_t multiple = first > 0 ? gold / first : 1;
    return static_cast<int>(
        std::min(multiple * context_.setting("bourse_rmb_ratio").asInt(), kLargestAmount));
}

// The setting is a percentage. The product is formed in 64 bits, as a large amount times the
// percentage could exceed an int, and fractions are dropped.
int Market::feeFor(int gold) const {
    return static_cast<int>(std::int64_t{gold} * context_.setting("bourse_charge_ratio").asInt() / 100);
}

bool Market::putOnSale(int uid, int gold, int price) {
    const std::int64_t cost = std::int64_t{gold} + feeFor(gold);
    // The seller must keep a base amount after paying. With a base of 10,000, selling 100,000 at a
    // fee of 5,000 takes a wallet of at least 115,000.
    if (context_.wallets.gold(uid) - cost < context_.setting("bourse_base_money").asInt()) return false;
    if (!context_.wallets.change(uid, Item::Gold, -cost)) return false;
    const std::time_t now = context_.clock.now();
    // The values follow the order of the table's columns. Buyer 0 stands for nobody until
    // closeSale() fills it in.
    context_.db.execute("INSERT INTO lots VALUES (NULL, ?, 0, ?, ?, ?, ?, ?, ?)", uid, gold, feeFor(gold),
                        price, kOnSale, now, now);
    return true;
}

// Gives the lot's gold, or nothing if the lot is not on sale, is the buyer's own, or a wallet
// refuses. The fee goes to neither side.
std::optional<int> Market::closeSale(int buyer, int lot) {
    const auto row =
        context_.db.first("SELECT seller, gold, price FROM lots WHERE id = ? AND status = ? AND seller != ?",
                          lot, kOnSale, buyer);
    if (!row) return std::nullopt;
    const int seller = (*row)[0].asInt(), gold = (*row)[1].asInt(), price = (*row)[2].asInt();

    Transaction transaction(context_.db);
    // The buyer is changed first. If the seller then cannot take the diamonds, leaving without
    // commit() undoes the buyer's part.
    if (!context_.wallets.change(buyer, {{Item::Diamonds, -price}, {Item::Gold, gold}}) ||
        !context_.wallets.change(seller, Item::Diamonds, price)) {
        return std::nullopt;
    }
    context_.db.execute("UPDATE lots SET buyer = ?, status = ?, updated = ? WHERE id = ?", buyer, kSold,
                        context_.clock.now(), lot);
    if (!Bots::isBot(seller)) {
        context_.events.publish(
            MailWanted{seller, "金币已售出",
                       fmt::format("您在市场出售的{}金币已被买走，{}钻石已经到账。", gold, price)});
    }
    transaction.commit();
    return gold;
}

// Fills up to the number of lots set for bots, whose uids lie below kFirstPlayerUid. Lots of
// players do not count.
void Market::restock() {
    const std::vector<JsonView> amounts = context_.setting("bourse_money").items();
    auto stocked = context_.db.number("SELECT count(*) FROM lots WHERE status = ? AND seller < ?", kOnSale,
                                      kFirstPlayerUid);
    for (; !amounts.empty() && stocked < rule("bot_lots"); ++stocked) {
        // Takes the amounts in turn: with three amounts and four lots in stock, the next one is
        // amounts[4 % 3], the second.
        const int gold = amounts[stocked % amounts.size()].asInt();
        const int least = std::max(leastPrice(gold).value_or(0), 1);
        // Never below what a bot would pay for it, or buying and selling again would make diamonds.
        const int price = context_.random.between(least * rule("fair_percent") / 100,
                                                  least * rule("dearest_percent") / 100);
        // The award matches what putOnSale() takes, gold plus fee, so the sale itself leaves the
        // bot with the gold it was hired with.
        const std::optional<int> bot = context_.bots.hire(context_.setting("bourse_base_money").asInt());
        if (!bot) return;
        context_.wallets.award(*bot, Item::Gold, std::int64_t{gold} + feeFor(gold));
        putOnSale(*bot, gold, price);
        context_.bots.release(*bot);
    }
}

// Considers players' lots alone; otherwise bots would trade among themselves.
void Market::buyFairOffers() {
    for (const Row& lot : context_.db.query(
             "SELECT id, gold, price FROM lots WHERE status = ? AND seller >= ? AND created <= ?", kOnSale,
             kFirstPlayerUid, context_.clock.now() - kBotPatience.count())) {
        const std::int64_t price = lot[2].asInt64(), least = leastPrice(lot[1].asInt()).value_or(0);
        // Compares without dividing. For a least price of 60 and a fair percentage of 110, the
        // bound is 6600: 66 diamonds are accepted, 67 are not. An amount that is no longer sold
        // has a least price of 0 and is passed over.
        if (price * 100 > least * rule("fair_percent")) continue;
        const int bot = context_.bots.any();
        // closeSale() charges a bot like any other buyer, so the diamonds must be in its wallet
        // beforehand.
        context_.wallets.award(bot, Item::Diamonds, price);
        closeSale(bot, lot[0].asInt());
    }
}

}  // namespace standin
