/*
 * Lays the chat faces out in a scrolling table, three to a row, and closes on a choice or on a tap
 * outside. Choosing a face sends nothing; it can only bring up the notice about choosing too
 * often.
 */
#include "banker/panels/WanrenChatFace.h"

#include "engine/widgets/TableView.h"
#include "ui/Ui.h"
#include "ui/widgets/SpecButton.h"

namespace cardhall {
namespace {

constexpr int kFaces = 31, kStillFaces = 24, kFacesPerRow = 3;
constexpr int kCoolDownSeconds = 4;

// Faces count from 1: 7 gives chat_face07.jpg, 25 gives chat_Dynamic_face251.png.
std::string facePicture(int face) {
    return face <= kStillFaces ? fmt::format("chat_face{:02}.jpg", face)
                               : fmt::format("chat_Dynamic_face{}1.png", face);
}

}  // namespace

WanrenChatFace::WanrenChatFace() : Popup(kStyle, "wanren-face-bg.png") {
    panel().setAnchor(kBottomLeft);
    panel().setPosition({-100, 80});
    // Rounded up: 31 faces need (31 + 2) / 3 = 11 rows.
    const TableSource rows{.count = [] { return (kFaces + kFacesPerRow - 1) / kFacesPerRow; },
                           .cellSize = [](int) { return Size(646, 140); },
                           .fill = [this](Node& row, int index) { fillRow(row, index); }};
    panel().add<TableView>({.at = {0, 42}}, Size(646, 585), rows, Flow::TopDown, kMenuPriority);
}

void WanrenChatFace::fillRow(Node& row, int index) {
    for (int column = 0; column < kFacesPerRow; ++column) {
        // Row 10 starts at face 31, and its next column would be 32, so filling stops there.
        const int face = index * kFacesPerRow + column + 1;
        if (face > kFaces) return;
        addListButton(row, {.at = {89 + 155 * column, 70}, .tag = face}, facePicture(face),
                      {this, &WanrenChatFace::pick})
            .scaleToFill({130, 130});
    }
}

void WanrenChatFace::pick() {
    close();
    // The limit is inclusive: after a chat at second 100, the notice still shows at 104 but not at
    // 105.
    if (wallClock().seconds() - model().lastChatTime <= kCoolDownSeconds) {
        GameToast::showGameToast("先坐下喝杯茶休息会吧，您发表情太频繁了");
    }
}

void WanrenChatFace::onTouchEnded(const Touch& touch) {
    if (!isOnPanel(touch.location)) close();
}

}  // namespace cardhall
