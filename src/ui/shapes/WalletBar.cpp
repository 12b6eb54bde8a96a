#include "ui/shapes/WalletBar.h"

#include "core/GameModel.h"
#include "core/Utils.h"

namespace cardhall {
namespace {

struct Entry {
    const char* icon;
    int iconTag;
    float iconX;
    int labelTag;
    float labelX;
    int GameModel::*value;
    bool abbreviated = false;
};

constexpr Entry kEntries[] = {
    {"common-money.png", 13, 20, 14, 70, &GameModel::money, true},
    {"common-rmb.png", 10, 210, 11, 265, &GameModel::rmb, true},
    {"common-coin.png", 15, 340, 16, 390, &GameModel::coin, true},
    {"common-huanpai.png", -1, 470, 17, 520, &GameModel::huanpai},
    {"common-jinbi.png", -1, 580, 18, 630, &GameModel::jinbi},
    {"common-fanbei4.png", -1, 690, 19, 740, &GameModel::fanbei4},
    {"common-fanbei8.png", -1, 800, 20, 850, &GameModel::fanbei8},
    {"common-tiren.png", -1, 910, 21, 960, &GameModel::tiren},
};

}  // namespace

WalletBar::WalletBar() {
    for (const Entry& entry : kEntries) {
        add<Sprite>({.at = {entry.iconX, 0}, .anchor = kLeft, .tag = entry.iconTag}, entry.icon);
        add<Label>({.at = {entry.labelX, 0}, .anchor = kLeft, .tag = entry.labelTag}, "", 26);
    }
    refresh();
}

void WalletBar::refresh() {
    for (const Entry& entry : kEntries) {
        const int value = model().*entry.value;
        child<Label>(entry.labelTag)
            ->setText(entry.abbreviated ? Utils::toNum(value) : std::to_string(value));
    }
}

}  // namespace cardhall
