/*
 * Plays the prize exchange and the records screen from the lobby by pressing pictures, then checks
 * toasts, shown texts and the voucher balance. Server answers and the prize list are set before
 * the screen that uses them is opened. A purchase goes through open(), a press on the prize and
 * submit().
 */
#include "shop/ShopFixture.h"
#include "shop/prizes/RewardShopScene.h"
#include "shop/prizes/ShopLogs.h"
#include "shop/prizes/ShopRewardDialog.h"

namespace support {
namespace {

class PrizeTest : public ShopFixture {
protected:
    void open(std::string_view entry) {
        act("lobby-more01.png");
        act(entry);
    }
    void submit(std::string_view mobile) {
        fill(0, mobile);
        act("common-submit01.png");
    }
};

TEST_F(PrizeTest, APrizeIsExchangedOnceAndThenListed) {
    give(Item::Vouchers, 100);
    open("lobby-exchange01.png");
    shot("prizes.png");
    act("reward01.png");
    shot("prize-dialog.png");
    // Ten digits fail the length check; the next try has eleven characters but ends in a letter,
    // so it reaches the format check. Neither may cost a voucher.
    submit("1380000000");
    EXPECT_EQ(lastToast(), "号码必须等于11个数字");
    submit("1380000000x");
    EXPECT_EQ(lastToast(), "兑换错误，手机格式错误");
    EXPECT_EQ(model().coin, 100);

    act("reward01.png");
    submit("13800000000");
    EXPECT_EQ(lastToast(), "兑换奖品成功，请耐心等候发奖");
    EXPECT_EQ(owned(Item::Vouchers), 0);
    act("reward01.png");
    EXPECT_TRUE(showsText("兑换券不足"));

    act("shop-rewardlog01.png");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"10元话费", "100", "等待处理"}));
    shot("prize-log.png");
}

TEST_F(PrizeTest, TheDialogsCrossSpeaksAndTheBackKeyDoesNot) {
    open("lobby-exchange01.png");
    act("reward01.png");
    // Cleared so that the empty list below speaks for the back key alone.
    toasts().clear();
    back();
    EXPECT_TRUE(find<RewardShopScene>() && !find<ShopRewardDialog>());
    EXPECT_THAT(toasts(), testing::IsEmpty());
    act("reward01.png");
    act("common-close01.png");
    EXPECT_EQ(lastToast(), "放弃兑换");
}

TEST_F(PrizeTest, AShortPrizeListDrawsWhatExistsAndKeepsEachPrizesOwnPrice) {
    configure("awardes", standin::parseJson(R"([{"id": 5, "name": "甲", "coin": 7}])").value());
    open("lobby-exchange01.png");
    EXPECT_FALSE(showsPicture("reward02.png"));
    act("reward01.png");
    submit("13800000000");
    // 100 vouchers less the entry's own price of 7.
    EXPECT_EQ(model().coin, 93);
}

TEST_F(PrizeTest, TheRecordsScreenListsExchangesAndRecharges) {
    answer("MessageList", "{}");
    open("lobby-record01.png");
    EXPECT_TRUE(showsText("您还没有兑换信息哦"));
    act("msg-paylog01.png");
    EXPECT_TRUE(showsText("您还没有充值信息哦"));

    pay(30);
    answer("AwardLog", R"({"awardlogs": [{"name": "甲", "status": 2}, {"status": 3}, {"status": -1}]})");
    act("msg-rewardlog01.png");
    // The repeated text needs two separate labels: status 3 and status -1 both read as abnormal.
    EXPECT_THAT(texts(), testing::IsSupersetOf({"已经发货", "异常", "异常"}));
    act("msg-paylog01.png");
    EXPECT_THAT(texts(), testing::Contains(testing::MatchesRegex("2026-0.-.. ..:..:.. 充值30元")));
    shot("records.png");

    refuse("AwardLog");
    act("msg-rewardlog01.png");
    EXPECT_EQ(lastToast(), "兑奖信息获取错误");
}

TEST_F(PrizeTest, TheRecordsScreenStaysEmptyWithoutTheMessageList) {
    refuse("MessageList");
    open("lobby-record01.png");
    EXPECT_EQ(lastToast(), "信息获取错误");
    // The award log is asked for only after the message list has been answered.
    EXPECT_EQ(requestsOf("AwardLog"), 0);
}

TEST_F(PrizeTest, ARecordThatIsNoRechargeReadsAsGold) {
    answer("PayRecord", R"({"payrecords": [{"type": 2, "rmb": 6}]})");
    director().show<PayLogShop>();
    slide();
    // ElementsAre allows no second text, so the amount of 6 must not appear.
    EXPECT_THAT(texts(), testing::ElementsAre("金币"));
}

}  // namespace
}  // namespace support
