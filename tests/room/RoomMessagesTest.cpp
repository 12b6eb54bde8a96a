/*
 * Plays the table's server towards a real room scene: the tests hand it messages and then check
 * pictures, texts, the model and the requests sent back. sitAt starts a table from a snapshot,
 * tell brings in one message after another, and deliver only queues them where the timing itself
 * is tested. The own seat is 3, and positions on the screen count from it, so seats 4, 0, 1 and 2
 * appear at positions 1 to 4. Many effects last for seconds, which is why the lengths of the waits
 * are part of the checks.
 */
#include <climits>

#include "engine/audio/Audio.h"
#include "room/ScriptedTable.h"
#include "room/layers/RoomChip.h"
#include "room/layers/RoomCompare.h"
#include "room/layers/RoomFooter.h"
#include "room/layers/RoomPlayer.h"
#include "room/layers/RoomRaise.h"
#include "room/popups/RoomBalance.h"

namespace cardhall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Holds the messages for the end of a hand and the way to another table, both used by several
// tests.
class RoomMessages : public ScriptedTable {
protected:
    static Message result(int seat, int money) { return player(seat).set("money", money).set("bet", 300); }

    // The results decide which seats are settled, so a test can leave a seat out or name one that
    // does not exist.
    static Message gameEnd(int winner, std::vector<Message> results) {
        return Message(SERVER_GAME_END_BC)
            .set("win_seatid", winner)
            .set("win_bet", 600)
            .set("holes", json("[1, 17, 33]"))
            .set("players", list(std::move(results)));
    }

    // Counts whatever lies in the chip layer, so it needs a room on the screen.
    std::size_t chipCount() const { return find<RoomChip>()->children().size(); }

    // Goes through the back menu as a player does. Whether a request is sent depends on the state
    // of the table, which the tests check for themselves.
    void switchTable() {
        back();
        wait(0.4f);
        press("room-switch01.png");
        wait(0.4f);
    }
};

TEST_F(RoomMessages, ASnapshotRebuildsAHandAroundTheOwnSeat) {
    sitAt(midHand({playing(0).set("see", 1).set("fanbei8s", 8).set("pay_total", 200).set("cur_motoring", 6),
                   playing(1).set("status", 1).set("betting", 0).set("jinbis", 2),
                   playing(2)
                       .set("jinbis", 4)
                       .set("fanbei4s", 1)
                       .set("bet", 155'000)
                       .set("pay_total", 20)
                       .set("cur_motoring", 2),
                   playing(kMe)
                       .set("see", 1)
                       .set("holes", json("[1, 29, 58]"))
                       .set("pay_total", 2000)
                       .set("cur_motoring", 3),
                   player(4)})
              .set("cur_bet", 500)
              .set("total_bet", 2350));
    // Lets the dealing and the markers settle before anything is counted.
    wait(4);
    shot("snapshot.png");

    // The server sends the cards as decimal numbers: 29 is 0x1d and 58 is 0x3a, which is also how
    // the card pictures are named.
    EXPECT_EQ(model().holes, (HoleCards{0x01, 0x1d, 0x3a}));
    EXPECT_TRUE(showsPicture("card_1d.png"));
    // Seats 0, 1 and 2 show three backs each; the own cards lie face up.
    EXPECT_THAT(sprites("card_00.png"), SizeIs(9)) << "seat 4 only watches";
    // Seat 0 is at position 2, and the folded seat 1 is at position 3.
    EXPECT_EQ(sprites("room-tip-see.png").at(0)->position(), handAnchor(2));
    EXPECT_EQ(sprites("room-tip-fold.png").at(0)->position(), handAnchor(3));
    EXPECT_THAT(sprites("room-jinbi-flag.png"), SizeIs(1)) << "a folded seat has no markers";
    EXPECT_THAT(sprites("room-fanbei-flag.png"), SizeIs(1));
    // The pot of 2350 is stacked from the current bet of 500 downwards, which gives four chips of
    // 500.
    EXPECT_THAT(sprites("chip-500.png"), SizeIs(4));
    // 155'000 is cut to whole units of ten thousand and reads "15万".
    EXPECT_THAT(texts(), testing::IsSupersetOf({"500", "2350", "3/20", "15万"}));
    EXPECT_EQ(model().locationCode, location::kCardTable);
}

TEST_F(RoomMessages, OneMessageIsTakenInEachTick) {
    sitAt(snapshot({player(0), player(1), player(kMe)}));
    // Both messages are queued together, so the gap between the two ready marks comes from the
    // room and not from the sender.
    for (int seat : {0, 1}) deliver(Message(SERVER_READY_SUCC_BC).set("seatid", seat));
    wait(0.4f);
    EXPECT_THAT(sprites("room-tip_ready.png"), SizeIs(1));
    wait(0.3f);
    EXPECT_THAT(sprites("room-tip_ready.png"), SizeIs(2));
}

TEST_F(RoomMessages, NumbersOutOfRangeDoNoHarm) {
    // Seats 7 and -1 do not exist and must add no player, and a pot of INT_MAX must not ask for
    // millions of chip sprites.
    sitAt(midHand({playing(0), playing(kMe), playing(7), playing(-1)}).set("total_bet", INT_MAX));
    EXPECT_THAT(findAll<RoomPlayer>(), SizeIs(2));
    EXPECT_EQ(chipCount(), rules::kTallestStack);

    // Sends 27 command numbers in a row. Odd ones carry seat 5, just past the last seat, and even
    // ones INT_MIN, while the seat list also holds a duplicate.
    for (int command = 4000; command <= 4026; ++command) {
        Message message(command);
        for (const char* key : {"seatid", "win_seatid", "fromid", "toid", "from_seatid", "target_seatid"})
            message.set(key, command % 2 ? 5 : INT_MIN);
        tell(message.set("seatids", json("[0, 3, 3, 5, -1]")).set("action", PROP_JINBI));
    }
    tell(bet(0, ACTION_COMPARE).set("target_seatid", 9));
    // Multiplying or adding these values in an int would overflow, and four of them also test the
    // limit on the chips that lie about.
    for (int i = 0; i < 4; ++i) tell(bet(0, ACTION_ALLIN).set("cur_bet", INT_MAX).set("bet_ratio", INT_MAX));
    EXPECT_LE(chipCount(), 500u);
    // INT_MAX divided by 10'000 and cut off.
    EXPECT_TRUE(showsText("214748万"));

    // The same for numbers that choose a picture or a phrase, then for a result at seat 9 and for
    // cards that are not in the pack.
    tell(Message(SERVER_FACE_BC).set("faceid", 21));
    tell(Message(SERVER_INTERFACE_BC).set("toid", 1).set("faceid", 16));
    tell(Message(SERVER_SEND_GIFT_SUCC_BC).set("target_seatid", 1).set("giftid", 7));
    tell(Message(SERVER_CHAT_BC).set("chatid", 99));
    tell(gameEnd(0, {result(9, 0)}).set("holes", json("[255, -1, 14]")));
    wait(4);
    // Whatever came in, the own seat and the two real players are still there.
    EXPECT_EQ(model().seatid, kMe);
    EXPECT_THAT(findAll<RoomPlayer>(), SizeIs(2));
}

// Each chooser opens over the buttons in the own turn. The waits are counted from the turn on: the
// phone is still at 13 seconds, has vibrated once at 18, and by 19 the chooser has closed.
TEST_F(RoomMessages, TheChoosersOfferWhatIsAllowedUntilTheTurnRunsOut) {
    model().vibrate = true;
    sitAt(midHand({playing(0), playing(1).set("jinbis", 1), playing(2), playing(kMe)}));
    tell(turn(kMe).set("cur_bet", 300));
    wait(2.1f);

    press("room-raise01.png");
    shot("raise.png");
    // The current bet of 300 is drawn in another picture than 500, the next level that can be
    // chosen.
    EXPECT_TRUE(showsPicture("chip-300-big02.png"));
    EXPECT_TRUE(showsPicture("chip-500-big01.png"));
    // A tap beside the chips closes the chooser without raising.
    tap({640, 600});
    EXPECT_FALSE(find<RoomRaise>());

    press("room-compare01.png");
    shot("choose-rival.png");
    // Seat 1 has a compare ban, so only seats 0 and 2 get a bomb.
    EXPECT_THAT(sprites("room-vs-bomb01.png"), SizeIs(2));
    // The chooser takes this tap, and the empty list of bets at the end shows that no fold went
    // out.
    press("room-fold01.png");
    wait(11);
    EXPECT_EQ(host_.vibrations, 0);
    wait(5);
    EXPECT_EQ(host_.vibrations, 1);
    EXPECT_TRUE(find<RoomCompare>());
    wait(1);
    EXPECT_FALSE(find<RoomCompare>());
    EXPECT_THAT(sent(CLIENT_BET_REQ), IsEmpty());
}

TEST_F(RoomMessages, TheCompareChooserPointsAtEveryPlaceButArmsOnlyTheOfferedOnes) {
    // Seat 0 is at position 2, the banned seat 1 at 3, seat 2 at 4; nobody sits at position 1.
    sitAt(midHand({playing(0), playing(1).set("jinbis", 1), playing(2), playing(kMe)}));
    press("room-compare01.png");
    shot("compare-chooser.png");

    // The arrows are collected before any time passes, so all four are still at their lowest
    // point.
    const std::vector<Sprite*> arrows = sprites("room-vs-arrow.png");
    ASSERT_THAT(arrows, SizeIs(4));
    const std::vector<Sprite*> bombs = sprites("room-vs-bomb01.png");
    ASSERT_THAT(bombs, SizeIs(2));
    EXPECT_EQ(bombs[0]->worldBox().center(), seatAnchor(2));
    EXPECT_EQ(bombs[1]->worldBox().center(), seatAnchor(4));
    // Finds an arrow by its column and a range of 20 above the lowest point, because the arrows
    // over offered places move up and down but never sideways.
    const auto arrowOver = [&](int position) {
        const Point lowest = seatAnchor(position) + Point(0, 55);
        const auto found = std::ranges::find_if(arrows, [&](const Sprite* arrow) {
            const Point at = arrow->position();
            return at.x == lowest.x && at.y >= lowest.y && at.y <= lowest.y + 20;
        });
        return found == arrows.end() ? nullptr : *found;
    };
    for (int position : {1, 2, 3, 4}) {
        ASSERT_TRUE(arrowOver(position)) << position;
        EXPECT_EQ(arrowOver(position)->position(), seatAnchor(position) + Point(0, 55)) << position;
    }

    // Position 1 is empty and position 3 is banned; both have an arrow but no bomb.
    for (int position : {1, 3}) tap(seatAnchor(position));
    wait(0.4f);
    EXPECT_TRUE(find<RoomCompare>()) << "a place without a bomb takes no tap";
    EXPECT_THAT(sent(CLIENT_BET_REQ), IsEmpty());
    // After 0.4 seconds only the arrows of the offered places have moved.
    for (int position : {2, 4}) EXPECT_GT(arrowOver(position)->position().y, seatAnchor(position).y + 55);
    for (int position : {1, 3}) EXPECT_EQ(arrowOver(position)->position().y, seatAnchor(position).y + 55);

    // The second bomb is at position 4, which has to be turned back into seat 2 for the request.
    tap(*bombs[1]);
    drain();
    ASSERT_THAT(sent(CLIENT_BET_REQ), SizeIs(1));
    EXPECT_EQ(sent(CLIENT_BET_REQ)[0]["target_seatid"], 2);
    EXPECT_FALSE(find<RoomCompare>());
}

TEST_F(RoomMessages, ARefusedPressSaysWhyAndSendsNothing) {
    // Set before sitting down; the rule about looking only after ten rounds in the third toast
    // belongs to this venue.
    model().venueIndex = 4;
    sitAt(midHand({playing(0).set("jinbis", 3), playing(kMe).set("money", 100)}));
    // All three buttons are enabled, so the refusal comes from the check at the press: too little
    // gold, the only rival banned, and round 3 too early to look.
    for (const char* button : {"room-call01.png", "room-compare01.png", "room-see01.png"}) press(button);
    EXPECT_THAT(host_.toasts, ElementsAre("您的金币不足，不能进行比牌或者跟注",
                                          "有人使用禁比卡了，当前没有能比牌对象", "精英场10回合后才可看牌"));
    EXPECT_THAT(sent(CLIENT_BET_REQ), IsEmpty());
    // A refusal does not use up the turn, so the player can still choose another button.
    EXPECT_EQ(enabled(), bets::kAll);
}

TEST_F(RoomMessages, TheAutoCallBoxCallsInEveryOwnTurnUntilAnAllIn) {
    sitAt(midHand({playing(0), playing(kMe)}));
    press("room-callon02.png");
    // Ticking the box in the own turn calls at once instead of waiting for the next one.
    EXPECT_THAT(sent(CLIENT_BET_REQ), SizeIs(1));
    tell(turn(0));
    tell(turn(kMe));
    EXPECT_THAT(sent(CLIENT_BET_REQ), SizeIs(2));

    tell(bet(0, ACTION_ALLIN));
    tell(turn(kMe));
    // The all-in has cleared the box, so this turn sends no call by itself, and the third request
    // below comes from the button.
    EXPECT_TRUE(showsPicture("room-callon02.png"));
    press("room-allin01.png");
    ASSERT_THAT(sent(CLIENT_BET_REQ), SizeIs(3));
    EXPECT_EQ(sent(CLIENT_BET_REQ).back(),
              json(R"({"cmd": 1004, "action": 2007, "seatid": 3, "target_seatid": 0})"));
}

TEST_F(RoomMessages, ACompareHidesTheOwnCardsAndFlagsTheLoserAfterFiveSeconds) {
    sitAt(midHand(
        {playing(0).set("see", 1), playing(1), playing(kMe).set("see", 1).set("holes", json("[1, 2, 3]"))}));
    // The second compare arrives while the first is still playing and must not start another
    // animation.
    tell(bet(0, ACTION_COMPARE).set("target_seatid", kMe).set("target_status", 0));
    tell(bet(1, ACTION_COMPARE).set("target_seatid", kMe).set("target_status", 0));
    // The waits put the checks at 2, 4.5 and 4.9 seconds. The own cards stay hidden until the
    // loser is shown, so the result is not given away early.
    wait(2);
    EXPECT_THAT(sprites("room-vs-bg.png"), SizeIs(1));
    EXPECT_FALSE(showsPicture("card_01.png"));
    EXPECT_FALSE(showsPicture("room-tip-see.png"));
    wait(2.5f);
    EXPECT_FALSE(showsPicture("room-tip-lose.png"));
    wait(0.4f);
    EXPECT_TRUE(showsPicture("card_01.png"));
    ASSERT_THAT(sprites("room-tip-lose.png"), SizeIs(1)) << "the second compare is not shown";
    // The mark is at position 2, which is seat 0, so the own player won and is still betting.
    EXPECT_EQ(sprites("room-tip-lose.png")[0]->position(), handAnchor(2));
    EXPECT_EQ(model().getBetting(), 1);
}

TEST_F(RoomMessages, ARunOfCallsIsSpokenInChangingWords) {
    using enum Effect;
    sitAt(midHand({playing(1), playing(kMe)}));
    // The first two calls use the same words, the third and fourth change them, and the call after
    // the raise starts with the first words again.
    const std::pair<BetAction, Effect> kRun[] = {
        {ACTION_CALL, SayCall1}, {ACTION_CALL, SayCall1},  {ACTION_CALL, SayCall3},
        {ACTION_CALL, SayCall2}, {ACTION_RAISE, SayRaise}, {ACTION_CALL, SayCall1},
    };
    for (const auto& [action, words] : kRun) {
        tell(bet(1, action));
        // One phrase may have several recordings, so the test asks whether the last sound is among
        // them.
        EXPECT_THAT(Sound::recordingsOf(words, kMale), testing::Contains(audio().recentEffects().back()));
    }
}

TEST_F(RoomMessages, ACompareBanRunsDownWithTheRounds) {
    // A ban of 2 lasts through the first flagged turn (2 to 1) and is gone with the second (1 to
    // 0).
    sitAt(midHand({playing(0).set("jinbis", 2), playing(kMe)}));
    tell(turn(0));
    tell(turn(kMe, 4).set("flag", 1));
    EXPECT_TRUE(showsPicture("room-jinbi-flag.png"));
    tell(turn(kMe, 5).set("flag", 1));
    EXPECT_FALSE(showsPicture("room-jinbi-flag.png"));
}

// The hand's results arrive after seat 0 has changed hands. The settlement must name the player
// who played, while the 123 gold of that result must not reach the newcomer.
TEST_F(RoomMessages, TheSettlementSparesANewcomerAndLaterWallets) {
    sitAt(midHand({playing(0), playing(kMe)}));
    tell(Message(SERVER_LOGOUT_SUCC_BC).set("seatid", 0));
    tell(player(0).set("cmd", SERVER_LOGIN_SUCC_BC).set("uid", 777).set("name", "新来的"));
    tell(gameEnd(kMe, {result(0, 123), result(kMe, 50'600).set("win", 1)}));
    // The own money is taken over at once, long before the settlement opens.
    EXPECT_EQ(model().money, 50'600);
    // A newer sum arrives while the settlement is waiting, which must not put back its 50'600 when
    // it appears.
    tell(Message(SERVER_PLAYER_INFO_BC).set("seatid", kMe).set("money", 90'000));
    wait(3);
    // The settlement appears between 3 and 3.6 seconds after the end of the hand.
    EXPECT_FALSE(find<RoomBalance>());
    wait(0.6f);

    EXPECT_TRUE(showsText("玩家0"));
    EXPECT_TRUE(showsPicture("coin-purse1.png"));
    EXPECT_EQ(model().seatPlayers[0].uid, 777);
    EXPECT_EQ(model().seatPlayers[0].money, kGold);
    EXPECT_EQ(model().money, 90'000);
    EXPECT_TRUE(showsText("9.0万"));
}

TEST_F(RoomMessages, ASnapshotCancelsWhatTheLastTableStillHadToShow) {
    sitAt(midHand({playing(0), playing(kMe)}));
    tell(bet(0, ACTION_COMPARE).set("target_seatid", kMe));
    tell(gameEnd(kMe, {result(kMe, 1)}));
    // The snapshot starts a new state, so the animation and the settlement still due from the old
    // one must be dropped.
    tell(snapshot({player(0), player(kMe)}));
    // Six seconds outlast both the compare and the delay of the settlement; checking each second
    // also catches something that shows only briefly.
    for (int second = 0; second < 6; ++second) {
        wait(1);
        EXPECT_FALSE(find<RoomBalance>());
        for (const char* picture : {"room-vs-bg.png", "room-tip-lose.png", "room-game_light.png"}) {
            EXPECT_FALSE(showsPicture(picture)) << picture;
        }
    }
}

TEST_F(RoomMessages, TheCountdownClearsSeatsForTheirNextPlayers) {
    sitAt(snapshot({player(0).set("pay_total", 20).set("cur_motoring", 2), player(kMe)}));
    EXPECT_TRUE(showsPicture("vip1.png"));
    // Seat 0 is missing from the list, so its player is taken away and only the own one stays.
    tell(Message(SERVER_GAME_PREREADY_BC).set("seatids", json("[3]")));
    EXPECT_THAT(findAll<RoomPlayer>(), SizeIs(1));
    // The next player at seat 0 has neither payments nor a car, so a leftover badge or car would
    // belong to the one before.
    tell(player(0).set("cmd", SERVER_LOGIN_SUCC_BC));
    shot("countdown.png");
    EXPECT_FALSE(showsPicture("vip1.png"));
    EXPECT_FALSE(showsPicture("common-car-hl.png"));
    // The clock reaches "00" before it disappears, and one more second removes it.
    wait(5.2f);
    EXPECT_THAT(texts(), testing::Contains("00"));
    wait(1);
    EXPECT_FALSE(showsPicture("common-clock.png"));
}

TEST_F(RoomMessages, OnlyTheKickerStoresTheKickCardsAndTheKickedIsToldInTheLobby) {
    sitAt(snapshot({player(0), player(1), player(kMe)}));
    // The remaining kick cards are 10 plus the kicker's seat, so the number tells whose count was
    // stored: 13 for the own seat and 10 for seat 0.
    const auto kick = [](int kicker, int target) {
        return player(kicker)
            .set("cmd", SERVER_PROP_SUCC_BC)
            .set("action", PROP_TIREN)
            .set("target_seatid", target)
            .set("target_uid", 100 + target)
            .set("tiren", 10 + kicker);
    };
    tell(kick(kMe, 1));
    EXPECT_TRUE(showsText("你把玩家1踢出房间"));
    tell(kick(0, 1));
    EXPECT_TRUE(showsText("玩家0先下手为强把玩家1踢出房间"));
    // Seat 0's kick brought 10 along, but the count stays at 13 from the own kick.
    EXPECT_EQ(model().tiren, 10 + kMe);
    // Being kicked closes the room, so the message has to be a toast, which outlives the scene.
    tell(kick(0, kMe));
    EXPECT_THAT(host_.toasts, ElementsAre("你被玩家0踢出房间"));
    EXPECT_FALSE(find<Room>());
}

TEST_F(RoomMessages, TheOwnLogoutStartsOverOrLeaves) {
    sitAt(snapshot({player(kMe)}));
    // This kind of logout leads into a new room: the second title shows that the scene was opened
    // again, and the snapshot fills it.
    tell(Message(SERVER_LOGOUT_SUCC_BC).set("seatid", kMe).set("type", LogoutType::EnterAgain));
    tell(snapshot({player(0), player(kMe)}));
    wait(0.7f);
    EXPECT_THAT(host_.sceneTitles, SizeIs(2));
    EXPECT_THAT(findAll<RoomPlayer>(), SizeIs(2));

    // Any room that was just rebuilt must still be left for good when the server ends the stay.
    tell(Message(SERVER_LOGOUT_SUCC_BC).set("seatid", kMe).set("type", LogoutType::Idle));
    EXPECT_THAT(host_.toasts, ElementsAre("您太久没有玩游戏，系统把您退出当前房间"));
    EXPECT_FALSE(find<Room>());
}

TEST_F(RoomMessages, AnotherSeatsPropLeavesTheOwnScreenAlone) {
    const auto ban = [](int seat) {
        return player(seat).set("cmd", SERVER_PROP_SUCC_BC).set("action", PROP_JINBI).set("jinbis", 5);
    };
    sitAt(midHand({playing(0), playing(1), playing(kMe)}));
    // Opens the own prop choice first, so that another seat's success message has something it
    // could wrongly close.
    press("room-prop01.png");
    press("room-jinbi01.png");
    tell(ban(0));
    wait(0.5f);
    EXPECT_TRUE(showsPicture("room-prop-jinbi.png"));

    // After the own fold the ban of seat 1 must add its flag without bringing the betting buttons
    // back.
    tell(bet(kMe, ACTION_FOLD));
    tell(ban(1));
    EXPECT_THAT(sprites("room-jinbi-flag.png"), SizeIs(2));
    EXPECT_FALSE(showsPicture("room-fold01.png"));
}

TEST_F(RoomMessages, ASwitchInMidHandAsksOnceAndHearsOnlyTheSnapshot) {
    sitAt(snapshot({player(0), player(kMe)}));
    tell(Message(SERVER_GAME_START_BC).set("seatids", json("[0, 3]")).set("cur_bet", 100));
    // The second attempt comes while the first is still waiting for its answer, so it sends
    // nothing.
    switchTable();
    switchTable();
    EXPECT_THAT(sent(CLIENT_SWITCH_TABLE_REQ), SizeIs(1));
    // A turn of the old table must not enable buttons while the new table's snapshot is awaited.
    tell(turn(kMe));
    EXPECT_FALSE(showsPicture("room-fold01.png"));

    tell(snapshot({player(kMe)}));
    EXPECT_THAT(host_.toasts, ElementsAre("换桌成功"));
    // Longer than the five seconds allowed for the snapshot: its arrival must have ended that
    // wait, or a second room would open.
    wait(6);
    EXPECT_THAT(host_.sceneTitles, SizeIs(1));

    switchTable();
    accept();
    EXPECT_THAT(sent(CLIENT_SWITCH_TABLE_REQ), SizeIs(1)) << "between hands it logs in anew";
    EXPECT_THAT(sent(CLIENT_LOGIN_REQ), SizeIs(2));
}

TEST_F(RoomMessages, EveryWaitForASnapshotEndsInANewRoomAfterFiveSeconds) {
    // Each row starts a wait for a snapshot that never comes, through a table switch, a resync or
    // a broken line.
    const std::pair<const char*, std::function<void()>> kWaits[] = {
        {"switch", [this] { switchTable(); }},
        {"return from the background", [] { model().roomResync = true; }},
        {"lost connection",
         [this] {
             line_->close();
             // The connection must have noticed the closed line before the message about it can be
             // awaited.
             support::awaitThat([] { return tableConnection().traffic().responses > 0; });
             waitForText("网络异常断开");
             accept();
         }},
    };
    enter();
    for (const auto& [cause, begin] : kWaits) {
        // Gives each round a running hand, because a switch between hands would log in anew
        // instead of waiting.
        tell(midHand({playing(0), playing(kMe)}));
        const std::size_t rooms = host_.sceneTitles.size();
        begin();
        wait(4);
        // Nothing may happen by 4 seconds, and by 5.5 a new room must have been opened.
        EXPECT_EQ(host_.sceneTitles.size(), rooms) << cause;
        wait(1.5f);
        ASSERT_EQ(host_.sceneTitles.size(), rooms + 1) << cause;
        accept();
    }
}

// When the player returns, messages that piled up are skipped in favour of a fresh snapshot,
// except that the own removal still counts.
TEST_F(RoomMessages, AResyncDropsAllButTheOwnRemoval) {
    const auto removal = [](int seat) {
        return Message(SERVER_LOGOUT_SUCC_BC).set("seatid", seat).set("type", LogoutType::Idle);
    };
    // whileAway is queued before the resync begins and afterTheRequest once it has asked for the
    // table. In the second row the snapshot moves the player to seat 1, so a removal from seat 1
    // is the own one; in the last row a later snapshot cancels the removal.
    const struct {
        const char* what;
        std::vector<Message> whileAway, afterTheRequest;
        bool removed;
    } kCases[] = {
        {"own removal", {bet(0, ACTION_CALL), removal(kMe)}, {}, true},
        {"at the seat of a snapshot", {snapshot({player(1)}).set("seatid", 1), removal(1)}, {}, true},
        {"removal on its way", {}, {removal(kMe)}, true},
        {"another's removal", {removal(0)}, {}, false},
        {"removal and then a seat", {removal(kMe), snapshot({player(kMe)})}, {}, false},
    };
    for (const auto& [what, whileAway, afterTheRequest, removed] : kCases) {
        sitAt(snapshot({player(0), player(1), player(kMe)}));
        host_.toasts.clear();
        const std::size_t requests = sent(CLIENT_TABLE_INFO_REQ).size();
        for (const Message& message : whileAway) deliver(message);
        model().roomResync = true;
        wait(0.4f);
        for (const Message& message : afterTheRequest) deliver(message);
        wait(1);

        EXPECT_EQ(host_.toasts, removed ? std::vector<std::string>{"您太久没有玩游戏，系统把您退出当前房间"}
                                        : std::vector<std::string>{})
            << what;
        EXPECT_EQ(find<Room>() == nullptr, removed) << what;
        // The bool adds 0 or 1: no request goes out when the queue already held the own removal,
        // and one does in the other cases.
        EXPECT_THAT(sent(CLIENT_TABLE_INFO_REQ), SizeIs(requests + (whileAway.empty() || !removed))) << what;
    }
}

TEST_F(RoomMessages, ChatFacesAndGiftsComeAndGo) {
    sitAt(snapshot({player(0), player(1), player(2), player(kMe), player(4)}));
    tell(Message(SERVER_INTERFACE_BC).set("fromid", 0).set("toid", 2).set("faceid", 13));
    tell(Message(SERVER_SEND_GIFT_SUCC_BC).set("from_seatid", 1).set("target_seatid", 4).set("giftid", 3));
    tell(Message(SERVER_FACE_BC).set("seatid", 2).set("faceid", 20));
    // The phrase chosen by chatid 2 is shown and the text "abc" sent with it is not.
    tell(Message(SERVER_CHAT_BC).set("seatid", 1).set("chatid", 2).set("text", "abc"));
    tell(Message(SERVER_CHAT_BC).set("seatid", 0).set("text", "今天手气真不错"));
    // Player text must be shown as typed and never be used as a format string.
    tell(Message(SERVER_CHAT_BC).set("seatid", kMe).set("text", "100%s {}"));
    shot("chat.png");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"快点吧", "100%s {}"}));
    EXPECT_TRUE(showsPicture("bomb1.png"));
    EXPECT_TRUE(showsPicture("common-gift-ring.png"));
    EXPECT_TRUE(showsPicture("room-game_face20.png"));
    wait(4);
    EXPECT_FALSE(showsText("快点吧"));
    EXPECT_FALSE(showsPicture("room-game_face20.png"));
}

TEST_F(RoomMessages, TheLotteryCountdownShowsOnlyWhereItsButtonIs) {
    // 65 seconds read as "01:05".
    model().caipiao = {.state = 1, .after = 65};
    sitAt(snapshot({player(kMe)}));
    wait(1);
    EXPECT_TRUE(showsText("01:05"));

    // This channel has no lottery button, so its countdown must be missing too. The table is
    // entered again to build the room for the new channel.
    model().channel_id = kDefaultChannel;
    sitAt(snapshot({player(kMe)}));
    wait(1);
    EXPECT_FALSE(showsText("01:05"));
}

TEST_F(RoomMessages, TheTipsRotateWithinTheirSource) {
    api().setGameConfig(json(R"({"game_tips": ["甲", "乙"]})"));
    // 17 is far beyond the two configured tips, as if left over from a longer list, yet the footer
    // starts with one of them.
    model().tipIndex = 17;
    director().show<RoomFooter>().setTipVisible(true);
    // Each tip stays for about ten seconds, and after the last one the first returns.
    for (const char* tip : {"甲", "乙", "甲"}) {
        wait(0.1f);
        EXPECT_THAT(texts(), ElementsAre(tip));
        wait(10);
    }

    // With no configured tips the footer falls back to its own, and a start at 25 must work with
    // that longer list.
    api().setGameConfig({});
    model().tipIndex = 25;
    model().tipCount = 30;
    director().show<RoomFooter>().setTipVisible(true);
    step();
    EXPECT_TRUE(showsText("完成每局奖励的任务"));
}

}  // namespace
}  // namespace cardhall
