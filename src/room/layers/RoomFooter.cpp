/*
 * Shows one tip at a time, taken from the configuration if that lists any and otherwise from the
 * built-in table. Source, count and position are kept in the shared model, and a timer moves the
 * position on.
 */
#include "room/layers/RoomFooter.h"

#include "core/GameModel.h"
#include "net/HttpAgent.h"

namespace cardhall {
namespace {

/// The values of the model's `tipSource`.
constexpr int kConfiguredTips = 0, kBuiltInTips = 1;

constexpr const char* tipText[] = {
    "小提示：在游戏中完成每局奖励的任务，可以获取到兑换券哦！！！",
    "小提示：每局游戏开始后，必须达到可比轮数后，才可进行比牌哦^_^",
    "明牌怕暗牌，睁眼怕闭眼，碰上世人独醒我偏睡的主儿，可能会遭大殃！",
    "“豹子”是大贵，“同花”是顺势，“顺子”是小康",
    "开头几把很重要，都想摸摸对方的牌路，一定要稳住，尽量给人个“好印象”",
    "来了大牌不管是蒙的还是明着看的，尽量别先加码，一定把握好火候",
    "有人爱闷，有人爱诈，一定要摸好脾气，这样应付起来会很自然的",
    "“同花”只是一重天，或许陪伴“同花”的那个“诈”字，才是九重天",
    "偶尔诈一次，肯定是没人会看你的，把那些牌点不大不小都吓跑",
    "“好印象”是刚开始小牌别上，大家知道你不爱诈，好印象能带来大收获哦",
    "尽量掩盖你有一付好牌的痕迹，下注不要太大，尽量多跟注。",
    "闷到差牌时使用一张“禁比卡”有时会有意想不到的效果哦！",
    "“换牌卡”对于在下注很大时有很明显的效果，请酌情使用！",
    "“翻倍卡”的作用不仅能帮你赢钱，还能够起到足够的震慑作用！",
    "小提示：“禁比卡”只能限制5轮无法比牌，你也不能与别人比牌",
    "小提示：“比牌”的时候请尽量挑选没有使用8倍卡的玩家。",
    "小提示：当牌一样的时候，谁先比牌算谁输哦^_^",
    "小提示：金币不足时，不能进行下注或跟注，只能比牌哦^_^",
};

}  // namespace

RoomFooter::RoomFooter() : tip_(add<Label>({.at = {center().x, 30}, .tag = 11, .visible = false}, "", 24)) {
    const int configured = gameConfig()["game_tips"].size();
    // Source and count are chosen together, so that the index check in showTip() fits the list
    // being read.
    model().tipSource = configured > 0 ? kConfiguredTips : kBuiltInTips;
    model().tipCount = configured > 0 ? configured : static_cast<int>(std::size(tipText));
    showTip();
    schedule(&RoomFooter::update, 10);
}

void RoomFooter::update() {
    ++model().tipIndex;
    showTip();
}

void RoomFooter::showTip() {
    int& index = model().tipIndex;
    // The check stands here and not in update(), because an index left from an earlier visit may
    // exceed a list that is now shorter. With the 18 built-in tips, 17 is followed by 0; the
    // reference writes that back to the model.
    if (index >= model().tipCount) index = 0;
    tip_.setText(model().tipSource == kBuiltInTips ? tipText[index]
                                                   : gameConfig()["game_tips"][index].asString());
}

}  // namespace cardhall
