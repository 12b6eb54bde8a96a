/*
 * Plays one round of the wheel at a time. start() takes the stake on the device, sets the light
 * running and asks the server for a draw; takeDraw() then keeps the answer or gives the stake
 * back. With a draw in hand, runOn() counts steps, slows the light and stops it on the drawn slot,
 * where handOutPrize() applies the wallet and sends the prize flying. Both endings go through
 * finish(), which returns spinState_ to Idle and enables the button again.
 */
#include "minigames/wheel/Lottery.h"

#include <algorithm>
#include <utility>

#include "social/broadcast/Buzz.h"
#include "ui/Ui.h"
#include "ui/widgets/KXTab.h"

namespace cardhall {
namespace {

enum Tag { kLight = 5, kMultiples = 6, kStart = 30, kBuzz = 132 };

// `text` is a fmt pattern whose single {} takes the prize count, so 3 turns "x{}张换牌卡" into
// "x3张换牌卡". `counterX` is the x in the header to which the prize flies.
struct PrizeType {
    const char* picture;
    const char* text;
    float counterX;
};

/// By the type's number in the configuration.
constexpr PrizeType kPrizeTypes[] = {
    {"common-money.png", "x{}金币", 40},           {"common-rmb.png", "x{}钻石", 230},
    {"common-coin.png", "x{}兑换券", 360},         {"common-huanpai.png", "x{}张换牌卡", 490},
    {"common-jinbi.png", "x{}张禁比卡", 600},      {"common-fanbei4.png", "x{}张4倍翻倍卡", 710},
    {"common-fanbei8.png", "+{}张8倍翻倍卡", 820},
};

/// Clockwise from the top left, about the board's centre.
constexpr Point kSlotOffsets[Lottery::kSlotCount] = {
    {-295, 190}, {-177, 190}, {-59, 190}, {59, 190},   {177, 190},   {295, 190},   {295, 64},   {295, -64},
    {295, -190}, {177, -190}, {59, -190}, {-59, -190}, {-177, -190}, {-295, -190}, {-295, -64}, {-295, 64},
};

constexpr struct {
    int ratio;
    float y;
} kRatios[] = {{1, 360}, {2, 240}, {5, 120}, {10, 0}};

/// The light slows down twice, and stops on its first arrival after the last of these steps.
constexpr float kFullSpeed = 0.05f;
constexpr int kSlowerAfter = 30, kSlowestAfter = 40, kStopsAfter = 45;
constexpr float kFlightSeconds = 2;

constexpr std::string_view kDrawFailed = "抽奖错误，请检查您的网络是否正常";
constexpr std::string_view kRules =
    "1、转转乐每次消耗10000金币；\n"
    "2、右下方可选择倍数，如选择“X2”，则表示需要消耗10000x2金币，但回报也是x2倍；\n"
    "3、游戏开始后，请耐心等等，如果退出该界面或关闭客户端，将不会获得任何补偿；\n"
    "4、金币须大于10W以上才能进行游戏。";

// Adds in 64 bits and clamps to int, so a large change cannot wrap round: 2,147,483,000 plus
// 10,000 ends at 2,147,483,647.
void addGold(std::int64_t change) {
    using Limits = std::numeric_limits<int>;
    model().money =
        static_cast<int>(std::clamp<std::int64_t>(model().money + change, Limits::min(), Limits::max()));
}

}  // namespace

Lottery::Lottery()
    : SoloGame({"转转乐", "MyRes/Lottery/lottery.plist", "MyRes/Lottery/bg.jpg", {-48, -45}, {-40, -100}}),
      stake_(gameConfig()["lottery_money"].asInt()) {
    add<Sprite>({.at = center() - Point(0, 80)}, "MyRes/Lottery/bg.png");
    add<Sprite>({.at = {VisibleRect::relativeX(30), center().y}, .anchor = kLeft}, "lottery-title.png");
    startButton_ = &addButton(*this, {.at = center() - Point(0, 100), .tag = kStart},
                              Look::withDisabled("lottery-start"), {this, &Lottery::start});
    addSlots();
    // Needs addSlots() to have run, as that fills in the positions.
    light_ = &add<Sprite>({.at = slots_[position_].position, .tag = kLight}, "lottery-curlottery.png");
    addMultiples();
    add<Buzz>({.at = {center().x, VisibleRect::relativeY(610)}, .anchor = kTop, .tag = kBuzz});
}

void Lottery::addSlots() {
    const Point boardCenter = VisibleRect::relative(640, 360) - Point(0, 80);
    for (int i = 0; i < kSlotCount; ++i) {
        Slot& slot = slots_[i];
        slot.position = boardCenter + kSlotOffsets[i];
        const JsonView prize = gameConfig()["lottery_config"][i];
        const int number = prize[0].asInt(), count = prize[1].asInt();
        // A slot of unknown type has its position by now, so the light still stops there; its
        // empty picture tells handOutPrize() that nothing flies.
        if (number < 0 || number >= std::ssize(kPrizeTypes)) continue;

        const PrizeType& type = kPrizeTypes[number];
        slot.picture = type.picture;
        slot.text = fmt::format(fmt::runtime(type.text), count);
        slot.counter = {type.counterX, height() - 45};
        add<Sprite>({.at = slot.position}, slot.picture);
        add<Label>({.at = slot.position - Point(0, 45)}, fmt::format("x{}", count), 18);
    }
}

void Lottery::addMultiples() {
    multiples_ =
        &add<KXTab>({.at = {width() - 1, VisibleRect::relativeY(350)}, .anchor = kRight, .tag = kMultiples},
                    Size(54, 500), Selector(this, &Lottery::tabCallback));
    // The ratio doubles as the item's tag, so tabCallback() can store the tag as it comes.
    for (const auto& [ratio, y] : kRatios)
        multiples_->addItem(fmt::format("lottery-x{}", ratio), {27, y}, ratio);
    multiples_->setCur(ratio_);
}

void Lottery::tabCallback(int tag) {
    // During a round the tab goes back to the ratio in play. That ratio went out with the draw and
    // is shown again with the prize, so a round staked at 2 must not end by announcing 10.
    if (spinState_ != SpinState::Idle) return multiples_->setCur(ratio_);
    ratio_ = tag;
}

void Lottery::start() {
    const int least = gameConfig()["lottery_min_money"].asInt();
    if (model().money < least) {
        return GameToast::showGameToast(fmt::format("您的金币少于{}万不能进行抽奖", least / 10000));
    }
    // Multiplied in 64 bits first: a stake of 300,000,000 at ratio 10 gives 3,000,000,000, which
    // no int holds, and is refused before any gold is taken. Past this check the int product below
    // cannot overflow.
    if (!std::in_range<int>(std::int64_t{ratio_} * stake_)) return GameToast::showGameToast(kDrawFailed);
    const int cost = ratio_ * stake_;

    startButton_->setEnabled(false);
    spinState_ = SpinState::Waiting;
    step_ = 0;
    schedule(&Lottery::runOn, kFullSpeed);
    // Taken before the draw is asked for, so that a failed draw's answer may give it back, unless a wallet
    // from the server has arrived meanwhile.
    {
        const auto own = model().walletClock.onDevice();
        addGold(-std::int64_t{cost});
    }
    request(*this, api().doLottery(ratio_), [this, cost](const Reply& reply) { takeDraw(reply, cost); },
            {.spinner = false, .pollInterval = kFullSpeed});

    Sound::playGameEffect(Effect::SlotStart);
    effects().showMoneyHint(center(), false, cost);
    updateInfo();
}

// An id outside 0 to 15 counts as a failed draw, because the light would never reach such a slot
// and the round would not end. `cost` is the amount start() took, carried along for the refund.
void Lottery::takeDraw(const Reply& reply, int cost) {
    const int slot = reply.data()["id"].asInt();
    if (reply.ok() && slot >= 0 && slot < kSlotCount) {
        draw_ = reply;
        spinState_ = SpinState::Running;
        return;
    }
    GameToast::showGameToast(kDrawFailed);
    unschedule(&Lottery::runOn);
    addGold(cost);
    finish();
}

void Lottery::runOn() {
    Sound::playGameEffect(Effect::WheelRun);
    position_ = (position_ + 1) % kSlotCount;
    light_->setPosition(slots_[position_].position);
    // While the draw is awaited the light circles at full speed without counting, so the slowing
    // down starts from the answer, however late it comes.
    if (spinState_ != SpinState::Running) return;

    ++step_;
    if (step_ == kSlowerAfter) schedule(&Lottery::runOn, 2 * kFullSpeed);
    if (step_ == kSlowestAfter) schedule(&Lottery::runOn, 4 * kFullSpeed);
    // Counting past 45 before comparing leaves between 46 and 61 steps, since sixteen consecutive
    // steps visit each slot once. If step 46 lands on slot 3 and the draw is slot 2, the light
    // goes on for fifteen more steps and stops at step 61.
    if (step_ > kStopsAfter && position_ == draw_.data()["id"].asInt()) handOutPrize();
}

void Lottery::handOutPrize() {
    {
        // The draw's wallet, read before anything that has arrived since it did.
        const auto answering = draw_.answering();
        model().takeWallet(draw_.data());
        model().takeProps(draw_.data(), GameModel::KickCards::Absent);
    }
    unschedule(&Lottery::runOn);
    const Slot& slot = slots_[position_];
    if (slot.picture.empty()) return finish();

    // Runs when the flight ends, so the button stays disabled for those two seconds as well.
    // `slot` may be held by reference because it lies in the member array, which is filled only at
    // construction.
    const auto arrive = [this, &slot] {
        finish();
        effects().showHintLight(fmt::format("+{}{}", ratio_, slot.text));
    };
    add<Sprite>({.at = slot.position, .z = 1}, slot.picture)
        .run(act::moveTo(kFlightSeconds, slot.counter), act::call(arrive), act::remove());
    Sound::playGameEffect(Effect::SlotReelStop);
}

void Lottery::finish() {
    startButton_->setEnabled(true);
    spinState_ = SpinState::Idle;
    updateInfo();
}

// Waiting and Running both give the refusal, and so does the prize's flight, since finish() sets
// Idle only after it.
std::string_view Lottery::reasonToStay() const {
    return spinState_ == SpinState::Idle ? "" : "正在抽奖中，不能退出";
}

void Lottery::showRules() const {
    LotteryHelpDialog::startLotteryHelpDialog();
}

LotteryHelpDialog::LotteryHelpDialog() : RulesDialog(kTag, kRules) {}

}  // namespace cardhall
