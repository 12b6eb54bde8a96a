/*
 * Tests the card that shows another player, and the mail panel that writes to one. The tests open
 * either for a bot, act through the pictures on screen, and compare toasts, the model and the
 * parameters of the last request with what the server holds for both accounts. Where the server
 * must fail or give a particular list, the test scripts the answer before the action that asks for
 * it.
 */
#include "profile/ProfileFixture.h"
#include "profile/card/PlayerCar.h"
#include "profile/card/PlayerGift.h"
#include "profile/card/PlayerUser.h"
#include "profile/mail/PlayerEmail.h"

namespace support {
namespace {

using testing::ElementsAre;

class CardTest : public ProfileFixture {
protected:
    /// The mail panel's own display of the car attached: "无" for none.
    bool attachedCarShown(int car) {
        const Node& panel = *find<PlayerEmail>()->child(Popup::kPanelTag);
        // Exactly one of the children 60 to 69 may be visible: for car 3 that is child 63, and for
        // no car child 60.
        for (int shown = 0; shown <= 9; ++shown) {
            if (panel.child(60 + shown)->isVisible() != (shown == car)) return false;
        }
        return true;
    }
    void giveGift(std::string_view picture) {
        act("common-givegift01.png");
        // The picture may be on screen more than once; the last one found is tapped.
        tap(*sprites(picture).back());
        wait(0.6f);
    }
};

TEST_F(CardTest, ShowsThePlayerAndTheirCars) {
    const standin::Account bot = account(kBot + 1);
    openCard(bot.uid);
    shot("card-info.png");
    EXPECT_TRUE(showsText("昵称：" + bot.name));
    EXPECT_TRUE(showsText(fmt::format("胜负：{}/{}", bot.handsWon, bot.handsPlayed - bot.handsWon)));
    EXPECT_FALSE(showsPicture("common-delfriend01.png"));

    // The refusal stays in force until unscript; going to the info page and back then makes the
    // card ask again.
    refuse("MotoringList");
    act("user-carport01.png");
    EXPECT_EQ(lastToast(), "信息获取错误");
    server().unscript("MotoringList");
    act("user-info01.png");
    act("user-carport01.png");
    shot("card-cars.png");
    EXPECT_TRUE(showsText(fmt::format("黄金至尊：X{}", bot.cars[8])));

    configure("transfer_isopen", 0);
    openCard(kBot);
    // The second card opened over the first must replace it, not lie on top of it.
    EXPECT_EQ(findAll<PlayerUser>().size(), 1);
    EXPECT_FALSE(showsPicture("user-zhiyuan01.png"));
}

TEST_F(CardTest, GoldGoesToThePlayerShownWhateverAnswerComesLater) {
    becomeVip(3);
    give(Item::Gold, 500'000);
    const int before = ownedBy(kBot, Item::Gold);
    openCard(kBot);
    // Asks for a different player while the card is open. The late answer must not redirect the
    // gold, which the balance of kBot checks below.
    api().doPlayerInfo(kBot + 1);
    slide();
    act("user-zhiyuan01.png");
    // Amounts are in units of 10,000, so this is 4,295,070,000. Cut to 32 bits it would become
    // 102,704, which the player could pay, so it must be refused before that.
    fill(0, "429507");
    confirm();
    EXPECT_EQ(lastToast(), "格式错误");

    fill(0, "10");
    shot("card-transfer.png");
    for (const auto& [text, tag] : {std::pair("支援金额：", 200), std::pair("万（以万为单位）", 210)}) {
        const auto labels = findAll<Label>();
        const auto label = std::ranges::find(labels, text, &Label::text);
        ASSERT_NE(label, labels.end()) << text;
        EXPECT_EQ((*label)->tag(), tag) << text;
    }
    confirm();
    confirm();
    EXPECT_EQ(lastToast(), "支援成功");
    EXPECT_EQ(ownedBy(kBot, Item::Gold), before + 100'000);
    // 500,000 less the 100,000 sent and a further 2,000, a fiftieth of the amount, that the
    // receiver does not get.
    EXPECT_EQ(model().money, 398'000);
}

TEST_F(CardTest, AGiftIsPaidInItsOwnCurrencyAndEarnsTheReceiverATenth) {
    // One gold short of the perfume's price, and just enough diamonds for the ring.
    give(Item::Gold, 4'999);
    give(Item::Diamonds, 1);
    const int rings = account(kBot).gifts[2], gold = ownedBy(kBot, Item::Gold);
    openCard(kBot);
    giveGift("common-gift-perfume.png");
    EXPECT_EQ(lastToast(), "金币不足，无法送礼物");
    giveGift("common-gift-car.png");
    EXPECT_EQ(lastToast(), "钻石不足，无法送礼物");
    // Both shortages were found on the device, without asking the server.
    EXPECT_EQ(requestsOf("PlayerGift"), 0);

    giveGift("common-gift-ring.png");
    EXPECT_EQ(lastToast(), "赠送礼物成功");
    EXPECT_EQ(owned(Item::Diamonds), 0);
    EXPECT_EQ(account(kBot).gifts[2], rings + 1);
    EXPECT_EQ(ownedBy(kBot, Item::Gold), gold + 1'000);
    EXPECT_FALSE(find<PlayerGift>());

    // The player can afford the flower, so the request does go out and the toast comes from the
    // refusal. The same code 305 means too few diamonds when it answers a FriendRequest.
    refuse("PlayerGift", 305);
    giveGift("common-gift-flower.png");
    EXPECT_EQ(lastToast(), "金币不足");
}

TEST_F(CardTest, TheFriendButtonFollowsTheServer) {
    const auto greet = [this] {
        act("common-addfriend01.png");
        shot("card-gifts.png");
        tap(*sprites("common-gift-flower.png").back());
        wait(0.6f);
    };
    openCard(kBot);
    refuse("FriendRequest", 305);
    greet();
    EXPECT_EQ(lastToast(), "钻石不足");
    EXPECT_EQ(lastParams("FriendRequest")["fuid"], std::to_string(kBot));

    // After this refusal the friend list is fetched again; it holds 10001, which is kBot, so the
    // model learns that they are friends already.
    refuse("FriendRequest", 307);
    answer("FriendList", R"({"friendlist": [{"fuid": 7}, {"fuid": 10001}]})");
    greet();
    EXPECT_THAT(model().friendUids, ElementsAre(7, kBot));
    // Leaving the info page and coming back precedes the use of the delete button.
    act("user-carport01.png");
    act("user-info01.png");

    // The answer to a deletion carries the whole new list, which replaces the one in the model.
    answer("FriendDel", R"({"friendlist": [{"fuid": 7}]})");
    act("common-delfriend01.png");
    confirm();
    EXPECT_EQ(lastToast(), "删除好友成功");
    EXPECT_THAT(model().friendUids, ElementsAre(7));
    EXPECT_TRUE(showsPicture("common-addfriend01.png"));
}

TEST_F(CardTest, ABotWhoHasAcceptedTheGreetingShowsAsAFriend) {
    openCard(kBot);
    act("common-addfriend01.png");
    act("common-gift-flower.png");
    EXPECT_EQ(lastToast(), "添加好友信息已发出");
    openCard(kBot);
    EXPECT_TRUE(showsPicture("common-delfriend01.png"));
}

TEST_F(CardTest, AnyCarButTheLastOneInUseCanBeSent) {
    // One of the first car, which is in use, and two of the second. So the first is refused as the
    // last one in use, the second can go and leaves one, and the third is not owned.
    giveCars({1, 2}, 1);
    const int before = account(kBot).cars[1];
    openCard(kBot);
    act("common-sendcar01.png");
    shot("card-send-car.png");
    act("common-car-min-bg.png", 2);
    EXPECT_EQ(lastToast(), "无座驾可送哦！");
    act("common-car-min-bg.png", 0);
    EXPECT_EQ(lastToast(), "当前座驾不可以送出去哦！");
    act("common-car-min-bg.png", 1);
    slide();
    EXPECT_EQ(lastToast(), "发送座驾成功");
    EXPECT_EQ(model().motoring[1], 1);
    EXPECT_EQ(account(kBot).cars[1], before + 1);
    EXPECT_FALSE(find<PlayerCar>());
}

TEST_F(CardTest, NothingIsSentToOneself) {
    openCard(model().uid);
    act("common-sendcar01.png");
    act("common-addfriend01.png");
    giveGift("common-gift-flower.png");
    EXPECT_THAT(toasts(),
                ElementsAre("不可以对自己赠送座驾。", "不可以对自己添加好友", "不可以对自己送礼物"));
}

TEST_F(CardTest, TheMailPanelShowsTheAttachedCarWhetherOrNotAttachmentsMayGo) {
    giveCars({1, 0, 0}, 0);
    // The second round opens the panel anew and again expects no car, so the choice made in the
    // first must not carry over.
    for (const int open : {0, 1}) {
        configure("msggift_isopen", open);
        PlayerEmail::startPlayerEmail(kBot);
        slide();
        const Node& panel = *find<PlayerEmail>()->child(Popup::kPanelTag);
        // These two children exist only when attachments are allowed; the car display does not
        // depend on them.
        EXPECT_EQ(panel.child(22) != nullptr, open == 1);
        EXPECT_EQ(panel.child(46) != nullptr, open == 1);
        EXPECT_TRUE(attachedCarShown(0));
        act("lobby-email-right02.png");
        EXPECT_TRUE(attachedCarShown(1));
        EXPECT_TRUE(panel.child(250 + 1)->isVisible());
        EXPECT_FALSE(panel.child(250)->isVisible());
        shot(open == 1 ? "mail-with-attachments.png" : "mail-without-attachments.png");
    }
}

TEST_F(CardTest, AMailCarriesWhatThePlayerOwnsWithinTheDailyLimit) {
    give(Item::Gold, 35'000);
    giveCars({0, 0, 1}, 0);
    // The mail below weighs 5, three for the gold and two for the eightfold card, so a limit of 4
    // refuses it and a limit of 5 just lets it through.
    model().sendmsg_amount = 4;
    PlayerEmail::startPlayerEmail(kBot);
    slide();
    act("common-sendmail01.png");
    EXPECT_EQ(lastToast(), "标题不能为空");
    act("lobby-email-frame01.png", 1);
    type("你好");
    enter();

    act("lobby-email-add-prop02.png");
    // Each tap adds 10,000, and 35,000 gold covers only three, so the last two taps change
    // nothing.
    for (int i = 0; i < 5; ++i) act("lobby-email-add01.png", 0);
    act("lobby-email-add01.png", 4);
    // One step left from no car lands on car 3, the only one owned, passing over the rest.
    act("lobby-email-left02.png");
    shot("mail-editor.png");
    const Node& editor = *find<PlayerEmail>()->child(200);
    constexpr std::array kCounts{"3万", "0", "0", "0", "1", "0"};  // gold, swap, kick, x4, x8, no-compare
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(editor.child<Sprite>(221 + i)) << i;
        EXPECT_EQ(editor.child<Label>(231 + i)->text(), kCounts[i]) << i;
    }
    act("common-ok02.png");
    shot("mail.png");
    EXPECT_TRUE(attachedCarShown(3));
    act("common-sendmail01.png");
    EXPECT_EQ(lastToast(), "每天发送邮件不能超过4万(备注:八倍卡算2w，其他卡算1w)");

    model().sendmsg_amount = 5;
    act("common-sendmail01.png");
    EXPECT_EQ(lastToast(), "发送邮件成功");
    EXPECT_EQ(lastParams("MessageSend"),
              parseJson(R"({"tuid": "10001", "title": "你好", "content": "", "money": 30000,
        "huanpai": 0, "jinbi": 0, "fanbei4": 0, "fanbei8": 1, "tiren": 0, "motoring_id": 3})"));
}

TEST_F(CardTest, EachFieldOfAMailKeepsWhatIsTypedWhenThePlayerTapsOn) {
    PlayerEmail::startPlayerEmail(kBot);
    slide();
    act("lobby-email-frame01.png", 1);
    type("约牌");
    // Tapping the next field, without pressing enter, must keep the title; the send button must do
    // the same for the content still being typed.
    act("lobby-email-frame02.png");
    type("今晚八点老地方");
    act("common-sendmail01.png");
    EXPECT_EQ(lastToast(), "发送邮件成功");
    EXPECT_EQ(lastParams("MessageSend")["title"], "约牌");
    EXPECT_EQ(lastParams("MessageSend")["content"], "今晚八点老地方");
}

}  // namespace
}  // namespace support
