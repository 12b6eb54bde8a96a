/// The pieces that several pages of the shop, the prize exchange and the safe box are made of.
#pragma once

#include <concepts>
#include <vector>

#include "engine/widgets/EditBox.h"
#include "ui/shapes/RecordList.h"
#include "ui/shapes/TabbedScreen.h"

namespace cardhall {

inline constexpr float kWalletRefreshSeconds = 1;
inline constexpr int kCardGridTag = 10;

/// Of level 1 to 18; the grey one for any other number.
std::string vipCrest(int level);
int ownVipLevel();

/// A line of text that starts at the point.
Label& addLine(Node& parent, Point left, std::string text, float fontSize, Color color = kWhite);

/// A light box, 60 high, whose left end is at the point.
EditBox& addInput(Node& parent, Point left, NodeTag tag, float width, std::size_t maxCharacters,
                  std::string placeholder, std::string_view background = "common-input-bg2.png");

/// Fills a page with large cards, three to a row, in at most `rows` rows. `fill` is given the centre of a
/// card and the index of its record. `records` gives them afresh at each reload of the table.
template <std::invocable Records, class Fill>
void addCardGrid(Node& page, Records records, int rows, int touchPriority, Fill fill) {
    constexpr int kColumns = 3;
    const auto countOf = [rows](const auto& shown) {
        return std::min(static_cast<int>(shown.size()), rows * kColumns);
    };
    TableSource source{[records, countOf] { return (countOf(records()) + kColumns - 1) / kColumns; },
                       [](int) { return Size(1180, 340); },
                       [records, countOf, fill](Node& row, int rowIndex) {
                           const auto shown = records();
                           const int first = rowIndex * kColumns;
                           for (int i = first; i < std::min(first + kColumns, countOf(shown)); ++i) {
                               fill(row, Point(200 + 390 * (i - first), 170), i, shown[i]);
                           }
                       }};
    page.add<TableView>({.tag = kCardGridTag}, page.size(), std::move(source), Flow::TopDown, touchPriority);
}

/// The same over records that never change.
template <class Record, class Fill>
void addCardGrid(Node& page, std::vector<Record> records, int rows, int touchPriority, Fill fill) {
    addCardGrid(
        page, [records = std::move(records)] { return records; }, rows, touchPriority, std::move(fill));
}

}  // namespace cardhall
