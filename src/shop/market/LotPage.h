/// What the market's two pages share: four columns of lots, a refresh button, and words for when there is
/// none.
#pragma once

#include "shop/market/BourseList.h"
#include "ui/Style.h"

namespace cardhall {

class LotPage : public Layer {
public:
    /// Asks the server for the lots again.
    virtual void toUpdateList() = 0;

protected:
    struct Column {
        const char* caption;
        Point at;
    };
    static constexpr Column kColumns[] = {
        {"数量", {185, 385}}, {"卖家", {374, 385}}, {"比例", {589, 385}}, {"售价", {793, 385}}};
    static constexpr float kTableY = -55;
    /// Where a row has its button.
    static constexpr Point kActionSpot{1050, 48};

    explicit LotPage(std::string emptyNote);

    /// Replaces the table.
    void showLots(std::vector<BourseList> lots, float tableY = kTableY);
    virtual void addAction(Node& row, const BourseList& lot) = 0;

    /// The parent of all that shows only above some lots.
    Node& header() const { return header_; }

private:
    void fillRow(Node& row, const BourseList& lot);

    Node& header_;
    Node& emptyNote_;
};

}  // namespace cardhall
