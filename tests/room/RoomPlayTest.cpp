/*
 * Drives whole hands of the card game through the client's screens and checks that the client's
 * model, the pictures on show and the server's records agree. The steps of RoomPlay build on each
 * other: enterRoom signs in, sets the gold and sits down, deal fixes the cards and the bots' moves
 * and then presses ready, play presses a button once it is lit, and expectSettlement compares the
 * gold on both sides. That order matters, because deal needs the ready button that sitDown waits
 * for. RoomShapes repeats one full hand in three window sizes.
 */
#include "lobby/Lobby.h"
#include "room/Room.h"
#include "room/layers/RoomAction.h"
#include "room/layers/RoomPlayer.h"
#include "room/popups/RoomBalance.h"
#include "server/table/Tables.h"
#include "support/GameTest.h"
#include "support/Obstacles.h"
#include "ui/dialogs/QuickBuy.h"
#include "ui/shapes/Loading.h"

namespace support {
namespace {

using standin::table::Action;
using standin::table::Move;
using standin::table::Situation;
using testing::SizeIs;

// The gold before the first hand. Settlements are worked out from this figure, because give sets
// an amount and does not add to it.
constexpr int kGold = 100'000;

/// The player's three cards, then those of the three bots, then the one that a swap draws.
const std::vector<int> kWinningDeal{0x01, 0x11, 0x2d, 0x02, 0x14, 0x27, 0x03,
                                    0x15, 0x28, 0x04, 0x16, 0x29, 0x31};
// In the same order, but without a card for a swap. The player gets what the first bot holds in
// the winning deal, and each bot gets three cards with the same low digit, such as 0x0d, 0x1d and
// 0x2d.
const std::vector<int> kLosingDeal{0x02, 0x14, 0x27, 0x01, 0x11, 0x21, 0x0d, 0x1d, 0x2d, 0x0c, 0x1c, 0x2c};

// Keeps a bot in the hand whatever happens: an all-in takes an answer of its own in place of a
// plain call.
Move alwaysCall(const Situation& now, standin::Random&) {
    return {now.facesAllIn ? Action::AnswerAllIn : Action::Call};
}

/// Plays from the lobby by taps, against the real table server.
class RoomPlay : public GameTest {
protected:
    using GameTest::GameTest;

    // The gold is set before sitting down, so the table sees it from the start. Tests that give
    // other things later set moneyChanged to have the wallet brought up to date.
    void enterRoom() {
        signIn();
        give(Item::Gold, kGold);
        sitDown();
    }

    /// From the lobby.
    void sitDown() {
        press("lobby-venue-classes.png");
        slide();
        press("lobby-sub-venue-junior.png");
        waitForPicture("room-ready01.png");
    }

    // Starts a hand with known cards. The deck is rigged before ready is pressed, as the hand
    // begins from that press. The bots' rule stays in force on the server until the next deal
    // replaces it.
    void deal(std::vector<int> cards,
              std::function<Move(const Situation&, standin::Random&)> bots = alwaysCall) {
        server().run([&](standin::Context& context) {
            context.dealer.rig("table", cards);
            context.feature<standin::Tables>().house().botMove = bots;
        });
        press("room-ready01.png");
        waitUntil([] { return model().state == kTablePlaying; });
    }

    /// Waits until the button is on, and presses it.
    void play(std::string_view button) {
        // The lit picture of a button ends in 01, so "call" waits for room-call01.png. That wait
        // also lets the other seats finish their turns.
        const std::string picture = fmt::format("room-{}01.png", button);
        waitForPicture(picture);
        press(picture);
    }

    // Counts on from the current round without reading the model again: from round 1 it calls
    // twice, which with an ante of 100 and calls of 100 makes 300 paid in. Each play waits for the
    // button to light again, and so for the next own turn.
    void callUntilComparesAreAllowed() {
        for (int round = model().cur_round; round < 3; ++round) play("call");
    }

    // The first press opens the choice of props, the second picks one, and the slide lets its
    // popup come to rest before a caller presses anything on it.
    void playProp(std::string_view prop) {
        play("prop");
        play(prop);
        slide();
    }

    /// The client's gold is the server's, and differs so much from that before the hand.
    void expectSettlement(int gain) {
        // Fits a hand that began with kGold; after an earlier win or loss the caller has to
        // compare the gold itself. A gain of 0 would expect the losing picture.
        waitFor<RoomBalance>();
        wait(1);
        EXPECT_TRUE(showsPicture(gain > 0 ? "room-balance-win.png" : "room-balance-lose.png"));
        EXPECT_EQ(owned(Item::Gold), kGold + gain);
        EXPECT_EQ(model().money, kGold + gain);
    }

    // The menu has to slide in before its button, "back" for the lobby or "switch" for another
    // table, can be pressed.
    void leaveBy(std::string_view button) {
        play("goback");
        slide();
        play(button);
    }
};

TEST_F(RoomPlay, ACardUsedWhileABeatIsOnItsWayStaysUsedWhenTheBeatIsAnsweredInTheLobby) {
    enterRoom();
    give(Item::Times4Card, 2);
    model().moneyChanged = true;
    server().hold("HeartBeat");  // read on the server at once, with both cards
    // The card may be played only after the answer has been made and held back, as it must still
    // tell of two cards.
    waitUntil([this] { return server().heldAnswers() > 0; }, 11);
    deal(kWinningDeal);
    playProp("fanbei4");
    press("common-ok01.png");
    waitForPicture("room-fanbei-flag.png", 5);
    slide();
    play("fold");
    leaveBy("back");
    waitFor<Lobby>();
    // The client must already count one card here, or the late answer would have nothing to spoil.
    ASSERT_EQ(model().fanbei4, 1);

    server().release("HeartBeat");
    // Time for the old answer to arrive. If the client took over its count, the model would go
    // back from 1 to 2.
    wait(1.1f);
    EXPECT_EQ(model().fanbei4, owned(Item::Times4Card));
    EXPECT_EQ(model().fanbei4, 1);
}

TEST_F(RoomPlay, AnotherSeatsBetLeavesTheDiamondsThatAnExchangeAtTheTableHasLeft) {
    signIn();
    give(Item::Gold, kGold);
    give(Item::Diamonds, 10'000);
    sitDown();
    deal(kLosingDeal);
    QuickBuy::startQuickBuy(QuickBuy::Tab::Gold);
    slide();
    press("quick-buy01.png");
    waitUntil([this] { return lastToast() == "钻石兑换金币成功"; }, 1);
    back();
    slide();
    const int diamonds = owned(Item::Diamonds);
    // Shows that the exchange did cost diamonds. With an unchanged amount, the comparisons below
    // could not tell a kept value from one that was set back.
    ASSERT_LT(diamonds, 10'000);
    ASSERT_EQ(model().rmb, diamonds);

    // The table's next record of the seat comes with the hand's end; the bets before it say nothing of
    // diamonds.
    play("call");
    // The turn must first be seen to leave the own seat. Without this, the next wait could end at
    // once on the turn that the call has just used.
    waitUntil([] { return model().cur_seat != model().seatid; }, 2);
    waitUntil([] { return model().cur_seat == model().seatid; }, 10);  // each bot has called
    EXPECT_EQ(model().rmb, diamonds);
    play("fold");
    leaveBy("back");
    waitFor<Lobby>();
    EXPECT_EQ(model().rmb, diamonds);
}

// Hands the window size of the parameter to the fixture's constructor, so that the client starts
// in that shape.
struct RoomShapes : RoomPlay, testing::WithParamInterface<Size> {
    RoomShapes() : RoomPlay(GetParam()) {}
};

TEST_P(RoomShapes, AHandOfCallRaiseLookAndComparesIsWonAndPaid) {
    // Puts the width into the picture's name, as in "deal-1280.png", so that the runs do not
    // overwrite each other's pictures.
    const auto name = [](const char* what) { return fmt::format("{}-{}.png", what, GetParam().width); };
    enterRoom();
    deal(kWinningDeal);
    wait(2.4f);
    shot(name("deal"));

    play("call");
    play("raise");
    press("chip-300-big01.png");
    waitForPicture("room-compare01.png");
    play("see");
    waitForPicture("card_2d.png");
    wait(1);
    shot(name("turn"));

    // With several rivals left, a bomb marks each one that can be chosen; against the last there
    // is no choice and the comparison starts by itself. Two bots bet again after the first
    // comparison and one after the second, which makes the three further calls counted in the
    // settlement.
    for (std::size_t rivals : {3, 2, 1}) {
        play("compare");
        EXPECT_THAT(sprites("room-vs-bomb01.png"), SizeIs(rivals > 1 ? rivals : 0));
        if (rivals > 1) press("room-vs-bomb01.png");
        waitForPicture("room-vs-bg.png");
        wait(2.7f);
        shot(name("compare"));
    }
    waitForPicture("room-game_light.png");
    wait(2);
    shot(name("winner"));

    // Each bot has paid 100, 100 and 300, and they have called 300 three more times. The house takes 5 %.
    expectSettlement((3 * 500 + 3 * 300) * 95 / 100);
    shot(name("settlement"));
    waitUntil([this] { return !find<RoomBalance>(); });
    leaveBy("back");
    waitFor<Lobby>();
    EXPECT_EQ(model().money, owned(Item::Gold));
}

// The names rest on the width alone, so a further size needs a width of its own: a second 1280
// would give Width1280 twice, which GoogleTest refuses.
INSTANTIATE_TEST_SUITE_P(Windows, RoomShapes,
                         testing::Values(Size(1280, 720), Size(1024, 768), Size(1600, 720)),
                         [](const auto& window) { return fmt::format("Width{}", window.param.width); });

TEST_F(RoomPlay, AFoldCostsTheAnteAndTheNextHandFollows) {
    enterRoom();
    // The bots play by the server's own rule here and go on without the player after the fold,
    // hence the long limit for the settlement below.
    deal(kWinningDeal, standin::table::chooseMove);
    play("fold");
    waitForPicture("room-tip-fold.png");
    EXPECT_FALSE(showsPicture("room-see01.png"));
    waitFor<RoomBalance>(300);
    expectSettlement(-100);

    waitForPicture("room-ready01.png");
    slide();
    deal(kWinningDeal);
    waitForPicture("room-call01.png");
    EXPECT_FALSE(showsPicture("room-tip-fold.png"));
    // Two antes have gone by now, so both sides should stand at 100,000 - 100 - 100 = 99,800.
    EXPECT_EQ(model().ownSeat().money, owned(Item::Gold));
}

TEST_F(RoomPlay, AHandThatTheServerCannotSaveIsSettledOnceItCan) {
    const char* told =
        "存储空间已满，游戏无法保存，刚才的结果没有记下。请清理出一些存储空间，之后的游戏会照常保存。";
    // Counts the player's rows in the server's table of stakes. It has to be 0 once a hand is
    // settled.
    const auto staked = [this] {
        return server().run([](standin::Context& context) {
            return context.db.number("SELECT count(*) FROM stakes WHERE uid = ?", model().uid);
        });
    };
    enterRoom();
    // The bots fold until one opponent is left, who then calls. This keeps the hand alive and the
    // sums small.
    deal(kWinningDeal, [](const Situation& now, standin::Random& random) {
        return now.opponents > 1 ? Move{Action::Fold} : alwaysCall(now, random);
    });
    // A call that is not stored is not shown, and the player may call again.
    std::optional<FullDisk> disk(std::in_place, serverFolder() / "store/server.db-wal");
    play("call");
    wait(0.5f);
    // The button goes dark on the press and must light again within two seconds. The gold below
    // shows that nothing but the ante was taken.
    EXPECT_FALSE(showsPicture("room-call01.png"));
    waitForPicture("room-call01.png", 2);
    EXPECT_EQ(model().money, kGold - 100);
    EXPECT_EQ(owned(Item::Gold), kGold - 100);
    disk.reset();
    callUntilComparesAreAllowed();
    play("compare");
    waitForPicture("room-vs-bg.png");
    // An ante of 100, two calls of 100 and 100 for the comparison; the call that failed has cost
    // nothing.
    ASSERT_EQ(owned(Item::Gold), kGold - 400);

    // The comparison is stored; the settlement that follows it is not.
    disk.emplace(serverFolder() / "store/server.db-wal");
    bool settled = false;
    // Looks once a second instead of once at the end, so that a settlement which appears and
    // closes again is noticed too.
    for (int second = 0; second < 20; ++second) {
        wait(1);
        settled = settled || find<RoomBalance>();
    }
    shot("settlement-not-saved.png");
    EXPECT_FALSE(settled) << "a settlement that the server has not stored";
    EXPECT_EQ(model().state, kTablePlaying);
    EXPECT_EQ(model().money, kGold - 400);
    EXPECT_EQ(owned(Item::Gold), kGold - 400);
    EXPECT_THAT(toasts(), testing::Contains(told).Times(1));

    // Each bot has paid its ante, the last one two calls as well; the house takes 5 % of the gain.
    disk.reset();
    // 500 less 5 % is 475, a figure that the check after the next hand builds on.
    expectSettlement((2 * 100 + 300) * 95 / 100);
    EXPECT_EQ(staked(), 0);
    waitUntil([this] { return !find<RoomBalance>(); });
    waitForPicture("room-ready01.png", 15);
    deal(kLosingDeal, [](const Situation&, standin::Random&) { return Move{Action::Fold}; });
    play("fold");
    waitFor<RoomBalance>(30);
    wait(1);
    // expectSettlement does not fit this second hand, which began with 100,475; the fold costs its
    // ante and leaves 100,375.
    EXPECT_EQ(owned(Item::Gold), kGold + 475 - 100);
    EXPECT_EQ(model().money, owned(Item::Gold));
    EXPECT_EQ(staked(), 0);
    EXPECT_THAT(toasts(), testing::Contains(told).Times(1));
}

TEST_F(RoomPlay, AnAllInStakesTheLimitAgainstTheLastOpponent) {
    enterRoom();
    deal(kLosingDeal, [](const Situation& now, standin::Random& random) {
        return now.opponents > 1 ? Move{Action::Fold} : alwaysCall(now, random);
    });
    callUntilComparesAreAllowed();
    waitForPicture("room-allin01.png");
    // Read before the press, because the all-in changes the opponent's money. The stake is what he
    // has, but at most 40,000.
    const int stake = std::min(40'000, model().seatPlayers[rules::allInOpponent(model())].money);
    play("allin");
    // The request carries half the stake, and the settlement takes that half twice. Integer
    // division drops an odd coin: 12,345 would send 6,172 and cost 12,344.
    EXPECT_EQ(sent(Connection::Table, TableCmd::CLIENT_BET_REQ).back()["allin_bet"], stake / 2);
    wait(3);
    shot("all-in.png");
    expectSettlement(-300 - stake / 2 * 2);
}

TEST_F(RoomPlay, EachPropIsPlayedAndUsedUp) {
    enterRoom();
    constexpr Item kCards[] = {Item::SwapCard, Item::CompareBanCard, Item::Times4Card, Item::Times8Card};
    // Two of each, so that the final count of one shows that exactly one was used, and not that
    // the whole stock was cleared.
    for (Item card : kCards) give(card, 2);
    model().moneyChanged = true;
    deal(kWinningDeal);
    play("see");
    waitForPicture("card_2d.png");

    playProp("huanpai");
    press("card_2d.png");
    shot("swap-popup.png");
    press("common-ok01.png");
    // The swap draws the thirteenth card of the deal, 0x31. It has to appear twice, so one place
    // that shows the new card is not enough.
    waitUntil([this] { return sprites("card_31.png").size() == 2; });
    press("common-cancel01.png");
    slide();

    for (const auto& [prop, marker] :
         {std::pair{"jinbi", "room-jinbi-flag.png"}, {"fanbei4", "room-fanbei-flag.png"}}) {
        playProp(prop);
        press("common-ok01.png");
        waitForPicture(marker, 5);
        slide();
    }
    shot("props.png");
    play("fold");
    leaveBy("switch");
    waitForPicture("room-ready01.png");
    EXPECT_EQ(lastToast(), "换桌成功");

    // fanbei4 and fanbei8 raise the same flag, so the second gets a hand of its own, in which the
    // flag can come from nothing else.
    deal(kWinningDeal);
    playProp("fanbei8");
    press("common-ok01.png");
    waitForPicture("room-fanbei-flag.png", 5);
    EXPECT_EQ(model().ownSeat().fanbei8s, 8);
    slide();
    leaveBy("back");
    for (Item card : kCards) EXPECT_EQ(owned(card), 1);
    EXPECT_THAT((std::array<int, 4>{model().huanpai, model().jinbi, model().fanbei4, model().fanbei8}),
                testing::Each(1));
    EXPECT_EQ(model().money, owned(Item::Gold));
}

TEST_F(RoomPlay, AMissingPropIsBoughtAndPlayedButOnlyAfterOk) {
    enterRoom();
    give(Item::CompareBanCard, 0);
    deal(kWinningDeal);
    playProp("jinbi");
    model().moneyChanged = true;  // brings a wallet message that no purchase has asked for
    wait(1.5f);
    shot("prop-popup.png");
    // The popup is still open and nobody has agreed, so the wallet message must not set off the
    // play.
    EXPECT_THAT(sent(Connection::Table, TableCmd::CLIENT_PROP_REQ), SizeIs(0));

    const int diamonds = owned(Item::Diamonds);
    press("common-ok01.png");
    waitForPicture("room-jinbi-flag.png", 5);
    EXPECT_THAT(sent(Connection::Table, TableCmd::CLIENT_PROP_REQ), SizeIs(1));
    EXPECT_EQ(owned(Item::Diamonds), diamonds - model().propRmbByType[2]);
}

TEST_F(RoomPlay, OneOkBuysEveryCardThatASwapLacksUntilTheDiamondsRunOut) {
    enterRoom();
    give(Item::SwapCard, 0);
    give(Item::Diamonds, 4);  // one for the first swap, two for the second, and one towards the third
    model().moneyChanged = true;
    std::vector<int> cards = kWinningDeal;
    // Two more cards behind 0x31, so that the second and third swaps would draw known cards as
    // well.
    cards.insert(cards.end(), {0x32, 0x33});
    deal(cards);
    play("see");
    waitForPicture("card_2d.png");
    playProp("huanpai");

    // Ends on either outcome, the drawn card shown twice or the lack of diamonds, so each caller
    // has to check which one came.
    const auto swap = [this](const char* given, const char* drawn) {
        press(given);
        press("common-ok01.png");
        waitUntil([&] { return sprites(drawn).size() == 2 || showsText("钻石不足，请充值"); }, 10);
    };
    swap("card_2d.png", "card_31.png");
    ASSERT_TRUE(showsPicture("card_31.png"));
    const std::size_t walletRequests = sent(Connection::Table, TableCmd::CLIENT_PLAYER_INFO_REQ).size();

    swap("card_31.png", "card_32.png");
    ASSERT_TRUE(showsPicture("card_32.png")) << "the second swap needs two cards, bought one at a time";
    // One request for the wallet follows each of the two cards bought, while the swap itself is
    // sent once.
    EXPECT_EQ(sent(Connection::Table, TableCmd::CLIENT_PLAYER_INFO_REQ).size(), walletRequests + 2);
    EXPECT_THAT(sent(Connection::Table, TableCmd::CLIENT_PROP_REQ), SizeIs(2));
    EXPECT_EQ(owned(Item::SwapCard), 0);
    EXPECT_EQ(owned(Item::Diamonds), 1);
    shot("swap-bought-twice.png");

    swap("card_32.png", "card_33.png");
    EXPECT_TRUE(showsText("钻石不足，请充值"));
    shot("swap-out-of-diamonds.png");
    // The last diamond still bought a card. The third swap needs three, so that card stays with
    // the player and no swap is sent.
    EXPECT_EQ(owned(Item::SwapCard), 1);
    EXPECT_EQ(owned(Item::Diamonds), 0);
    EXPECT_THAT(sent(Connection::Table, TableCmd::CLIENT_PROP_REQ), SizeIs(2));
    EXPECT_TRUE(showsText("现有换牌卡：1 张    1 钻石= 1 张    现有钻石：0 个"));
    EXPECT_TRUE(showsText("本局还有 1 次换牌机会，本次需 3 张换牌卡"));
    EXPECT_FALSE(find<Loading>());
    // Leaves a purchase that was still pending the time to report its failure.
    wait(11);
    EXPECT_FALSE(showsText("自动购买换牌卡失败")) << "the purchase has ended";
    EXPECT_TRUE(showsPicture("common-ok01.png"));
}

TEST_F(RoomPlay, APurchaseThatTheTableDoesNotSeeIsNotRepeated) {
    enterRoom();
    give(Item::CompareBanCard, 0);
    give(Item::Diamonds, 5);
    model().moneyChanged = true;
    deal(kWinningDeal);
    playProp("jinbi");
    // The answer holds the card, but the wallet stays as it was, which is what the table reports.
    Json::Value wallet =
        server().run([](standin::Context& context) { return context.accounts.walletJson(model().uid); });
    // The scripted answer claims one diamond spent and one card gained, while the stored wallet
    // keeps 5 and 0.
    wallet["rmb"] = 4;
    wallet["jinbi"] = 1;
    server().script("ExchangeProp", standin::object({{"ret", 0}, {"data", wallet}}));
    press("common-ok01.png");
    wait(3);
    EXPECT_THAT(server().requests("ExchangeProp"), SizeIs(1));
    EXPECT_THAT(sent(Connection::Table, TableCmd::CLIENT_PROP_REQ), SizeIs(0));
    // The client gives up with a notice. The count after it shows that it did not try to buy again
    // on the way.
    waitForText("自动购买禁比卡失败", 10);
    EXPECT_THAT(server().requests("ExchangeProp"), SizeIs(1));
    EXPECT_FALSE(find<Loading>());
}

TEST_F(RoomPlay, ChatComesBackAsABubble) {
    enterRoom();
    wait(5);
    const std::string phrase = gameConfig()["chat_msg"][1].asString();
    play("chat");
    pressText(phrase);
    // The phrase must vanish with the list first, or the wait below could be met by the list and
    // not by the bubble.
    EXPECT_FALSE(showsText(phrase));
    waitForText(phrase, 2);
}

TEST_F(RoomPlay, ACutConnectionReturnsToTheSameSeatAndCards) {
    enterRoom();
    deal(kWinningDeal);
    play("see");
    play("call");
    waitUntil([] { return model().cur_round == 2; });
    const int seat = model().seatid, pot = model().total_bet;

    server().dropConnections(standin::Context::tableServiceName(0));
    waitForText("网络异常断开");
    // Emptied by hand, so that the cards compared below can only have come from the server after
    // the reconnection.
    model().holes = {};
    waitUntil([this] { return !showsText("网络异常断开"); });
    wait(1);

    EXPECT_EQ(model().seatid, seat);
    EXPECT_EQ(model().total_bet, pot);
    EXPECT_EQ(model().holes, (HoleCards{0x01, 0x11, 0x2d}));
    EXPECT_TRUE(showsPicture("card_2d.png"));
    EXPECT_THAT(findAll<RoomPlayer>(), SizeIs(4));
    play("call");
    waitUntil([] { return model().cur_round == 3; });
    // A call costs 200 after the look at the cards, where a blind one costs 100. With the ante,
    // 500 has gone.
    EXPECT_EQ(model().money, kGold - 100 - 2 * 200);
}

TEST_F(RoomPlay, TheReturnFromTheBackgroundCatchesUpWithTheHand) {
    enterRoom();
    deal(kWinningDeal);
    play("call");
    background(15);
    waitForPicture("room-call01.png", 3);
    EXPECT_THAT(sent(Connection::Table, TableCmd::CLIENT_TABLE_INFO_REQ), SizeIs(1));
    // Four antes and four calls of 100 each: the bots' calls made during the absence are in the
    // pot.
    EXPECT_EQ(model().total_bet, 800);
}

TEST_F(RoomPlay, AnIdlerIsToldOfHisRemovalAndTakenToTheLobbyWhetherHeWatchesOrIsAway) {
    const std::pair<const char*, std::function<void()>> kIdlers[] = {
        {"watching", [this] { wait(70); }},
        {"away", [this] { background(70); }},
    };
    enterRoom();
    for (const auto& [idler, idle] : kIdlers) {
        // Taken anew in each pass, so the login of the sitDown that ends the pass before is not
        // counted. An equal number later means that the client did not go back to the table by
        // itself.
        const std::size_t logins = sent(Connection::Table, TableCmd::CLIENT_LOGIN_REQ).size();
        toasts().clear();
        idle();
        wait(6);
        EXPECT_THAT(toasts(), testing::ElementsAre("您太久没有玩游戏，系统把您退出当前房间")) << idler;
        EXPECT_TRUE(find<Lobby>()) << idler;
        EXPECT_THAT(sent(Connection::Table, TableCmd::CLIENT_LOGIN_REQ), SizeIs(logins)) << idler;
        if (find<Lobby>()) sitDown();
    }
}

TEST_F(RoomPlay, TheRewardForPlayingIsPaidOnceEnoughHandsAreDone) {
    // Set before signing in, so that one finished hand is enough for the reward.
    configure("play_n_count", 1);
    enterRoom();
    press("room-taskgift_1.png");
    EXPECT_EQ(lastToast(), "再玩1局才能领奖！");

    deal(kLosingDeal, [](const Situation&, standin::Random&) { return Move{Action::Fold}; });
    play("fold");
    expectSettlement(-100);
    waitUntil([this] { return !find<RoomBalance>(); });
    EXPECT_TRUE(showsText("1/1"));
    press("room-taskgift_1.png");
    waitForText("0/1", 3);
    EXPECT_EQ(lastToast(), "领取奖励成功");
    // The fold left 99,900, so this holds only if the reward is more than the 100 lost.
    EXPECT_GT(model().money, kGold);
    EXPECT_EQ(model().money, owned(Item::Gold));
}

}  // namespace
}  // namespace support
