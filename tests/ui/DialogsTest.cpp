/*
 * Drives the dialogs, the spinner and the avatar with presses, drags and timed waits, against a
 * server that can hold, release or script its answers. Selectors made by recorder() append what a
 * dialog reports to one list, so a test checks both the values and how often they came. Dialogs
 * slide in and out, so tests call slide() before touching a new one and before looking for what a
 * closed one left. A held answer keeps its request waiting until the test releases it, which lets
 * a test act in mid-request.
 */
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/widgets/Slider.h"
#include "support/GameTest.h"
#include "ui/Ui.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/Notice.h"
#include "ui/dialogs/QuickBuy.h"
#include "ui/dialogs/Setting.h"
#include "ui/shapes/Loading.h"
#include "ui/shapes/Request.h"
#include "ui/widgets/Avatar.h"

namespace support {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Mode = AlertDialog::Mode;

struct DialogsTest : GameTest {
    DialogsTest() { signIn(); }

    // The default owner is evaluated at each call, so it is the scene shown at that moment;
    // passing a node ties the selector to that node's life instead.
    Selector recorder(Node& owner = scene()) {
        return {&owner, [this](int value) { reports.push_back(value); }};
    }

    /// Asks the quick purchase for gold, whose answer waits until it is released.
    void exchangeWithTheAnswerHeld() {
        // With plenty of diamonds the press sends ExchangeMoney instead of turning to a payment.
        // The hold has to be in place before the press, or the answer could arrive first.
        give(Item::Diamonds, 100000);
        server().hold("ExchangeMoney");
        QuickBuy::startQuickBuy(QuickBuy::Tab::Gold);
        slide();
        press("quick-buy01.png");
    }

    std::vector<int> reports;
};

TEST_F(DialogsTest, EachQuestionAnswersOnceAndKeepsTouchesFromTheScreen) {
    // Mode 1 appears twice because its start button answers 0 while its close button answers
    // nothing. The value 99 lies outside the 0 to 6 of the other cases and is expected to answer
    // like a plain OK question.
    const struct {
        int mode;
        const char* button;
        std::vector<int> answers;
    } cases[] = {
        {0, "common-ok01.png", {1}},     {1, "quick-start01.png", {0}}, {1, "common-close01.png", {}},
        {2, "common-cancel01.png", {0}}, {3, "common-ok01.png", {1}},   {4, "common-ok01.png", {1}},
        {5, "common-cancel01.png", {0}}, {6, "paygift-get01.png", {1}}, {99, "common-ok01.png", {1}},
    };
    for (const auto& test : cases) {
        auto& dialog = AlertDialog::startAlertDialog(static_cast<Mode>(test.mode), recorder());
        if (test.mode != 6)
            dialog.setTitleContent1Content2("金币不足", "是否购买金币继续游戏？", "请拨打客服电话。");
        slide();
        shot(fmt::format("alert-{}.png", test.mode));
        // The settings button lies on the screen behind. If the dialog let this touch through, a
        // settings pop-up would still stand at the end and the Popup check would find it.
        press("lobby-setting01.png");
        press(test.button);
        press(test.button);  // while it slides out
        slide();
        // The exchange leaves the list empty, so no answer carries over into the next case.
        EXPECT_EQ(std::exchange(reports, {}), test.answers) << test.mode;
        EXPECT_EQ(find<Popup>(), nullptr) << test.mode;
    }
}

TEST_F(DialogsTest, AButtonHeldWhileItsDialogClosesDoesNotFire) {
    AlertDialog::startAlertDialog("确定吗？", recorder());
    slide();
    const Point ok = sprites("common-ok01.png").back()->worldBox().center();
    input().touchDown(ok);
    // The dialog is closed between touch down and touch up, so the release comes to a button that
    // was pressed while the question was still open.
    AlertDialog::stopAlertDialog();
    input().touchUp(ok);
    EXPECT_THAT(reports, ElementsAre());
}

TEST_F(DialogsTest, AnOwnerThatHasGoneIsNotCalled) {
    auto& owner = scene().add<Node>();
    AlertDialog::startAlertDialog("确定吗？", recorder(owner));
    // Only the owner goes; the dialog stays open, so the press below still reaches its button.
    owner.remove();
    slide();
    press("common-ok01.png");
    EXPECT_THAT(reports, ElementsAre());
}

TEST_F(DialogsTest, GoldIsBoughtWithExactlyEnoughDiamondsAndOtherwiseTheyArePaidFor) {
    // The dialog shows at most eight packages: with ten configured the index is 7, with five it is
    // 4. The list must not be empty, as the index would then be -1.
    const JsonView last = gameConfig()["goodses"][std::min(8, gameConfig()["goodses"].size()) - 1];
    const int price = last["rmb"].asInt();
    const int goldBefore = model().money;
    give(Item::Diamonds, price);
    model().payPos = 4;
    QuickBuy::startQuickBuy(QuickBuy::Tab::Gold, recorder());
    slide();
    shot("quick-buy-gold.png");
    press("quick-buy01.png");
    wait(0.2f);
    EXPECT_EQ(model().money, goldBefore + last["money"].asInt() + last["give_money"].asInt());
    EXPECT_EQ(model().money, owned(Item::Gold));
    EXPECT_EQ(lastToast(), "钻石兑换金币成功");

    // The first purchase used up the diamonds, so the same button now asks for a payment of the
    // package's price, which becomes payments[0]. The press on the diamonds tab below makes
    // payments[1], whose extra carries the payPos set above.
    press("quick-buy01.png");
    EXPECT_TRUE(showsText("钻石不足，进入充值界面"));
    wait(2);
    press("qucik_rmb01.png");
    shot("quick-buy-diamonds.png");
    press("quick-buy01.png");
    ASSERT_EQ(fakeHost().payments.size(), 2u);
    EXPECT_EQ(fakeHost().payments[0].product, fmt::format("{} 钻石", price));
    EXPECT_EQ(fakeHost().payments[1].extra, fmt::format("pos=4#uid={}#ch=cardhall0001", model().uid));
    EXPECT_THAT(reports, ElementsAre(0));
}

TEST_F(DialogsTest, TheBackKeyInMidRequestLeavesAUsableScreenAndTheWalletStillFollows) {
    exchangeWithTheAnswerHeld();
    wait(0.5f);
    shot("spinner.png");
    press("quick-buy01.png");
    EXPECT_EQ(server().requests("ExchangeMoney").size(), 1u) << "the spinner takes the second press";
    back();
    slide();
    EXPECT_EQ(find<Loading>(), nullptr);
    press("lobby-setting01.png");
    EXPECT_NE(Popup::find<Setting>(), nullptr);

    // The request outlives the dialog that sent it: its late answer must still bring the wallet in
    // line with the server's.
    server().release("ExchangeMoney");
    wait(0.1f);
    EXPECT_EQ(model().rmb, owned(Item::Diamonds));
}

TEST_F(DialogsTest, TheSpinnerStandsOnItsNodeUntilItsLastWaitEnds) {
    auto& screen = scene().add<Layer>();
    // A stop with nothing running has no effect. Calls made by hand don't add up, so one stop ends
    // two starts, whereas the two requests below are counted and the spinner stays until both are
    // answered.
    Loading::stopLoading(screen);
    Loading::startLoading(screen);
    Loading::startLoading(screen);
    EXPECT_EQ(findAll<Loading>().size(), 1u);
    Loading::stopLoading(screen);
    EXPECT_EQ(find<Loading>(), nullptr);

    server().hold("RankList");
    server().hold("Marquee");
    request(screen, api().doRankList(), [](const Reply&) {});
    request(screen, api().doMarquee(), [](const Reply&) {});
    wait(0.1f);
    ASSERT_EQ(findAll<Loading>().size(), 1u);
    EXPECT_EQ(find<Loading>()->parent(), &screen);
    EXPECT_EQ(find<Loading>()->z(), Loading::kTag);
    server().release("RankList");
    wait(0.1f);
    EXPECT_NE(find<Loading>(), nullptr) << "one still waits";
    server().release("Marquee");
    wait(0.1f);
    EXPECT_EQ(find<Loading>(), nullptr);
}

TEST_F(DialogsTest, APopUpOpenedDuringAWaitIsDrawnAboveTheSpinnerAndPressed) {
    exchangeWithTheAnswerHeld();
    wait(2.5f);  // past the in-game toast
    AlertDialog::startAlertDialog("确定吗？", recorder());
    slide();
    shot("spinner-under-question.png");
    // Copies 80 bytes, which are 20 pixels of four bytes, from the row through the middle of the
    // topmost OK button. World y runs upwards and bitmap rows downwards: in a bitmap 720 high, y
    // 300 is row 419.
    const auto okPixels = [this] {
        const Bitmap bitmap = pixels();
        const Point ok = sprites("common-ok01.png").back()->worldBox().center();
        const auto at =
            4 * (static_cast<std::size_t>(bitmap.height - 1 - static_cast<int>(ok.y)) * bitmap.width +
                 static_cast<std::size_t>(ok.x));
        return std::vector(bitmap.pixels.begin() + at - 40, bitmap.pixels.begin() + at + 40);
    };
    const auto whileWaiting = okPixels();

    press("common-ok01.png");
    slide();
    EXPECT_THAT(reports, ElementsAre(1));
    // This close button belongs to the purchase dialog, which lies under the spinner, so the press
    // must not reach it.
    press("common-close01.png");
    slide();
    EXPECT_NE(Popup::find<QuickBuy>(), nullptr) << "the dialog under the spinner waits";

    server().release("ExchangeMoney");
    wait(0.1f);
    EXPECT_EQ(find<Loading>(), nullptr);
    // The same question without a spinner gives the reference: equal pixels mean that nothing
    // dimmed the first one.
    AlertDialog::startAlertDialog("确定吗？", recorder());
    slide();
    EXPECT_EQ(okPixels(), whileWaiting) << "the spinner's dimming lies over the question";
}

TEST_F(DialogsTest, SettingsTakeEffectAtOnceAndAfterARestart) {
    press("lobby-setting01.png");
    slide();
    shot("settings.png");
    const std::vector<Slider*> sliders = findAll<Slider>();
    drag(sliders[0]->worldBox().center(), {0, 400});
    drag(sliders[1]->worldBox().center(), {1280, 400});
    EXPECT_NEAR(audio().musicVolume(), 0, 1e-6);
    EXPECT_NEAR(audio().effectVolume(), 0.92, 1e-6);
    // A press swaps the box's picture for the selected one, so the same name finds the other box
    // the second time.
    press("checkbox-unselect.png");
    press("checkbox-unselect.png");
    EXPECT_TRUE(audio().isMusicPaused());
    EXPECT_EQ(fakeHost().vibrations, 1);

    signInOn(1);
    EXPECT_TRUE(model().quiet && model().vibrate);
    EXPECT_EQ(audio().musicVolume(), 0);
    EXPECT_NEAR(audio().effectVolume(), 0.92, 1e-6);
    press("lobby-setting01.png");
    slide();
    press("checkbox-select.png");
    EXPECT_EQ(audio().music(), Sound::kLobbyMusic);
}

TEST_F(DialogsTest, AnnouncementsAreNumberedAndScroll) {
    Json::Value many;
    for (int i = 0; i < 12; ++i) many.append(standin::object({{"title", "公告"}, {"content", "内容"}}));
    configure("announcements", many);
    Notice::startNotice().setSelector(recorder());
    slide();
    EXPECT_TRUE(showsText("1.公告") && !showsText("12.公告"));
    // One drag moves the list by at most 370, too little to count on for twelve entries, hence
    // three and a pause.
    for (int i = 0; i < 3; ++i) drag({640, 150}, {640, 520});
    wait(1);
    EXPECT_TRUE(showsText("12.公告"));
    press("common-close01.png");
    EXPECT_TRUE(model().noticeDone);
    EXPECT_THAT(reports, ElementsAre(0));
}

TEST_F(DialogsTest, AnAvatarOpensItsPlayersCardOnlyAfterAGoodAnswer) {
    int cards = 0;
    routes().showPlayerCard = [&] { ++cards; };
    auto& avatar = scene().add<Avatar>({.at = {640, 130}}, 10001, 1, "avatar-mask-96.png",
                                       "avatar-box-96.png", Size(96, 96));
    // The good answer comes first and the refused one second, so one card and one toast show that
    // each answer had only its own effect.
    for (const int ret : {0, 400}) {
        server().script("PlayerInfo", standin::object({{"ret", ret}}));
        tap(avatar);
        wait(0.1f);
    }
    EXPECT_EQ(cards, 1);
    EXPECT_THAT(toasts(), Contains("玩家信息获取错误").Times(1));
}

}  // namespace
}  // namespace support
