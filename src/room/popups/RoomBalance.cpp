/*
 * Fills a settlement sheet from the top down. The constructor lays out empty rows and starts the
 * closing timer, each addItem writes one player into the next row, and the heading and voucher
 * strip are added by separate calls.
 */
#include "room/popups/RoomBalance.h"

#include "core/Catalog.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

constexpr int kFirstRowTag = 100;

// Rows count from 0 at the top: their heights are 382, 300, 218, 136 and 54.
constexpr float rowY(int row) {
    return 382 - 82 * row;
}

}  // namespace

RoomBalance::RoomBalance() : Popup(kStyle, commonPicture("bg3.png")) {
    const auto [w, h] = panel().size();
    panel().add<Sprite>({.at = {w / 2, h - 105}}, "room-balance-header.png");
    for (int row = 0; row < kSeatCount; ++row) {
        panel().add<Sprite>({.at = {w / 2, rowY(row)}, .tag = kFirstRowTag + row}, "room-balance-bg1.png");
    }
    scheduleOnce<Popup>(&Popup::close, 5);
}

void RoomBalance::setMoneyWin(bool win) {
    addTitle(win ? "room-balance-win.png" : "room-balance-lose.png");
}

void RoomBalance::addItem(const Item& item) {
    // A sheet that is full ignores further players.
    if (rows_ == kSeatCount) return;
    // Winners get another background. This must happen before rows_ moves on in the next line.
    if (item.win) panel().child<Sprite>(kFirstRowTag + rows_)->setPicture("room-balance-bg2.png");
    const float y = rowY(rows_++);
    const auto write = [&](float x, Point anchor, std::string text) {
        panel().add<Label>({.at = {x, y}, .anchor = anchor}, std::move(text), 26, kBrown);
    };

    panel().add<Sprite>({.at = {70, y}}, api().getImagePath(item.uid, item.sex)).scaleToFill({38, 38});
    write(130, kLeft, item.name);
    write(336, kCenter, item.win ? "赢" : "输");
    // The sign comes from the win flag, so the amount is expected without one.
    write(518, kRight, (item.win ? "+" : "-") + Utils::formatNum(item.amount));
    write(620, kCenter, std::string(handName(item.handType)));
    for (int i = 0; i < std::ssize(item.cards); ++i) {
        panel().add<Sprite>({.at = {710 + 30 * i, y}}, cardPicture(item.cards[i]), Rect(0, 0, 64, 56));
    }
}

void RoomBalance::setCoinWin(std::string text, int amount) {
    constexpr Color kInk{255, 255, 100};
    auto& strip = panel().add<Sprite>({.at = {panel().width() / 2, 0}}, "room-balance-coin-bg.png");
    const float y = strip.height() / 2 - 8;
    strip.add<Label>({.at = {195, y}}, std::move(text), 26, kInk);
    strip.add<Label>({.at = {445, y}}, std::to_string(amount), 26, kInk);
}

}  // namespace cardhall
