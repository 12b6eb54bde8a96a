/*
 * Builds the row from one table: the constructor adds an icon and an empty label for each entry,
 * and refresh() later finds the labels by their tags and fills them from the model. A new figure
 * therefore needs only a new entry with a label tag of its own.
 */
#include "ui/shapes/WalletBar.h"

#include "core/GameModel.h"
#include "core/Utils.h"
#include "ui/widgets/FitLabel.h"

namespace cardhall {
namespace {

// Makes a plain function out of a member, so that the table can hold one pointer type for all its
// figures.
template <auto member>
int countOf(const GameModel& me) {
    return me.*member;
}

struct Entry {
    const char* icon;
    int iconTag;
    float iconX;
    int labelTag;
    float labelX;
    int (*value)(const GameModel&);
    // Shown through Utils::toNum() instead of digit by digit.
    bool abbreviated = false;
};

// Ordered from left to right, because the room of each figure ends at the icon of the next entry.
constexpr Entry kEntries[] = {
    {"common-money.png", 13, 20, 14, 70, countOf<&GameModel::money>, true},
    {"common-rmb.png", 10, 210, 11, 265, countOf<&GameModel::rmb>, true},
    {"common-coin.png", 15, 340, 16, 390, countOf<&GameModel::coin>, true},
    {"common-huanpai.png", -1, 470, 17, 520, countOf<&GameModel::huanpai>},
    {"common-jinbi.png", -1, 580, 18, 630, countOf<&GameModel::jinbi>},
    {"common-fanbei4.png", -1, 690, 19, 740, countOf<&GameModel::fanbei4>},
    {"common-fanbei8.png", -1, 800, 20, 850, countOf<&GameModel::fanbei8>},
    {"common-tiren.png", -1, 910, 21, 960, countOf<&GameModel::tiren>},
};

/// Between a figure at its longest and what follows it.
constexpr float kGap = 6;

}  // namespace

WalletBar::WalletBar(float end) {
    for (std::size_t i = 0; i < std::size(kEntries); ++i) {
        const Entry& entry = kEntries[i];
        // The first label starts at 70 and the next icon at 210, which leaves 210 - 70 - 6 = 134
        // for the figure. The last entry has no next icon and takes `end` instead.
        const float next = i + 1 < std::size(kEntries) ? kEntries[i + 1].iconX : end;
        add<Sprite>({.at = {entry.iconX, 0}, .anchor = kLeft, .tag = entry.iconTag}, entry.icon);
        add<FitLabel>({.at = {entry.labelX, 0}, .anchor = kLeft, .tag = entry.labelTag}, "", 26,
                      next - entry.labelX - kGap);
    }
    // Only after the loop, as it looks up every label in the table.
    refresh();
}

void WalletBar::refresh() {
    for (const Entry& entry : kEntries) {
        const int value = entry.value(model());
        child<Label>(entry.labelTag)
            ->setText(entry.abbreviated ? Utils::toNum(value) : std::to_string(value));
    }
}

}  // namespace cardhall
