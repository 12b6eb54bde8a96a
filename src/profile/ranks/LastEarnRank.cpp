/*
 * Turns JSON rows into cells of ready text and shows them as a list under a heading. The heading
 * and the rows are both drawn by addCells, which keeps their columns in line.
 */
#include "profile/ranks/LastEarnRank.h"

#include "core/GameModel.h"
#include "ui/shapes/RecordList.h"

namespace cardhall {
namespace {

using Cells = std::array<std::string, 4>;

constexpr Size kRow{800, 70};
constexpr float kListHeight = 310;

void addCells(Node& parent, const Cells& cells, float y, Color color) {
    // One position for each cell, so this array must grow along with Cells.
    constexpr float kColumns[] = {70, 270, 470, 680};
    for (std::size_t i = 0; i < cells.size(); ++i)
        parent.add<Label>({.at = {kColumns[i], y}}, cells[i], 24, color);
}

}  // namespace

LastEarnRank::LastEarnRank(JsonView rows) : Layer({kRow.width, 350}) {
    addCells(*this, {"排行", "昵称", "等级", "所赢金币"}, kListHeight + 22, kYellow);
    add<Sprite>({.at = {center().x, kListHeight}}, "MyRes/Rank/line.png");

    std::vector<Cells> winners;
    for (const JsonView row : rows) {
        // A row with uid 0 is empty and takes no place: the place is the number of winners kept so
        // far plus one, so after two winners and an empty row the next is still 3.
        if (row["uid"].asInt() == 0) continue;
        winners.push_back({std::to_string(winners.size() + 1), row["name"].asString(),
                           fmt::format("Lv.{}", GameModel::getLevel(row["exp"].asInt())),
                           fmt::format("${}", row["amount"].asInt())});
    }
    if (winners.empty()) add<Label>({.at = center()}, "还没有昨日赢最多榜信息哦", 20);
    addList(*this, {}, {.view = {kRow.width, kListHeight}, .row = kRow}, std::move(winners),
            [](Node& row, const Cells& cells) { addCells(row, cells, row.center().y, kWhite); });
}

}  // namespace cardhall
