/*
 * Checks the HTTP calls of the api: the exact request each one sends, the slot its answer lands
 * in, and what happens to answers that are bad, late or meant for another account. Each call
 * returns a reference to a slot that is also reached by its code, and a later call with the same
 * code uses that slot again. A test takes the request with http.next(), answers it, and then reads
 * the slot through outcome(), which leaves the reply in place, or take(), which hands it out once.
 * Answers have to be gzipped JSON objects with a numeric ret.
 */
#include "core/Routes.h"
#include "net/NetTest.h"
#include "net/Network.h"

namespace cardhall {
namespace {

using testing::HasSubstr;
using testing::Not;

// The identity part of a request: most calls carry the uid and skey of the session, while those
// marked kNobody carry neither.
constexpr std::string_view kSession = "&uid=7&skey=abc", kNobody = "";

// Turns each percent code into its byte, so "%7B" becomes "{". The search goes on one place
// further, so a decoded percent sign is not taken for the start of another code: "%2541" becomes
// "%41" and stays that way. std::stoi throws if no hex digit follows the percent sign.
std::string decoded(std::string text) {
    for (auto at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
        text.replace(at, 3, 1, static_cast<char>(std::stoi(text.substr(at + 1, 2), nullptr, 16)));
    }
    return text;
}

class HttpAgentTest : public NetTest {
protected:
    HttpAgentTest() {
        // The device id shows up as both imei and imsi in the login parameters below.
        fakeHost.deviceId = "1";
        // Counts the calls in place of opening a screen, so a test can tell whether an answer
        // threw the player out.
        routes().showLoggedInElsewhere = [this] { ++thrownOut; };
    }

    // The api call is an argument, so the request has already been started when this body runs.
    // The exchange is then answered before the return, which keeps the next call's request from
    // being mixed up with this one.
    void expectCall(HttpPacket& slot, const char* code, const char* action, std::string_view identity,
                    std::string_view param) {
        HttpExchange exchange = http.next();
        EXPECT_EQ(exchange.method, "GET");
        // The parameters end with a line feed, and calls without any send the word null.
        EXPECT_EQ(decoded(exchange.target),
                  fmt::format("/api.php?action={}{}&ver=1.2&param={}\n", action, identity, param));
        // Compares addresses, not contents: the call must return the very slot that its code leads
        // to.
        EXPECT_EQ(&slot, &api().getHttpPacket(code)) << action;
        EXPECT_TRUE(slot.isPending()) << action;
        exchange.answerGzipped(R"({"ret": 0})");
        EXPECT_TRUE(slot.outcome().ok()) << action;
    }

    int thrownOut = 0;
};

TEST_F(HttpAgentTest, EveryActionSendsItsParametersAndFillsItsSlot) {
    // Only GameConf sends this value, further down. Login and Update send "cardhall0001" whatever
    // the model holds.
    model().channel_id = "kept";
    expectCall(api().doAnnouncement(), "1000", "Announcement", kNobody, "null");
    expectCall(api().doAwardList(), "1002", "AwardList", kNobody, "null");
    expectCall(api().doBrokeGet(), "1003", "BrokeGet", kSession, "null");
    expectCall(api().doBrokeNum(), "1004", "BrokeNum", kSession, "null");
    // Keys come out in alphabetical order, not in the order of the arguments, so the expected text
    // has to be sorted too.
    expectCall(api().doExchangeAward(1, "b"), "1005", "ExchangeAward", kSession,
               R"({"award_id":1,"mobile":"b"})");
    expectCall(api().doExchangeMoney(1), "1006", "ExchangeMoney", kSession, R"({"goods_id":1})");
    expectCall(api().doFeedback("a"), "1007", "Feedback", kSession, R"({"content":"a"})");
    expectCall(api().doGoodsList(), "1008", "GoodsList", kNobody, "null");
    expectCall(api().doHeartBeat(), "1009", "HeartBeat", kSession, "null");
    expectCall(api().doLogin("a", "b"), "1010", "Login", kNobody,
               R"({"channel_id":"cardhall0001","device":"Test","imei":"1","imsi":"1",)"
               R"("mac":"02:00:00:00:00:01","password":"b","user":"a"})");
    expectCall(api().doLoginReward(), "1011", "LoginReward", kSession, "null");
    expectCall(api().doLottery(1), "1012", "Lottery", kSession, R"({"ratio":1})");
    expectCall(api().doLotteryInfo(), "1013", "LotteryInfo", kNobody, "null");
    expectCall(api().doMarquee(), "1014", "Marquee", kNobody, "null");
    expectCall(api().doMessageList(), "1015", "MessageList", kSession, "null");
    expectCall(api().doModifyInfo("a", 2, "c"), "1016", "ModifyInfo", kSession,
               R"({"name":"a","ps":"c","sex":2})");
    expectCall(api().doOnPlayInfo(), "1017", "OnPlayInfo", kNobody, "null");
    expectCall(api().doPayRecord(), "1018", "PayRecord", kSession, "null");
    expectCall(api().doPlayNReward(), "1019", "PlayNReward", kSession, "null");
    expectCall(api().doRankList(), "1020", "RankList", kNobody, "null");
    expectCall(api().doUpdate(), "1022", "Update", kNobody, R"({"channel_id":"cardhall0001"})");
    expectCall(api().doUserInfo(), "1023", "UserInfo", kSession, "null");
    expectCall(api().doVenueList(), "1024", "VenueList", kNobody, "null");
    expectCall(api().doAwardLog(), "1025", "AwardLog", kSession, "null");
    expectCall(api().doSlotStart(1), "1026", "SlotStart", kSession, R"({"bet":1})");
    expectCall(api().doSlotChange(1), "1027", "SlotChange", kSession, R"({"index":1})");
    expectCall(api().doSlatEnd(), "1028", "SlotEnd", kSession, "null");
    expectCall(api().doTaskInfo(), "1029", "TaskInfo", kSession, "null");
    expectCall(api().doTaskGet("a"), "1030", "TaskGet", kSession, R"({"task":"a"})");
    expectCall(api().doGameConf(), "1031", "GameConf", kNobody, R"({"channel_id":"kept"})");
    expectCall(api().doCompleteInfo("a", "b"), "1032", "CompleteInfo", kSession,
               R"({"password":"b","user":"a"})");
    expectCall(api().doExchangeProp(1), "1033", "ExchangeProp", kSession, R"({"prop_id":1})");
    expectCall(api().doMessageReset(), "1034", "MessageReset", kSession, "null");
    expectCall(api().doCaiShenGet(), "1035", "CaiShenGet", kSession, "null");
    expectCall(api().doCarShopGet(), "1036", "MotoringList", kSession, "null");
    expectCall(api().doPlayerListGet(), "1037", "PlayerFollowList", kSession, "null");
    expectCall(api().doPlayerFollow(1), "1038", "PlayerFollow", kSession, R"({"fuid":1})");
    expectCall(api().doPlayerUnFollow(1), "1039", "PlayerUnFollow", kSession, R"({"fuid":1})");
    expectCall(api().doPlayerInfo(1), "1040", "PlayerInfo", kSession, R"({"fuid":1})");
    // Both forms use code 1040 and so share one slot; they differ in sending fuid as a number or
    // as text.
    expectCall(api().doPlayerInfo2("a"), "1040", "PlayerInfo", kSession, R"({"fuid":"a"})");
    // Every argument has a different value, so two that changed places would show. The order of
    // the arguments is not that of the keys: 4 is money, 5 huanpai, 6 jinbi, 7 fanbei4, 8 fanbei8,
    // 9 tiren and 10 motoring_id.
    expectCall(
        api().doMessageSend("a", "b", "c", 4, 5, 6, 7, 8, 9, 10), "1041", "MessageSend", kSession,
        R"({"content":"c","fanbei4":7,"fanbei8":8,"huanpai":5,"jinbi":6,"money":4,"motoring_id":10,"tiren":9,"title":"b","tuid":"a"})");
    expectCall(api().doMotoringBuy(1), "1042", "MotoringBuy", kSession, R"({"mid":1})");
    expectCall(api().doMotoringChoose(1), "1043", "MotoringChoose", kSession, R"({"mid":1})");
    // The first argument is mid and the second index, although index comes first in the text.
    expectCall(api().doMessageGetGift(1, 2), "1044", "MessageGetGift", kSession, R"({"index":2,"mid":1})");
    expectCall(api().doLotteryTimes(), "1045", "LotteryTimes", kSession, "null");
    expectCall(api().doLotteryTimesGet(), "1046", "LotteryTimesGet", kSession, "null");
    expectCall(api().doFeedbackList(), "1047", "FeedbackList", kSession, "null");
    expectCall(api().doPetInfo(), "1048", "PetInfo", kSession, "null");
    expectCall(api().doPetGet(), "1049", "PetGet", kSession, "null");
    expectCall(api().doFriendRequest("a", 2), "1050", "FriendRequest", kSession,
               R"({"fuid":"a","gift_id":2})");
    expectCall(api().doFriendDel(1), "1051", "FriendDel", kSession, R"({"fuid":1})");
    expectCall(api().doFriendRequestList(), "1052", "FriendRequestList", kSession, "null");
    expectCall(api().doFriendCheck(1, 2), "1053", "FriendCheck", kSession, R"({"qid":1,"status":2})");
    expectCall(api().doFriendList(), "1054", "FriendList", kSession, "null");
    expectCall(api().doFriendRequestDel(1), "1055", "FriendRequestDel", kSession, R"({"qid":1})");
    expectCall(api().doPlayerGift(1, 2), "1056", "PlayerGift", kSession, R"({"gift_id":2,"puid":1})");
    expectCall(api().doGiftList(1), "1058", "GiftList", kSession, R"({"mid":1})");
    expectCall(api().doExchangeRecord(), "1059", "ExchangeRecord", kSession, "null");
    expectCall(api().doPlayerMotoringSend("a", 2), "1060", "PlayerMotoringSend", kSession,
               R"({"motoring_id":2,"tuid":"a"})");
    expectCall(api().doLuckybagGet("a"), "1061", "LuckyBagGet", kSession, R"({"bseq":"a"})");
    expectCall(api().doLuckybagInfo(), "1062", "LuckyBagInfo", kSession, "null");
    expectCall(api().doLuckybagGetList(), "1063", "LuckyBagGetList", kSession, "null");
    expectCall(api().doSafeBoxCreate(1), "1064", "SafeBoxCreate", kSession, R"({"smoney":1})");
    expectCall(api().doSafeBoxList(), "1065", "SafeBoxList", kSession, "null");
    expectCall(api().doSafeBoxUpgrade(1, "b"), "1066", "SafeBoxUpgrade", kSession,
               R"({"passwd":"b","sid":1})");
    expectCall(api().doSafeBoxInfo("a"), "1067", "SafeBoxInfo", kSession, R"({"seq":"a"})");
    expectCall(api().doSafeBoxGet("a", "b"), "1068", "SafeBoxGet", kSession, R"({"passwd":"b","seq":"a"})");
    expectCall(api().doTransfer(1, 2), "1069", "Transfer", kSession, R"({"tmoney":2,"tuid":1})");
    expectCall(api().doBourseSell(1, 2), "1070", "BourseSell", kSession, R"({"smoney":1,"srmb":2})");
    expectCall(api().doBourseList(), "1071", "BourseList", kSession, "null");
    expectCall(api().doBourseBuy(1), "1072", "BourseBuy", kSession, R"({"sid":1})");
    expectCall(api().doBourseRecycle(1), "1073", "BourseRecycle", kSession, R"({"sid":1})");
    expectCall(api().doBourseMyList(), "1074", "BourseMyList", kSession, "null");
    // Shares code 1010 with doLogin(), so whichever login was sent last owns the slot. The pid of
    // 25 is added by the call and is not an argument.
    expectCall(api().doThirdpartyLogin("a", "b", "c"), "1010", "PartnerLogin", kNobody,
               R"({"channel_id":"cardhall0001","device":"Test","imei":"1","imsi":"1",)"
               R"("mac":"02:00:00:00:00:01","pid":25,"pname":"b","ptoken":"c","puid":"a"})");
}

// The signatures are what md5sum gives for the unencoded parameters, less the line feed, followed by "k3y".
TEST_F(HttpAgentTest, TheSignedRequestsAreExactlyThese) {
    // The encoded parameters that both requests begin with. The closing brace is left off because
    // Register goes on with password, sex and user.
    const std::string device =
        "%7B%22channel_id%22%3A%22cardhall0001%22%2C%22device%22%3A%22Test%22%2C%22imei%22%3A%221%22"
        "%2C%22imsi%22%3A%221%22%2C%22mac%22%3A%2202%3A00%3A00%3A00%3A00%3A01%22";

    EXPECT_EQ(&api().doAutoRegister(), &api().getHttpPacket("1001"));
    // The signature takes the place of the session's skey, with uid 0. The two requests order
    // their fields differently, ver before uid here and after skey below, so the whole target is
    // compared.
    EXPECT_EQ(http.next().target,
              "/api.php?action=AutoRegister&ver=1.2&uid=0&skey=0741c1dbe5abece17c64a72968cf1715&param=" +
                  device + "%7D%0A");

    // The name and password contain a blank, non-ASCII letters and an ampersand. Encoded they
    // become %20, UTF-8 bytes and %26, so the ampersand cannot start a new field.
    EXPECT_EQ(&api().doRegister("牌 友", "p&q", 1), &api().getHttpPacket("1021"));
    EXPECT_EQ(http.next().target,
              "/api.php?action=Register&uid=0&skey=dea9f48542d6230ba3c4c12f13b909be&ver=1.2&param=" + device +
                  "%2C%22password%22%3A%22p%26q%22%2C%22sex%22%3A1%2C%22user%22%3A%22%E7%89%8C%20%E5%8F%8B%"
                  "22%7D%0A");
}

TEST_F(HttpAgentTest, NoValueCanForgeAFieldOrReachTheLog) {
    std::string log;
    // The most detailed level is set so that the search for the secret covers all that this
    // exchange writes to the log.
    setLogLevel(LogLevel::Debug);
    setLogSink([&](LogLevel, std::string_view line) { log += line; });
    // Put in unencoded, this skey would add a second uid field to the request; as %26uid%3D1 it
    // remains part of the value.
    api().setUidAndSkey(7, "s3cret&uid=1");
    api().doCompleteInfo("#+%", "s3cret");
    HttpExchange exchange = http.next();
    // The answer repeats the secret, so the log is checked for received data as well as for what
    // was sent.
    exchange.answerGzipped(R"({"ret": 0, "data": "s3cret"})");
    // The sink refers to the local string, so it has to be taken out before the test returns.
    setLogSink({});
    setLogLevel(LogLevel::Warning);

    EXPECT_EQ(exchange.target,
              "/api.php?action=CompleteInfo&uid=7&skey=s3cret%26uid%3D1&ver=1.2"
              "&param=%7B%22password%22%3A%22s3cret%22%2C%22user%22%3A%22%23%2B%25%22%7D%0A");
    // Finding the code of the call proves that something was logged; without it, an empty log
    // would pass the next check.
    EXPECT_THAT(log, HasSubstr("1032"));
    EXPECT_THAT(log, Not(HasSubstr("s3cret")));
}

TEST_F(HttpAgentTest, ABadAnswerIsAFailureThatShowsNothingOfThePreviousOne) {
    // Gives no Content-Length, so the body ends where the connection closes.
    const auto ok = [](const std::string& body) { return "HTTP/1.0 200 OK\r\n\r\n" + body; };
    // Received properly, this answer would throw the player out. Some cases wrap it in a bad
    // status, a short body or no compression, and the count at the end shows that none of them was
    // obeyed.
    const std::string elsewhere = R"({"ret": 505})";
    // NoResponse stands for a transfer that failed or had a bad status, Unusable for one that
    // arrived but could not be understood. The 50,000 nested brackets must end as Unusable too and
    // not use up the stack.
    const struct {
        const char* name;
        std::string bytes;
        HttpStatus status;
        // The raw data of the slot survives as long as no body could be unpacked. Once one has
        // been, even an unreadable one, the old data is gone and asInt() gives 0.
        bool keepsPrevious;
    } cases[] = {
        {"closed", "", HttpStatus::NoResponse, true},
        {"not HTTP", "hello\r\n\r\n", HttpStatus::NoResponse, true},
        {"status 500", "HTTP/1.0 500 Oops\r\n\r\n" + gzipped(elsewhere), HttpStatus::NoResponse, true},
        {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 999\r\n\r\n" + gzipped(elsewhere),
         HttpStatus::NoResponse, true},
        {"not compressed", ok(elsewhere), HttpStatus::Unusable, true},
        {"plain text", ok(gzipped("Fatal error")), HttpStatus::Unusable, false},
        {"text that starts like a number", ok(gzipped("404 not found")), HttpStatus::Unusable, false},
        {"an array", ok(gzipped("[0]")), HttpStatus::Unusable, false},
        {"ret as text", ok(gzipped(R"({"ret": "no"})")), HttpStatus::Unusable, false},
        {"deep nesting", ok(gzipped(std::string(50'000, '['))), HttpStatus::Unusable, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        api().doPetInfo();
        // Fills the slot with a good answer first, so that anything left over from it can be
        // noticed.
        http.next().answerGzipped(R"({"ret": 0, "desc": "old", "data": 4})");

        const HttpPacket& slot = api().doPetInfo();
        http.next().answerRaw(each.bytes);
        EXPECT_EQ(slot.status, each.status);
        EXPECT_EQ(slot.data().asInt(), each.keepsPrevious ? 4 : 0);
        // The outcome is an empty failure in either case, so callers that use it do not see the
        // old value 4 even where the slot still holds it.
        const Reply reply = slot.outcome();
        EXPECT_FALSE(reply.answered() || reply.ok());
        EXPECT_EQ(reply.desc(), "");
        EXPECT_TRUE(reply.data().isNull());
    }
    EXPECT_EQ(thrownOut, 0);
}

TEST_F(HttpAgentTest, ARefusalIsTakenOnceAndOnly505ThrowsThePlayerOut) {
    HttpPacket& slot = api().doTransfer(1, 2);
    // Nothing can be taken while the request is open, and after the answer it can be taken only
    // once.
    EXPECT_FALSE(slot.take());
    http.next().answerGzipped(R"({"ret": 3, "desc": "金币不足"})");
    const Reply refusal = slot.take().value();
    EXPECT_FALSE(slot.take());
    EXPECT_EQ(thrownOut, 0);

    api().doTransfer(1, 2);
    http.next().answerGzipped(R"({"ret": 505})");
    // The player is thrown out when the answer arrives; nobody has to take it first.
    EXPECT_EQ(thrownOut, 1);
    EXPECT_TRUE(refusal.answered() && !refusal.ok());
    // The slot has been used for another request since, but the reply taken earlier still reads 3,
    // so it does not depend on the slot.
    EXPECT_EQ(refusal.ret(), 3);
    EXPECT_EQ(refusal.desc(), "金币不足");

    // Codes outside the known range, a number too large for a 32-bit int and plain text all lead
    // to an empty slot and not to an error.
    for (const char* code : {"999", "1500", "-1", "99999999999", "photo"}) {
        EXPECT_TRUE(api().getHttpPacket(code).reply.isNull()) << code;
    }
}

// Covers three requests caught by a change of account: one still on its way, one answered but not
// taken, and a login, which must survive because it is what brings the new account in.
TEST_F(HttpAgentTest, ALoginAsAnotherAccountEndsEveryAnswerToARequestSentForTheOneBefore) {
    HttpPacket& letters = api().doMessageList();
    HttpExchange lettersOnTheirWay = http.next();
    HttpPacket& beat = api().doHeartBeat();
    http.next().answerGzipped(R"({"ret": 0, "data": {"money": 5}})");  // arrived, not yet taken
    HttpPacket& login = api().doLogin("second", "secret1");
    HttpExchange loginOnItsWay = http.next();

    model().beginAccount();
    EXPECT_EQ(model().msg_number, -1) << "unknown until the account's own beat";
    lettersOnTheirWay.answerGzipped(R"({"ret": 0, "data": {"mymsgs": [{"title": "旧"}]}})");
    // The late answer is dropped without a trace: the slot does not even leave the pending state.
    EXPECT_TRUE(letters.isPending());
    EXPECT_TRUE(letters.reply.isNull());
    // This answer had arrived before the change and is withdrawn as well, so the money of the old
    // account cannot reach the new one.
    EXPECT_FALSE(beat.take());
    loginOnItsWay.answerGzipped(R"({"ret": 0})");
    EXPECT_TRUE(login.take().value().ok()) << "a login is no account's request";

    // The same slot works again for the new account, and the reference taken at the start is still
    // good.
    api().doMessageList();
    http.next().answerGzipped(R"({"ret": 0, "data": {"mymsgs": []}})");
    EXPECT_TRUE(letters.take().value().ok()) << "the new account's own";
}

TEST_F(HttpAgentTest, OnlyTheAnswerToTheLatestRequestOfACodeFillsItsSlot) {
    HttpPacket& slot = api().doLogin("second", "secret1");
    HttpExchange abandoned = http.next();
    api().doLogin("third", "secret3");
    HttpExchange latest = http.next();
    // The first login is answered while the second is open. If it filled the slot, the player
    // would be logged in as uid 2 and not 3.
    abandoned.answerGzipped(R"({"ret": 0, "data": {"uid": 2}})");
    EXPECT_TRUE(slot.isPending());
    EXPECT_FALSE(slot.take());
    EXPECT_TRUE(slot.reply.isNull());
    latest.answerGzipped(R"({"ret": 0, "data": {"uid": 3}})");
    EXPECT_EQ(slot.take().value().data()["uid"].asInt(), 3);
}

TEST_F(HttpAgentTest, OnlyAGoodAnswerReplacesTheGameConfiguration) {
    // Each number is the price expected after its answer, so the order of the rows matters: the
    // refusal and the unreadable text must both leave the 5 from the first row.
    const std::pair<const char*, int> answers[] = {{R"({"ret": 0, "data": {"buzz_money": 5}})", 5},
                                                   {R"({"ret": 1, "data": {"buzz_money": 6}})", 5},
                                                   {"oops", 5},
                                                   {R"({"ret": 0, "data": {"buzz_money": 7}})", 7}};
    for (const auto& [answer, price] : answers) {
        api().doGameConf();
        http.next().answerGzipped(answer);
        // The configuration changes as soon as the answer arrives, without the slot being taken.
        EXPECT_EQ(gameConfig()["buzz_money"].asInt(), price) << answer;
    }
}

TEST_F(HttpAgentTest, AStalledTransferHoldsUpNeitherOthersNorTheExit) {
    const HttpPacket& stalled = api().doRankList();
    HttpExchange neverAnswered = http.next();
    const HttpPacket& quick = api().doPetInfo();
    // A complete answer with an empty body, enough to end the transfer while the other one goes
    // on.
    http.next().line.write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");

    // The transfer ends in the background, but its result is handed over only in step(). Until
    // then it counts as in flight, which is why the count below is still 2 and drops to 1 after
    // the frame.
    awaitThat([] { return httpClient().transferring() == 1; });
    EXPECT_TRUE(quick.isPending()) << "answers arrive with a frame";
    EXPECT_EQ(httpClient().inFlight(), 2);
    step();
    EXPECT_FALSE(quick.isPending());
    EXPECT_TRUE(stalled.isPending());
    EXPECT_EQ(httpClient().inFlight(), 1);

    // Must return although one transfer is unanswered, and the peer then sees that connection
    // close.
    resetEngine();
    neverAnswered.line.awaitClose();
}

TEST_F(HttpAgentTest, LaunchTakesTheServersThatTheHostChooses) {
    config().api_url = http.url() + "/live?";
    config().test_api_url = http.url() + "/test?";
    config().image_url = http.url().substr(std::string_view("http://").size()) + "/live";
    config().test_image_url = http.url() + "/test";
    for (const int choice : {1, 2}) {
        // 1 selects the test addresses and 2 the live ones, for api calls and pictures alike.
        // startNetwork() runs after each change so that the choice takes effect.
        config().game_server = choice;
        startNetwork();
        api().doRankList();
        EXPECT_THAT(http.next().target, testing::StartsWith(choice == 1 ? "/test?" : "/live?"));
        api().doGetImageByUri(0, 5, "5.png");
        EXPECT_EQ(http.next().target, choice == 1 ? "/test/5.png" : "/live/5.png");
    }
}

}  // namespace
}  // namespace cardhall
