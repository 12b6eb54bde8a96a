/*
 * Plays the lobby's letters through the screens against the test server: letters are published as
 * server events, opened and claimed by pressing pictures, and checked by texts, toasts and the
 * model. The unread count msg_number arrives with a heartbeat and is cleared when the letters are
 * shown, so two tests hold back an answer to fix the order in which these meet.
 */
#include "lobby/Lobby.h"
#include "social/SocialFixture.h"
#include "social/event/Event.h"

namespace support {
namespace {

class MailTest : public SocialFixture {
protected:
    void mail(const standin::MailWanted& letter) {
        server().run([&](standin::Context& context) { context.events.publish(letter); });
    }
    /// The titles of the letters shown as claimed.
    std::string claimed() {
        // A mark and its title share a parent, so a claimed row is named by its title. With no
        // mark the text stays empty.
        std::string titles;
        for (const Label* mark : findAll<Label>()) {
            if (mark->text() != "已领取") continue;
            for (const Node* sibling : mark->parent()->children()) {
                const auto* title = dynamic_cast<const Label*>(sibling);
                if (title && (title->text() == "甲" || title->text() == "乙")) titles += title->text();
            }
        }
        return titles;
    }
};

TEST_F(MailTest, TheFirstPaymentsGiftIsClaimedOnce) {
    mail({model().uid, "一点心意", "多谢你上次的红包。", {{Item::Gold, 25'000}}, standin::Bots::kFirstUid});
    pay(10);
    // Counted before the claim, so that the check below sees the gift's cards alone.
    const int cards = owned(Item::SwapCard);
    waitUntil([] { return model().msg_number == 2; }, 120);
    act("lobby-email01.png");
    // The other letter's 25,000 gold reads as whole ten thousands: 25,000 / 10,000 gives 2.
    EXPECT_TRUE(showsText("首充礼包") && showsText("2万"));
    act("broke-get01.png", 0);
    EXPECT_EQ(lastToast(), "领取礼品成功");
    shot("mail.png");
    // Repeats the claim with the same parameters. The refusal and the card count below show that
    // the gift was given once.
    EXPECT_FALSE(call("MessageGetGift", lastParams("MessageGetGift")).ok());
    EXPECT_EQ(owned(Item::SwapCard), cards + gameConfig()["firstPayHuanpai"].asInt());
    EXPECT_EQ(call("HeartBeat")["msg_number"].asInt(), 0);

    act("msg-sys01.png");
    shot("notices.png");
    act("msg-my01.png");
    EXPECT_TRUE(showsText("已领取"));
}

TEST_F(MailTest, TheAnswersIndexNamesTheRowThatIsMarked) {
    mail({model().uid, "甲", "", {{Item::Gold, 5}}});
    mail({model().uid, "乙", "", {{Item::Gold, 6}}});  // the newer, so the upper row
    act("lobby-email01.png");
    refuse("MessageGetGift", 302);
    act("broke-get01.png", 0);
    EXPECT_THAT(lastToast(), testing::HasSubstr("超过每日接收礼品总额"));
    EXPECT_TRUE(claimed().empty());

    // The answer's index picks the row, not the button: the upper button is pressed in each round,
    // yet index 1 marks 甲 in the lower row. 4294967296 is 2^32 and would turn into 0 if cut to 32
    // bits. An index that is out of range, a text or absent marks nothing.
    for (const auto& [gift, marked] : {std::pair{R"({"index": 1})", "甲"},
                                       {R"({"index": 0})", "乙"},
                                       {R"({"index": 2})", ""},
                                       {R"({"index": -1})", ""},
                                       {R"({"index": 4294967296})", ""},
                                       {R"({"index": "0"})", ""},
                                       {"{}", ""}}) {
        answer("MessageGetGift", fmt::format(R"({{"gift": {}}})", gift));
        act("broke-get01.png", 0);
        EXPECT_EQ(lastToast(), "领取礼品成功") << gift;
        EXPECT_EQ(claimed(), marked) << gift;
        EXPECT_EQ(lastParams("MessageGetGift")["index"], 0) << gift;
        // Reopening the letters drops this round's mark, which would otherwise show up in the next
        // round's claimed().
        act("common-back01.png");
        act("lobby-email01.png");
    }
}

TEST_F(MailTest, ABeatReadBeforeTheLettersWereShownLeavesTheUnreadCountCleared) {
    const auto newMailShown = [this] { return find<Lobby>()->child(Lobby::Tag::MailBadge)->isShown(); };
    mail({model().uid, "甲", "", {}});
    waitUntil([] { return model().msg_number == 1; }, 11);
    EXPECT_TRUE(newMailShown());
    server().hold("HeartBeat");
    // The beat must be answered before the letters are opened, so that its count is out of date
    // when it is released.
    waitUntil([this] { return server().heldAnswers() > 0; }, 11);
    act("lobby-email01.png");
    ASSERT_EQ(model().msg_number, 0);

    server().release("HeartBeat");
    wait(1.1f);
    act("common-back01.png");
    EXPECT_EQ(model().msg_number, 0);
    EXPECT_FALSE(newMailShown());

    // Ignoring one stale count must not make the lobby deaf to later ones.
    mail({model().uid, "乙", "", {}});
    waitUntil([] { return model().msg_number == 1; }, 11);
    wait(1);
    EXPECT_TRUE(newMailShown());
}

TEST_F(MailTest, ACountThatArrivesWhileTheLettersLoadIsClearedWhenTheyAreShown) {
    mail({model().uid, "甲", "", {}});
    server().hold("MessageList");
    press("lobby-email01.png");
    // A sentinel: any other value shows that the model was refreshed while the list was still held
    // back.
    model().onplay = -1;
    waitUntil([] { return model().onplay != -1; }, 11);
    ASSERT_EQ(model().msg_number, 1);

    server().release("MessageList");
    wait(0.1f);
    ASSERT_TRUE(showsText("甲"));
    EXPECT_EQ(model().msg_number, 0);
}

TEST_F(MailTest, TheEventPageLeadsBackToTheLobby) {
    director().show<Event>();
    step();
    EXPECT_TRUE(showsPicture("event01.png"));
    shot("event.png");
    act("common-back01.png");
    EXPECT_TRUE(find<Lobby>());
}

}  // namespace
}  // namespace support
