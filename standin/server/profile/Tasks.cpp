/*
 * Counts what players do and pays gold for finished tasks. listen() translates events from the
 * other features into feats, and count() adds each to the table `feats`, once under today and once
 * under the lifetime day. Whether a task is finished is not stored: standingsOf() works it out
 * from the counts, the goals and the table `claimed_tasks`. Both describe() and claim() go through
 * it, so what the client is shown and what it can claim follow the same rule.
 */
#include "server/profile/Tasks.h"

namespace standin {

/// The numbers are stored: add new ones at the end.
enum class Tasks::Feat {
    // The position is the stored number: Hand is 0 and Win is 1. An entry put between them would
    // turn the stored wins into counts of the new feat.
    Hand,
    Win,
    MiddleWin,
    TycoonWin,
    EliteWin,
    AllIn,
    Straight,
    Flush,
    StraightFlush,
    Trips,
    SwapCard,
    CompareBanCard,
    Times4Card,
    Times8Card,
    KickCard,
    TenThousandBet,
    LotteryBet,
    WheelSpin,
    Photo,
    Payment,
    PrizeExchange,
    CompletedAccount,
    NewName,
};

namespace {

using Feat = Tasks::Feat;

// A goal is reached when the feat's count, for the day it is kept under, is at least the target.
struct Goal {
    Feat feat;
    int target;
    int reward;  ///< in gold
};

// In the order of the client's rows, and true to their descriptions.
constexpr Goal kDailyGoals[] = {
    {Feat::Hand, 5, 5'000},           {Feat::Win, 10, 15'000},          {Feat::MiddleWin, 10, 30'000},
    {Feat::TenThousandBet, 1, 3'000}, {Feat::AllIn, 1, 3'000},          {Feat::LotteryBet, 1, 3'000},
    {Feat::SwapCard, 1, 2'000},       {Feat::CompareBanCard, 1, 2'000}, {Feat::Times4Card, 1, 2'000},
    {Feat::Times8Card, 1, 4'000},     {Feat::KickCard, 1, 2'000},       {Feat::WheelSpin, 1, 2'000},
};

// A goal's place gives its key, from s_task1 for the photo onwards, and claims are stored by that
// key. Inserting or moving a row would hand old claims to other tasks, so append instead. Goals
// may share a feat: one win moves all the Win rows forward, yet each is claimed by itself.
constexpr Goal kLifetimeGoals[] = {
    {Feat::Photo, 1, 10'000},
    {Feat::Payment, 1, 20'000},
    {Feat::PrizeExchange, 1, 2'000},
    {Feat::Hand, 3, 3'000},
    {Feat::Win, 3, 5'000},
    {Feat::CompletedAccount, 1, 10'000},
    {Feat::NewName, 1, 5'000},
    {Feat::Win, 100, 50'000},
    {Feat::Win, 1000, 500'000},
    {Feat::Win, 10, 10'000},
    {Feat::Win, 100, 30'000},
    {Feat::Win, 1000, 300'000},
    {Feat::TycoonWin, 10, 100'000},
    {Feat::TycoonWin, 100, 1'000'000},
    {Feat::EliteWin, 10, 30'000},
    {Feat::EliteWin, 100, 300'000},
    {Feat::Straight, 1, 3'000},
    {Feat::Flush, 1, 5'000},
    {Feat::StraightFlush, 1, 20'000},
    {Feat::Trips, 1, 30'000},
    {Feat::SwapCard, 10, 20'000},
    {Feat::CompareBanCard, 10, 20'000},
    {Feat::Times4Card, 10, 20'000},
    {Feat::Times8Card, 10, 40'000},
    {Feat::KickCard, 10, 20'000},
};

// A level that is missing here, such as 2, still counts as a plain Win.
const std::map<int, Feat> kWinsByLevel{{1, Feat::MiddleWin}, {3, Feat::TycoonWin}, {4, Feat::EliteWin}};
const std::map<Category, Feat> kHands{
    {Category::Straight, Feat::Straight},
    {Category::Flush, Feat::Flush},
    {Category::StraightFlush, Feat::StraightFlush},
    {Category::Trips, Feat::Trips},
};
const std::map<Item, Feat> kCards{
    {Item::SwapCard, Feat::SwapCard},     {Item::CompareBanCard, Feat::CompareBanCard},
    {Item::Times4Card, Feat::Times4Card}, {Item::Times8Card, Feat::Times8Card},
    {Item::KickCard, Feat::KickCard},
};
const std::map<Game, Feat> kBets{
    {Game::TenThousand, Feat::TenThousandBet},
    {Game::HandLottery, Feat::LotteryBet},
    {Game::Wheel, Feat::WheelSpin},
};
const std::map<Deed, Feat> kDeeds{
    {Deed::UploadedPhoto, Feat::Photo},
    {Deed::CompletedAccount, Feat::CompletedAccount},
    {Deed::ChangedName, Feat::NewName},
    {Deed::TriedPrizeExchange, Feat::PrizeExchange},
};

/// The day under which is kept what never starts anew.
constexpr int kLifetime = 0;

// The client receives these as numbers: 0 in progress, 1 claimable, 2 claimed.
enum Status { kInProgress, kClaimable, kClaimed };

}  // namespace

// One task as it stands for one player at the moment of asking. The day is the one its count was
// read under; claim() stores the claim under it too, so both agree even if the date changes in
// between.
struct Tasks::Standing {
    std::string key;
    int target;
    int reward;
    int day;
    int progress;
    int status;
};

// The primary keys carry the rules: one count for each player, day and feat, and one claim for
// each player, day and task.
Tasks::Tasks(Context& context) : context_(context) {
    context.db.script(R"(
        CREATE TABLE IF NOT EXISTS feats (uid INTEGER, day INTEGER, feat INTEGER, count INTEGER, PRIMARY KEY (uid, day, feat));
        CREATE TABLE IF NOT EXISTS claimed_tasks (uid INTEGER, day INTEGER, task TEXT, PRIMARY KEY (uid, day, task)))");
    context.api.action("TaskInfo", [this](const Call& call) { return describe(call.account.uid); });
    context.api.action("TaskGet", [this](const Call& call) {
        return claim(call.account.uid, call.params["task"].asText());
    });
    listen();
}

void Tasks::listen() {
    // Looks the value up in one of the maps above and counts the feat found there. Values without
    // an entry are ignored, so handlers need no checks of their own.
    const auto countAs = [this](int uid, const auto& feats, auto what) {
        if (feats.contains(what)) count(uid, feats.at(what));
    };
    EventBus& events = context_.events;
    events.on<HandPlayed>([this, countAs](const HandPlayed& hand) {
        count(hand.uid, Feat::Hand);
        countAs(hand.uid, kHands, hand.category);
        // Hands and their categories count even when lost; what follows is for wins. A lost flush
        // adds to Hand and Flush, while a flush won at level 1 adds to Win and MiddleWin as well.
        if (!hand.won) return;
        count(hand.uid, Feat::Win);
        countAs(hand.uid, kWinsByLevel, hand.level);
    });
    events.on<WentAllIn>([this](const WentAllIn& event) { count(event.uid, Feat::AllIn); });
    events.on<PaymentMade>([this](const PaymentMade& event) { count(event.uid, Feat::Payment); });
    events.on<PropUsed>([countAs](const PropUsed& event) { countAs(event.uid, kCards, event.card); });
    events.on<BetPlaced>([countAs](const BetPlaced& event) { countAs(event.uid, kBets, event.game); });
    events.on<DeedDone>([countAs](const DeedDone& event) { countAs(event.uid, kDeeds, event.deed); });
}

void Tasks::count(int uid, Feat feat) {
    if (Bots::isBot(uid)) return;
    // Every feat is written under both days, whether or not a goal asks for it there, so a goal
    // added later finds the counts already kept.
    for (const int day : {kLifetime, context_.clock.today()}) {
        // The first feat of its kind on a day creates the row with 1; later ones run into the
        // primary key and add 1 instead.
        context_.db.execute(
            "INSERT INTO feats VALUES (?, ?, ?, 1) ON CONFLICT DO UPDATE SET count = count + 1", uid, day,
            static_cast<int>(feat));
    }
}

// Goes through the daily goals and then the lifetime ones, numbering each list from 1, and reads
// count and claim afresh for each goal.
std::vector<Tasks::Standing> Tasks::standingsOf(int uid) const {
    std::vector<Standing> standings;
    const auto add = [&](const std::string& prefix, std::span<const Goal> goals, int day) {
        int number = 0;
        for (const Goal& goal : goals) {
            const std::string key = prefix + std::to_string(++number);
            const auto done =
                context_.db.number("SELECT count FROM feats WHERE uid = ? AND day = ? AND feat = ?", uid, day,
                                   static_cast<int>(goal.feat));
            const bool claimed = context_.db.number(
                "SELECT 1 FROM claimed_tasks WHERE uid = ? AND day = ? AND task = ?", uid, day, key);
            // Capped at the target, so 137 wins show as 100 of 100 and the comparison for equality
            // on the next line is enough.
            const int progress = static_cast<int>(std::min<std::int64_t>(done, goal.target));
            const Status unclaimed = progress == goal.target ? kClaimable : kInProgress;
            standings.push_back(
                {key, goal.target, goal.reward, day, progress, claimed ? kClaimed : unclaimed});
        }
    };
    // Daily tasks start anew without any reset: after the date changes, the queries look under a
    // day that has no rows yet. A reward not claimed by then can no longer be claimed.
    add("d_task", kDailyGoals, context_.clock.today());
    add("s_task", kLifetimeGoals, kLifetime);
    return standings;
}

Json::Value Tasks::describe(int uid) const {
    Json::Value data = object();
    for (const Standing& task : standingsOf(uid)) {
        // The client gets each task twice: under task_config as target, progress and reward, in
        // this order, and under its own key as the bare status.
        data["task_config"][task.key] = arrayOf(std::array{task.target, task.progress, task.reward});
        data[task.key] = task.status;
    }
    return data;
}

// An unknown key, an unfinished task and one already claimed all pass through the loop and end in
// the same refusal.
Answer Tasks::claim(int uid, const std::string& key) {
    for (const Standing& task : standingsOf(uid)) {
        if (task.key != key || task.status != kClaimable) continue;
        // From this row on standingsOf() reports the task as claimed, so asking again pays
        // nothing.
        context_.db.execute("INSERT INTO claimed_tasks VALUES (?, ?, ?)", uid, task.day, key);
        // The answer reports the amount that award() returns, not the task's nominal reward.
        const int given = context_.wallets.award(uid, Item::Gold, task.reward);
        return object({{"money", context_.wallets.gold(uid)}, {"give_money", given}});
    }
    return refuse("没有可领取的奖励");
}

}  // namespace standin
