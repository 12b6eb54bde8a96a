/*
 * Checks the rank lists, the tasks and the help pages against a server whose answers can be
 * replaced by name. A test opens a page from the lobby, changes tabs by tapping pictures and reads
 * the texts, toasts and request counts that result. Scripted answers must be in place before the
 * tap that asks for them. The three suite names are aliases of one fixture, so they differ only in
 * how the tests are grouped.
 */
#include "profile/ProfileFixture.h"
#include "profile/card/PlayerUser.h"
#include "profile/tasks/Task.h"

namespace support {
namespace {

using RankTest = ProfileFixture;
using TaskTest = ProfileFixture;
using HelpTest = ProfileFixture;

TEST_F(RankTest, LoadsOnceAndOpensCards) {
    // 2'000'000'000 is enough for first place and reads "$20.0亿", as one 亿 is 100'000'000.
    give(Item::Gold, 2'000'000'000);
    pay(1000);
    openFromLobby(Lobby::Tag::Ranks);
    shot("rank-gold.png");
    EXPECT_TRUE(showsText("金币榜您的排名：第1名"));
    EXPECT_TRUE(showsText("$20.0亿"));
    act("rank-todayrmb01.png");
    shot("rank-today.png");
    EXPECT_TRUE(showsText("￥1000"));
    act("rank-level01.png");
    EXPECT_TRUE(showsText("等级榜您的排名：第50+名"));
    act("rank02.png");
    EXPECT_TRUE(find<PlayerUser>());

    back();
    openFromLobby(Lobby::Tag::Ranks);
    EXPECT_TRUE(showsPicture("rank01.png"));
    // The second visit is served from the first answer. The next test shows that a refused request
    // is not kept in this way, because there the new answer is used.
    EXPECT_EQ(requestsOf("RankList"), 1);
}

TEST_F(RankTest, AFailureShowsNothingAndShortBlocksAreReadAsTheyAre) {
    refuse("RankList");
    openFromLobby(Lobby::Tag::Ranks);
    EXPECT_EQ(lastToast(), "排行信息获取错误");
    act("rank-todayrmb01.png");
    EXPECT_FALSE(showsText("您的排名"));

    back();
    // Doubled braces are literal ones for fmt, so the player's uid fills the only placeholder. The
    // answer carries a single "no": the own rank of exactly 50 appears as "第50名", while a list
    // without a number shows "第50+名".
    answer("RankList",
           fmt::format(R"({{"ranks": [{{"uid": 5, "amount": 9}}, {{}}, {{"uid": {}, "no": 50}}, {{}},
                                                 {{}}, {{}}, {{}}, {{}}]}})",
                       model().uid));
    openFromLobby(Lobby::Tag::Ranks);
    EXPECT_TRUE(showsText("还没有财富榜信息哦"));
    EXPECT_TRUE(showsText("第50+名"));
    act("rank-todayrmb01.png");
    EXPECT_TRUE(showsText("今日充值榜您的排名：第50名"));
    EXPECT_FALSE(showsPicture("rank02.png"));
}

TEST_F(TaskTest, TheGodOfWealthGivesOnceInAWindow) {
    const int before = model().money;
    openFromLobby(Lobby::Tag::GodOfWealth);
    shot("task-wealth.png");
    ASSERT_EQ(sprites("task-get01.png").size(), 1);
    act("task-get01.png");
    shot("task-wealth-god.png");
    wait(2);
    shot("task-wealth-gift.png");
    // The size of the gift varies, so only its lower bound is checked here; the next line makes
    // sure that the device and the server agree on the sum.
    EXPECT_GE(model().money, before + 2'000);
    EXPECT_EQ(model().money, owned(Item::Gold));
    EXPECT_TRUE(showsPicture("task-get03.png"));
    EXPECT_FALSE(showsPicture("task-get01.png"));
}

TEST_F(TaskTest, BrokenAnswersOfferNoClaim) {
    // Of the three windows one covers the day, one has unreadable times and one is not even an
    // object, yet exactly one button may appear.
    answer("TaskInfo", R"({"d_task1": 1, "d_task2": 9, "caishen_config": [
        {"tag": 1, "btime": "00:00", "etime": "23:59"}, {"tag": 1, "btime": "x", "etime": ""}, 7]})");
    openFromLobby(Lobby::Tag::GodOfWealth);
    for (const int number : {-2'147'483'647, 0, 3, 5}) {
        answer("CaiShenGet", fmt::format(R"({{"caishenno": {}}})", number));
        // Finding the button again in each round shows that the odd number answered before did not
        // use up the claim.
        ASSERT_EQ(sprites("task-get01.png").size(), 1);
        act("task-get01.png");
    }
    act("task-daily01.png");
    refuse("TaskGet");
    act("task-get01.png");
    EXPECT_EQ(lastToast(), "任务领取错误");
    EXPECT_TRUE(showsPicture("task-get01.png"));

    back();
    server().script("TaskInfo", 500, "");
    openFromLobby(Lobby::Tag::Tasks);
    EXPECT_EQ(lastToast(), "任务信息获取错误");
    act("task-daily01.png");
    EXPECT_FALSE(showsPicture("task-icon.png"));
}

TEST_F(TaskTest, TheDefaultChannelHasNoSystemTasks) {
    openFromLobby(Lobby::Tag::Tasks);
    shot("task-system.png");
    EXPECT_TRUE(showsText("展现个性"));
    model().channel_id = kDefaultChannel;
    // The system page is asked for by name, but in this channel the daily tasks appear in its
    // place. The page is built anew because the channel changed after the first one was opened.
    director().show<Task>(Task::Page::System);
    slide();
    EXPECT_FALSE(showsPicture("task-sys01.png"));
    EXPECT_TRUE(showsText("在任意场，玩够5局。"));
}

TEST_F(HelpTest, FeedbackIsKeptUntilTheServerTakesIt) {
    // Adds to what the field already holds and submits it, which the next steps use to lengthen a
    // refused text.
    const auto write = [this](std::string_view text) {
        act("common-input-bg1.png");
        type(text);
        enter();
        act("common-submit01.png");
    };
    openFromLobby(Lobby::Tag::Help);
    shot("help-faq.png");
    act("help-rule01.png");
    shot("help-rules.png");
    scrollToEnd();
    shot("help-rules-end.png");
    act("help-contactlog01.png");
    EXPECT_TRUE(showsText("您还没有反馈信息哦"));

    act("help-contact01.png");
    // The length counts bytes: "好玩!" has 3 + 3 + 1 = 7 and is too short, and the "!" added below
    // makes it 8.
    write("好玩!");
    EXPECT_EQ(lastToast(), "不得少于8个字符。");
    refuse("Feedback");
    write("!");
    EXPECT_EQ(lastToast(), "发送反馈错误");
    shot("help-contact.png");
    server().unscript("Feedback");
    // Nothing is typed again here, so success proves that the refused text was still in the field.
    act("common-submit01.png");
    EXPECT_EQ(lastToast(), "感谢您的反馈！");
    EXPECT_FALSE(showsText("好玩"));
    wait(60);
    write("再来一条意见");
    // 198 + 3 = 201 bytes are too many, so this text never reaches the log.
    write(std::string(198, 'x') + "好");
    EXPECT_EQ(lastToast(), "不得多于150个字符。");

    act("help-contactlog01.png");
    shot("help-log.png");
    // The log holds the first message with its answer and the later one, still unanswered.
    for (const char* text : {"好玩!!", "感谢支持", "该反馈还没有回答"}) EXPECT_TRUE(showsText(text)) << text;
}

TEST_F(HelpTest, OneTapOnSubmitSendsWhatIsTypedAndEscDropsIt) {
    constexpr std::string_view kText = "希望多开几张夜场牌桌";
    openFromLobby(Lobby::Tag::Help);
    act("help-contact01.png");
    act("common-input-bg1.png");
    type(kText);
    // The back key ends the typing and drops the text, so the submit that follows finds an empty
    // field.
    back();
    EXPECT_TRUE(showsText("输入您的反馈意见..."));
    act("common-submit01.png");
    EXPECT_EQ(lastToast(), "不得少于8个字符。");

    act("common-input-bg1.png");
    type(kText);
    shot("help-contact-typing.png");
    // There is no enter() before this tap: the one tap must both take over the typed text and send
    // it.
    act("common-submit01.png");
    shot("help-contact-sent.png");
    EXPECT_EQ(lastToast(), "感谢您的反馈！");
    // The empty submit above was stopped on the device, so only one request has gone out.
    EXPECT_EQ(requestsOf("Feedback"), 1);
    act("help-contactlog01.png");
    EXPECT_TRUE(showsText(kText));
}

}  // namespace
}  // namespace support
