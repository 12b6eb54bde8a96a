/*
 * Draws one leaderboard from the answer already loaded. It cuts the board's block out of the
 * shared array, turns the rows into entries and hands them to a list, where a tap opens the
 * player's card. The wording of the amounts and the notice for a short list come from kBoards, so
 * no code here depends on which board it is.
 */
#include "profile/ranks/RankList.h"

#include "profile/ProfileParts.h"
#include "ui/Ui.h"
#include "ui/shapes/RecordList.h"
#include "ui/widgets/Avatar.h"

namespace cardhall {
namespace {

enum Tag { kAvatar = 10, kAvatarBox };

constexpr Size kListSize{1180, 490};
constexpr int kPodiumPlaces = 3;
constexpr std::size_t kLeastRows = 15;
constexpr float kFontSize = 28;

// Holds what fillRow needs, with the amount already in words, so drawing a row does not go back to
// the JSON.
struct Entry {
    int place;
    PlayerModel player;
    std::string amount;
};

std::string goldText(int amount) {
    return "$" + Utils::formatNum(amount);
}

std::string yuanText(int amount) {
    return fmt::format("￥{}", amount);
}

std::string plainText(int amount) {
    return std::to_string(amount);
}

void fillRow(Node& row, const Entry& entry) {
    const PlayerModel& player = entry.player;
    // Places 1 to 3 get their own background and a picture, rank01.png to rank03.png; from 4 on
    // the place is a number.
    const bool onPodium = entry.place <= kPodiumPlaces;
    row.add<Sprite>({.at = row.center()}, commonPicture(onPodium ? "bg5.png" : "bg4.png"));
    if (onPodium) {
        row.add<Sprite>({.at = {70, 60}}, fmt::format("rank0{}.png", entry.place));
    } else {
        row.add<Label>({.at = {70, 60}}, std::to_string(entry.place), 34, kBrown);
    }
    Utils::showAvatar(player.uid, player.sex, row, kAvatar, kAvatarBox, {180, 60}, 90, "avatar-mask-89.png",
                      "avatar-box-89.png");
    addVipBadge(row, {228, 102}, player.pay_total);
    shrinkToWidth(row.add<Label>({.at = {360, 60}}, player.name, kFontSize, kBrown), 250);
    row.add<Label>({.at = {560, 60}, .anchor = kLeft}, fmt::format("Lv.{}", GameModel::getLevel(player.exp)),
                   kFontSize, kBrown);
    addCurrentCar(row, {.at = {830, 60}}, player.cur_motoring, kFontSize, kBrown);
    row.add<Label>({.at = {1120, 60}, .anchor = kRight}, entry.amount, kFontSize, kBrown);
}

}  // namespace

// The index is the tab's block and also the position in the answer, so reordering the entries
// would put one board's rows under another's name. The two without a notice are shown however
// short they are.
const std::array<Board, 4> kBoards{{
    {"rank-money", "金币榜", goldText, "还没有财富榜信息哦"},
    {"rank-todayrmb", "今日充值榜", yuanText},
    {"rank-lastrmb", "昨日充值榜", yuanText},
    {"rank-level", "等级榜", plainText, "还没有等级榜信息哦"},
}};

std::vector<JsonView> rowsOfBoard(int block) {
    const JsonView ranks = api().slot(Api::RankList).data()["ranks"];
    std::vector<JsonView> rows;
    // The blocks lie one after another: with 50 rows per board, block 2 covers rows 100 to 149. A
    // count of 0 gives an empty vector.
    for (int i = 0; i < model().rankCount; ++i) rows.push_back(ranks[block * model().rankCount + i]);
    return rows;
}

RankList::RankList(int block) : Layer(kListSize) {
    const Board& board = kBoards.at(block);
    const std::vector<JsonView> rows = rowsOfBoard(block);
    // Short means fewer than 15 rows, or nothing scored in the 15th. The size is tested first, so
    // row 14 is read only if it exists.
    const bool isShort = rows.size() < kLeastRows || rows[kLeastRows - 1]["amount"].asInt() == 0;
    if (isShort && !board.tooShort.empty()) {
        add<Label>({.at = center()}, std::string(board.tooShort), 20);
        return;
    }

    std::vector<Entry> entries;
    for (const JsonView row : rows) {
        if (row["uid"].asInt() == 0) continue;
        // Counts the entries kept, so a skipped empty row leaves no gap in the places.
        const int place = static_cast<int>(entries.size()) + 1;
        entries.push_back({place, readPlayerInfo(row), board.amountText(row["amount"].asInt())});
    }
    addList(*this, {}, {.view = kListSize, .row = {1180, 120}}, std::move(entries), fillRow)
        .onTap({this, [this](const Entry& entry, int) {
                    openPlayerCard(*this, entry.player.uid, {.spinner = true});
                }});
}

}  // namespace cardhall
