/*
 * Picks the robots' names and decides their bids, robs and answers to a play. Bidding and robbing
 * share one estimate of the hand with a random part, so the same hand can be answered differently.
 * Following leaves the search to CardFind and takes its first tip.
 */
#include "net/localtable/Robot.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "net/localtable/CardFind.h"
#include "net/localtable/Jpacket.h"

namespace cardhall::localtable {
namespace {

constexpr std::array kNicknames{"老王", "阿强",   "大壮",   "小马哥", "石头",   "铁柱",  "东哥",
                                "阿飞", "老船长", "山里人", "三炮",   "胖虎",   "追风",  "老把式",
                                "阿福", "闲人",   "大海",   "二牛",   "夜猫子", "掌柜的"};
constexpr std::array kOtherNicknames{"小美",   "阿花",   "翠翠", "甜甜",   "小雨", "丫丫", "桃子",
                                     "月牙儿", "小辣椒", "青青", "糖豆",   "燕子", "秋香", "朵朵",
                                     "茉莉",   "灵儿",   "雪梨", "小鱼儿", "红豆"};

/// The bid that the hand is worth; below 1 when it is worth none.
int worth(const HoleCards& hand, const Chance& random) {
    // The four twos and two jokers, spread over three hands, make two each.
    constexpr int kAverageHighCards = 2;
    const Cards cards = hand.copy_cards();
    const auto highCards =
        std::count_if(cards.begin(), cards.end(), [](const Card& card) { return card.face >= kFaceTwo; });
    // card4 holds all the cards of the quads, hence the division. Two twos, a joker and a bomb of
    // fives give 3 + 1 - 2 = 2, and chance makes that 2 to 4.
    const auto bombs = std::ssize(CardStatistics(cards).card4) / kSuits;
    return static_cast<int>(highCards + bombs) - kAverageHighCards + random(0, 2);
}

}  // namespace

std::array<std::string, 2> robotNames(const Chance& random) {
    using Names = std::span<const char* const>;
    const auto toss = [&] { return random(0, 1) == 1 ? Names(kOtherNicknames) : Names(kNicknames); };
    const auto entryOf = [&](Names names) {
        return static_cast<std::size_t>(random(0, static_cast<int>(names.size()) - 1));
    };

    const Names firstList = toss();
    const std::size_t first = entryOf(firstList);
    const Names secondList = toss();
    std::size_t second = entryOf(secondList);
    // Only the positions are compared, so the names differ even when both come from one list. If
    // both draw the last entry, the second wraps round to the first.
    if (second == first) second = (second + 1) % secondList.size();
    return {firstList[first], secondList[second]};
}

int robotBid(const HoleCards& hand, int lowest, const Chance& random) {
    const int bid = std::min(worth(hand, random), kHighestBid);
    // With `lowest` at 2, a worth of 5 is capped to a bid of 3, while a worth of 1 declines.
    return bid >= lowest ? bid : kDecline;
}

int robotRob(const HoleCards& hand, const Chance& random) {
    return worth(hand, random) >= kHighestBid ? kRob : kDecline;
}

Cards robotFollow(const Player& robot, const StandingPlay& standing) {
    const bool isOpponents = standing.role != robot.role;
    // The type is tested first, so cards[0] is read only for a single.
    const bool isLowSingle = standing.type == CARD_TYPE_ONE && standing.cards[0].face < kFaceKing;
    if (!isOpponents && !isLowSingle) {
        engine::logDebug("rang pai ing");
        return {};
    }
    CardFind finder;
    const int outcome = finder.tip(standing.cards, robot.holes.copy_cards());
    engine::logDebug("{} ret[{}]last_cards[{}]cur_cards[{}]", isOpponents ? "ssss" : "bbbb", outcome,
                     standing.cards.size(), robot.holes.size());
    // Tips of the same type come first, so a bomb is played only when nothing cheaper beats the
    // standing play.
    return finder.tips().empty() ? Cards() : finder.tips().front();
}

}  // namespace cardhall::localtable
