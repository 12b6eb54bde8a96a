/*
 * Stores letters with attachments and lets their receivers claim them. Letters come either from
 * other features, through the MailWanted event, or from players through send(), and both ways end
 * in deliver(). A player's gifts leave the wallet and account before delivery, then exist only as
 * rows of the letter until claim() adds them to the receiver. The status of the letter decides
 * whether there is something to claim, and moves from kToClaim to kClaimed once.
 */
#include "server/social/Mail.h"

namespace standin {
namespace {

enum Status { kPlain = 0, kToClaim = 1, kClaimed = 2 };

constexpr int kOverDailyLimit = 302;
// Bytes, not characters. Only send() checks these limits; letters that arrive as events are stored
// at any length.
constexpr std::size_t kLongestTitle = 100, kLongestContent = 600;
/// So that a list of the longest letters still fits an answer.
constexpr int kMostListed = 25;

// What a player may attach besides a car. Diamonds, locks and keys are not in the list, so send()
// ignores them.
constexpr Item kSendable[] = {Item::Gold,       Item::SwapCard,   Item::CompareBanCard,
                              Item::Times4Card, Item::Times8Card, Item::KickCard};

constexpr std::pair<const char*, const char*> kNotices[] = {
    {"欢迎来到游戏", "每日登录可领取金币，完成任务还有更多奖励。祝您玩得开心！"},
    {"温馨提示", "游戏中的金币与钻石均为虚拟道具，仅供娱乐。请合理安排游戏时间。"},
};

}  // namespace

Mail::Mail(Context& context) : context_(context), db_(context.db) {
    db_.script(R"(
        CREATE TABLE IF NOT EXISTS mail (
            id INTEGER PRIMARY KEY, uid INTEGER, sender INTEGER, title TEXT, content TEXT, time INTEGER,
            day INTEGER, status INTEGER, car INTEGER, unread INTEGER DEFAULT 1);
        CREATE INDEX IF NOT EXISTS mail_by_uid ON mail (uid);
        CREATE TABLE IF NOT EXISTS mail_items (mid INTEGER, item INTEGER, count INTEGER))");
    context.events.on<MailWanted>([this](const MailWanted& mail) { deliver(mail); });

    Api& api = context.api;
    api.action("MessageList", [this](const Call& call) { return list(call.account.uid); });
    api.action("MessageGetGift", [this](const Call& call) { return claim(call); });
    api.action("MessageSend", [this](const Call& call) { return send(call); });
    api.action("MessageReset", [this](const Call& call) {
        // Marks all the caller's letters as read at once, which brings `msg_number` of the next
        // HeartBeat to 0 unless new mail arrives. Listing alone marks nothing.
        db_.execute("UPDATE mail SET unread = 0 WHERE uid = ?", call.account.uid);
        return Answer();
    });
    api.extend("HeartBeat", [this](const Call& call, Json::Value& data) {
        data["msg_number"] =
            db_.number("SELECT COUNT(*) FROM mail WHERE uid = ? AND unread", call.account.uid);
    });
}

void Mail::deliver(const MailWanted& mail, int car) {
    std::vector<Amount> items = mail.attachments;
    // send() passes an entry for each sendable item, mostly with count 0. Without this step a
    // letter with no gift would be stored as one to claim.
    std::erase_if(items, [](const Amount& amount) { return amount.count <= 0; });
    const int mid = db_.insert(
        "INSERT INTO mail (uid, sender, title, content, time, day, status, car) VALUES (?, ?, ?, ?, ?, ?, ?, "
        "?)",
        mail.to, mail.from, mail.title, mail.content, context_.clock.now(), context_.clock.today(),
        int{items.empty() && car == 0 ? kPlain : kToClaim}, car);
    for (const Amount& amount : items) {
        // The item is stored as its enum number and read back by attachmentsOf(), so changing the
        // values of Item would change what letters already stored contain.
        db_.execute("INSERT INTO mail_items VALUES (?, ?, ?)", mid, static_cast<int>(amount.item),
                    amount.count);
    }
}

std::vector<Amount> Mail::attachmentsOf(int mid) const {
    std::vector<Amount> items;
    for (const Row& row : db_.query("SELECT item, count FROM mail_items WHERE mid = ?", mid)) {
        items.push_back({static_cast<Item>(row[0].asInt()), row[1].asInt64()});
    }
    return items;
}

Answer Mail::list(int uid) const {
    Json::Value letters(Json::arrayValue), notices(Json::arrayValue);
    // What is still to be claimed comes first, so that newer letters cannot push it off the list.
    for (const Row& row : db_.query(R"(SELECT id, sender, title, content, time, status, car FROM mail
                                       WHERE uid = ? ORDER BY status = ? DESC, id DESC LIMIT ?)",
                                    uid, int{kToClaim}, kMostListed)) {
        // A car travels in the letter's own row, 0 meaning none; other attachments are added
        // below, each under the key of its item.
        Json::Value& letter = letters.append(object({{"mid", row[0].asInt()},
                                                     {"fuid", row[1].asInt()},
                                                     {"title", row[2].asText()},
                                                     {"content", row[3].asText()},
                                                     {"date", row[4].asInt()},
                                                     {"status", row[5].asInt()},
                                                     {"motoring_id", row[6].asInt()}}));
        for (const Amount& amount : attachmentsOf(row[0].asInt())) letter[keyOf(amount.item)] = amount.count;
    }
    for (const auto& [title, content] : kNotices) {
        // The notices are not stored; they carry the current time in every answer.
        notices.append(object({{"title", title}, {"content", content}, {"date", context_.clock.now()}}));
    }
    return object({{"mymsgs", letters}, {"sysmsgs", notices}});
}

Answer Mail::claim(const Call& call) {
    const int uid = call.account.uid, mid = call.params["mid"].asInt();
    // The letter must belong to the caller and still be unclaimed, so a repeated claim ends here.
    const auto letter =
        db_.first("SELECT car FROM mail WHERE id = ? AND uid = ? AND status = ?", mid, uid, int{kToClaim});
    if (!letter) return refuse("没有可领取的礼品");
    // The only step that can still refuse comes first. The letter then stays to be claimed, and
    // the player can try again once there is room.
    if (!context_.wallets.change(uid, attachmentsOf(mid))) return refuse("持有数量已达上限");
    if (const int car = letter->front().asInt(); car != 0) {
        context_.accounts.update(uid, [car](Account& account) { ++account.cars[car - 1]; });
    }
    // Only the status changes. The rows in mail_items stay, so the list still shows the gift and
    // goldSentToday() still counts it.
    db_.execute("UPDATE mail SET status = ? WHERE id = ?", int{kClaimed}, mid);
    return object({{"gift", object({{"index", call.params["index"].asInt()}})}});
}

Answer Mail::send(const Call& call) {
    const int uid = call.account.uid, car = call.params["motoring_id"].asInt();
    MailWanted mail{call.params["tuid"].asId(), call.params["title"].asText(),
                    call.params["content"].asText()};
    mail.from = uid;
    if (!context_.accounts.find(mail.to)) return refuse("玩家不存在");
    if (mail.title.size() > kLongestTitle || mail.content.size() > kLongestContent) return refuse("内容过长");
    // The range is tested before the array is read: car 1 is counted in cars[0], and 0 means that
    // no car is sent.
    if (car < 0 || car > kCarCount || (car > 0 && call.account.cars[car - 1] == 0))
        return refuse("没有该座驾");

    std::vector<Amount> cost;
    for (const Item item : kSendable) {
        const int count = call.params[keyOf(item)].asInt();
        // A negative count would become a positive entry in `cost` and so add to the sender's
        // wallet.
        if (count < 0) return refuse("数量错误");
        mail.attachments.push_back({item, count});
        cost.push_back({item, -count});
    }
    // The setting counts in units of 10,000: 300 allows 3,000,000 a day, and reaching exactly that
    // is still accepted. The product is 64 bits wide, as a setting above 214,748 would overflow an
    // int.
    const std::int64_t dailyLimit = std::int64_t{context_.setting("sendmsg_amount").asInt()} * 10'000;
    if (goldSentToday(uid) + call.params["money"].asInt() > dailyLimit) {
        return refuse(kOverDailyLimit, "超过每日发送礼品总额");
    }
    // All items are taken in one change, the last step that can refuse. Car and letter follow only
    // when it has succeeded.
    if (!context_.wallets.change(uid, cost)) return refuse("礼品不足");
    if (car > 0) {
        context_.accounts.update(uid, [car](Account& account) {
            // Whoever gives away their last car of the kind they are using is left with no current
            // car.
            if (--account.cars[car - 1] == 0 && account.currentCar == car) account.currentCar = 0;
        });
    }
    deliver(mail, car);
    return context_.accounts.walletJson(uid);
}

std::int64_t Mail::goldSentToday(int uid) const {
    // Counts by the day stored at delivery, so the sum starts afresh when the clock's today()
    // moves on.
    return db_.number(
        "SELECT SUM(count) FROM mail JOIN mail_items ON mid = id WHERE sender = ? AND day = ? AND item = ?",
        uid, context_.clock.today(), static_cast<int>(Item::Gold));
}

}  // namespace standin
