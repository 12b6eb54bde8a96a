/*
 * Checks what a player sees of the hall: the configuration, the heartbeat, payments, the exchange
 * of diamonds for gold, and photos. Calls go through the client's own interface, while run(),
 * setCount() and setGold() reach into the server to prepare a state directly. The heartbeat serves
 * as the view of what an account holds, so several tests read it before and after a change.
 */
#include "server/hall/Photos.h"
#include "support/server/ServerTest.h"

namespace standin {
namespace {

using support::ApiClient;
using support::ApiReply;

class ServerHall : public support::ServerTest {
protected:
    // Registered before the test body runs, so the server is already up by then. Options changed
    // in a body take effect only after restart().
    ApiClient player = newPlayer();
};

TEST_F(ServerHall, TheConfigurationIsFullAndItsAddressesAreLive) {
    // A client that has not logged in can read the configuration, since it needs the addresses
    // first.
    const ApiReply config = ApiClient(server()).call("GameConf");
    for (const auto& [key, size] : {std::pair("venues", 5),
                                    {"fast_buy", 5},
                                    {"vip_config", 18},
                                    {"vip_desc", 18},
                                    {"vip_give_money", 18},
                                    {"safebox_moneys", 18},
                                    {"safebox_num", 18},
                                    {"gifts", 6},
                                    {"awardes", 6},
                                    {"lottery_config", 16},
                                    {"login_reward_money", 7},
                                    {"bourse_money", 4},
                                    {"no_sms_pay", 3}}) {
        EXPECT_EQ(config[key].size(), size) << key;
    }
    EXPECT_FALSE(config.data.isMember("stand_in"));
    EXPECT_EQ(config["hongbao_port"].asInt(), server().portOf("hongbao"));
    // The index counts from 0, so the fifth venue is the one that leads to the service called
    // table4.
    EXPECT_EQ(config["venues"][4]["port"].asInt(), server().portOf("table4"));
    EXPECT_EQ(config["venues"][4]["ip"].asText(), "127.0.0.1");

    const std::string origin = fmt::format("http://127.0.0.1:{}", server().port());
    for (const std::string& key : config.data.getMemberNames()) {
        if (!key.ends_with("_url")) continue;
        // Must stop the test on failure: substr() below throws when the text is shorter than the
        // origin.
        ASSERT_THAT(config[key].asText(), testing::StartsWith(origin));
        EXPECT_EQ(player.fetch(config[key].asText().substr(origin.size())).status, 200) << key;
    }
}

TEST_F(ServerHall, TheHeartbeatCarriesAllThatThePlayerOwns) {
    setCount(player.uid, Item::Key, 77);
    run([&](Context& context) {
        // Writes the first or last element of a list, to catch a numbering that is off by one: the
        // last car must come out as motoring9 and the first gift as gift1.
        context.accounts.update(player.uid, [](Account& account) {
            account.cars.back() = 2;
            account.currentCar = 9;
            account.gifts.front() = 5;
            account.payTotal = 30;
        });
        EXPECT_EQ(context.accounts.vipLevel(context.accounts.get(player.uid)), 2);
    });
    const ApiReply beat = player.call("HeartBeat");
    for (const auto& [key, count] :
         {std::pair("yaoshi", 77), {"motoring9", 2}, {"cur_motoring", 9}, {"gift1", 5}, {"pay_total", 30}}) {
        EXPECT_EQ(beat[key].asInt(), count) << key;
    }
}

TEST_F(ServerHall, ACrowdCountsAmongThePlayersOnline) {
    // The count without a crowd is measured rather than assumed, so the checks below hold whatever
    // the server counts by itself.
    const int alone = player.call("HeartBeat")["onplay"].asInt();
    options.crowd = 54'321;
    restart();
    EXPECT_EQ(player.call("HeartBeat")["onplay"].asInt(), alone + 54'321);
    EXPECT_EQ(player.call("GameConf")["onplay"].asInt(), alone + 54'321);
}

TEST_F(ServerHall, APaymentCreditsDiamondsAndItsBonuses) {
    setCount(player.uid, Item::Diamonds, 0);
    configure("pay_event_isopen", 0);
    // Listening has to start before the payments, as the lists gather only what is published from
    // here on.
    const auto made = overhear<PaymentMade>();
    const auto mail = overhear<MailWanted>();

    EXPECT_THAT(player.pay(6).desc, testing::HasSubstr("12钻石")) << "the first is doubled";
    EXPECT_TRUE(player.pay(100).ok());
    // 6 yuan doubled gives 12, and 100 yuan gives 110, its own bonus included. The total paid
    // counts yuan and not diamonds, hence 106 below.
    EXPECT_EQ(countOf(player.uid, Item::Diamonds), 12 + 110);
    EXPECT_EQ(player.call("HeartBeat")["pay_total"].asInt(), 106);
    ASSERT_EQ(made->size(), 2);
    EXPECT_TRUE(made->front().first && !made->back().first);
    EXPECT_EQ(
        std::count_if(mail->begin(), mail->end(), [](const MailWanted& m) { return m.title == "首充礼包"; }),
        1);
}

TEST_F(ServerHall, ABadPaymentChangesNothing) {
    // Leaves room for 5 diamonds, so a payment of 6 is valid in itself but would overflow the
    // balance.
    setCount(player.uid, Item::Diamonds, kLargestAmount - 5);
    const Json::Value before = player.call("HeartBeat").data;
    for (const int yuan : {0, -6, 6, 2'000'000'000}) EXPECT_FALSE(player.pay(yuan).ok()) << yuan;
    ApiClient stranger = player;
    stranger.skey = "guess";
    // 1 yuan would still fit, even doubled, so it is the wrong key that refuses this one.
    EXPECT_FALSE(stranger.pay(1).ok());
    // Even a body that cannot be parsed is answered with JSON, or value() would throw here.
    EXPECT_NE(parseJson(player.fetch("/pay", "[not json").body).value()["ret"], 0);
    // Compares the whole heartbeat, so a change to any part of it would show.
    EXPECT_EQ(player.call("HeartBeat").data, before);
}

TEST_F(ServerHall, DiamondsBuyGold) {
    const auto buy = [&](const Json::Value& id) {
        return player.call("ExchangeMoney", object({{"goods_id", id}}));
    };
    setGold(player.uid, 1);
    setCount(player.uid, Item::Diamonds, 31);
    const ApiReply bought = buy(4);
    // The package costs 30 of the 31 diamonds and adds 315,000 to the 1 gold already there.
    EXPECT_EQ(bought["money"].asInt(), 315'001);
    EXPECT_EQ(bought["rmb"].asInt(), 1);
    EXPECT_EQ(bought["coin"].asInt(), countOf(player.uid, Item::Vouchers));
    // Only one diamond is left by now. Ids of the wrong type must be refused like any other,
    // without upsetting the server.
    for (const Json::Value& id : std::vector<Json::Value>{1, 99, "x", object()}) EXPECT_FALSE(buy(id).ok());
    EXPECT_EQ(goldOf(player.uid), 315'001);
}

TEST_F(ServerHall, APhotoIsServedBackUnlessItIsTooLargeOrNoPicture) {
    const std::string path = fmt::format("/avatars/{}.png", player.uid);
    const auto png = [](std::size_t size) {
        // The 8 bytes of the PNG signature, size - 9 zeros and one last byte make exactly size.
        // The zeros and the byte 0xfe, which is never valid in UTF-8, would show if the photo were
        // treated as text. Sizes below 9 would wrap round.
        return "\x89PNG\r\n\x1a\n" + std::string(size - 9, '\0') + "\xfe";
    };
    EXPECT_FALSE(player.upload("ModifyImage", "<script>").ok());
    EXPECT_FALSE(player.upload("ModifyImage", png(Photos::kLargestPhoto + 1)).ok());
    // Neither refused upload has left a file behind.
    EXPECT_EQ(player.fetch(path).status, 404);

    EXPECT_TRUE(player.upload("ModifyImage", png(Photos::kLargestPhoto)).ok());
    // Compared inside EXPECT_TRUE so that a failure does not print two whole pictures.
    EXPECT_TRUE(player.fetch(path).body == png(Photos::kLargestPhoto));
    // The path climbs out of the avatars to the server's database, which must not be served.
    EXPECT_EQ(player.fetch("/avatars/../store/server.db").status, 404);
}

}  // namespace
}  // namespace standin
