/*
 * Lays out what the market's pages share and draws their lots. A derived page fetches the lots and
 * passes them to showLots, which sets what is visible, replaces the table and has fillRow draw the
 * rows. fillRow ends in the page's own addAction, which fills the right end of the row. The
 * header, captions and note start hidden, so none of them shows before the first list arrives.
 */
#include "shop/market/LotPage.h"

#include "shop/ShopParts.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

enum Tag { kTable = 10, kRefresh = 15 };

constexpr Size kPageSize{1178, 400};
constexpr Color kGoldInk{162, 12, 4}, kPriceInk{237, 28, 36};

}  // namespace

LotPage::LotPage(std::string emptyNote, Tags tags)
    : Layer(kPageSize),
      header_(add<Node>({.z = 1, .visible = false})),
      emptyNote_(add<Label>({.at = {589, 195}, .tag = tags.emptyNote, .visible = false}, std::move(emptyNote),
                            36, kYellow)) {
    // The captions are added to the page and not to the header, so that Captions::Keep can leave
    // them visible while the header hides. Their tags are consecutive: a first tag of 16 gives 16
    // to 19.
    for (int i = 0; i < std::ssize(kColumns); ++i) {
        captions_.push_back(
            &add<Label>({.at = kColumns[i].at, .tag = tags.firstCaption + i, .z = 2, .visible = false},
                        kColumns[i].caption, 36, kYellow));
    }
    // The pointer names a virtual method, so a press runs the derived page's version.
    addButton(header_, {.at = {1023, 379}, .tag = kRefresh}, "business-refresh",
              {this, &LotPage::toUpdateList});
}

void LotPage::showLots(std::vector<BourseList> lots, float tableY, Captions captions) {
    header_.setVisible(!lots.empty());
    if (captions == Captions::Follow) {
        for (Label* caption : captions_) caption->setVisible(!lots.empty());
    }
    emptyNote_.setVisible(lots.empty());

    std::vector<Row> rows;
    rows.reserve(lots.size());
    // The size is read before the row is added, which numbers the rows from 0. The lots are moved
    // from, so their contents must not be read after this loop.
    for (BourseList& lot : lots) rows.push_back({static_cast<int>(rows.size()), std::move(lot)});
    // The old table goes first because the new one takes the same tag.
    removeChild(kTable);
    addList(*this, {.at = {0, tableY}, .tag = kTable},
            {.view = kPageSize, .row = {1178, 100}, .touchPriority = kMenuPriority}, std::move(rows),
            std::bind_front(&LotPage::fillRow, this));
}

void LotPage::fillRow(Node& row, const Row& shown) {
    const BourseList& lot = shown.lot;
    row.add<Sprite>({.at = {10, 0}, .anchor = kBottomLeft}, "business-info-bg.png");
    row.add<Sprite>({.at = {80, 50}}, "business-money.png");
    addLine(row, {150, 50}, Utils::toNum0(lot.money), 26, kGoldInk);
    row.add<Label>({.at = {380, 50}}, lot.name, 26, kBrown);
    row.add<Label>({.at = {588, 50}}, std::to_string(lot.ratio), 26, kBrown);
    row.add<Sprite>({.at = {775, 50}}, "common-rmb.png");
    addLine(row, {815, 50}, std::to_string(lot.rmb), 26, kPriceInk);
    addAction(row, shown.index, lot);
}

}  // namespace cardhall
