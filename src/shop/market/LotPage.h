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
    /// The first tag of the rows' buttons.
    static constexpr int kFirstActionTag = 400;

    /// Each page gives the captions and the words for no lots tags of its own.
    struct Tags {
        int firstCaption;
        int emptyNote;
    };
    /// Whether the column captions show or hide with the buttons above the list.
    enum class Captions { Follow, Keep };

    LotPage(std::string emptyNote, Tags tags);

    /// Replaces the table.
    void showLots(std::vector<BourseList> lots, float tableY = kTableY, Captions captions = Captions::Follow);
    /// `index` is the lot's row.
    virtual void addAction(Node& row, int index, const BourseList& lot) = 0;

    /// The parent of the buttons that show only above some lots.
    Node& header() const { return header_; }

private:
    struct Row {
        int index;
        BourseList lot;
    };

    void fillRow(Node& row, const Row& shown);

    Node& header_;
    std::vector<Label*> captions_;
    Node& emptyNote_;
};

}  // namespace cardhall
