/*
 * Sells props and cars for diamonds and lists a player's payments. Both purchases look their id up
 * in the configuration, refuse what they don't find, and answer with the wallet as it stands
 * afterwards. A prop's price and contents go into one wallet change, while a car is added to the
 * account only after its price is paid.
 */
#include "server/shop/Store.h"

namespace standin {
namespace {

constexpr int kListedPayments = 100;
constexpr int kPaidInMoney = 1;

/// What a prop of the configuration holds, by its "type" from 1 on.
const std::vector<Item> kPropContents[] = {
    {Item::SwapCard},
    {Item::CompareBanCard},
    {Item::Times4Card},
    {Item::Times8Card},
    {Item::KickCard},
    {Item::SwapCard, Item::CompareBanCard, Item::Times4Card, Item::Times8Card, Item::KickCard},
    {Item::Lock},
    {Item::Key},
};

}  // namespace

Store::Store(Context& context) : context_(context) {
    Api& api = context.api;
    api.action("ExchangeProp", [this](const Call& call) {
        return buyProp(call.account.uid, call.params["prop_id"].asInt());
    });
    api.action("MotoringList", [this](const Call&) { return object({{"motorings", cars().raw()}}); });
    api.action("MotoringBuy",
               [this](const Call& call) { return buyCar(call.account.uid, call.params["mid"].asInt()); });
    api.action("PayRecord", [this](const Call& call) { return listPayments(call.account.uid); });
}

Answer Store::buyProp(int uid, int id) {
    const JsonView prop = context_.setting("props").withId(id).value_or(JsonView());
    const int type = prop["type"].asInt();
    // The type is the 1-based index into kPropContents, so this range check must come before the
    // lookup below.
    if (type < 1 || type > std::ssize(kPropContents)) return refuse("道具不存在");

    std::vector<Amount> amounts{{Item::Diamonds, -prop["rmb"].asInt()}};
    // `num` applies to each item of the type: type 6 with num 3 and rmb 20 takes 20 diamonds and
    // adds 3 of each of the five cards.
    for (const Item item : kPropContents[type - 1]) amounts.push_back({item, prop["num"].asInt()});
    if (!context_.wallets.change(uid, amounts)) return refuse("钻石不足");
    return context_.accounts.walletJson(uid);
}

Answer Store::buyCar(int uid, int id) {
    const std::optional<JsonView> car = cars().withId(id);
    // The id also indexes the account's cars, so being configured is not enough: it must lie
    // within 1 to kCarCount.
    if (!car || id < 1 || id > kCarCount) return refuse("座驾不存在");
    if (!context_.wallets.change(uid, Item::Diamonds, -(*car)["rmb"].asInt())) return refuse("钻石不足");
    context_.accounts.update(uid, [id](Account& account) {
        // Ids start at 1 and the array at 0, so car 3 is counted in cars[2]. Only a player without
        // a current car has the new one chosen for them.
        ++account.cars[id - 1];
        if (account.currentCar == 0) account.currentCar = id;
    });
    return context_.accounts.walletJson(uid);
}

Answer Store::listPayments(int uid) const {
    Json::Value records(Json::arrayValue);
    for (const Row& row :
         context_.db.query("SELECT time, yuan FROM payments WHERE uid = ? ORDER BY id DESC LIMIT ?", uid,
                           kListedPayments)) {
        records.append(
            object({{"create_time", row[0].asInt()}, {"type", kPaidInMoney}, {"rmb", row[1].asInt()}}));
    }
    return object({{"payrecords", records}});
}

}  // namespace standin
