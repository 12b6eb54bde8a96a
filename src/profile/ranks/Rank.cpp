/*
 * Shows one tab for each entry of kBoards, all fed by a single request. The model notes that the
 * answer has arrived, so opening the screen again shows the first tab without asking the server.
 * Building a page also rewrites the line with the player's own place on that board.
 */
#include "profile/ranks/Rank.h"

#include "profile/ranks/RankList.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

constexpr int kFirstTab = 1, kOwnPlaceTag = 30;
// kUnlisted only has to be above kLastListedPlace: place 50 is shown as a number, while 51 and 100
// both read as 50+.
constexpr int kLastListedPlace = 50, kUnlisted = 100;

int countMyRank(int block) {
    for (const JsonView row : rowsOfBoard(block)) {
        if (model().isMyself(row["uid"].asInt())) return row["no"].asInt();
    }
    return kUnlisted;
}

std::string ownPlaceText(int block) {
    const int place = countMyRank(block);
    const std::string_view board = kBoards[block].name;
    if (place > kLastListedPlace)
        return fmt::format("{}您的排名：第50+名，还没有进入榜单，需要努力哦！", board);
    return fmt::format("{}您的排名：第{}名", board, place);
}

void loadRankAvatar(JsonView ranks) {
    for (const JsonView row : ranks) {
        // Skips the empty rows, whose uid is 0.
        if (const int uid = row["uid"].asInt()) model().avatarQueue.insert(uid);
    }
}

}  // namespace

Rank::Rank()
    : ownPlace_(
          add<Label>({.at = frame().origin() + Point(20, 30), .anchor = kLeft, .tag = kOwnPlaceTag, .z = 1},
                     "", 26, kYellow)) {
    pictures().loadSheet("MyRes/Rank/rank.plist");
    std::vector<Tab> tabs;
    // Blocks count from 0 and tabs from 1. The tabs stand 204 apart, at 133, 337, 541 and 745.
    for (int block = 0; block < std::ssize(kBoards); ++block)
        tabs.push_back({kFirstTab + block, kBoards[block].look, 133.f + 204 * block});
    addTabs(tabs);
    add<Label>({.at = {frame().center().x, frame().top() - 90}},
               "充值返利，充值第1名返利100%、第2～5名50%、第6～10名20%，次日发放。", 24, kYellow);
    if (model().rankLoaded) {
        showTab(kFirstTab);
    } else {
        load();
    }
}

void Rank::load() {
    request(*this, api().doRankList(), [this](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("排行信息获取错误");
        const JsonView ranks = reply.data()["ranks"];
        model().rankLoaded = true;
        // The boards share the answer equally: 200 rows for four boards make 50 each. rowsOfBoard
        // relies on this count, so it is set before showTab.
        model().rankCount = ranks.size() / static_cast<int>(kBoards.size());
        loadRankAvatar(ranks);
        showTab(kFirstTab);
    });
}

std::unique_ptr<Node> Rank::makePage(int tab) {
    // A tab has no page until the answer is in; load then shows the first one.
    if (!model().rankLoaded) return nullptr;
    const int block = tab - kFirstTab;
    ownPlace_.setText(ownPlaceText(block));
    return std::make_unique<RankList>(block);
}

}  // namespace cardhall
