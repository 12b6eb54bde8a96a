/// A scrolling list over its own copy of some records, so that no later answer changes what a row means.
#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/TableView.h"
#include "ui/Style.h"

namespace cardhall {

struct ListStyle {
    Size view;
    Size row;
    Flow flow = Flow::TopDown;
    int touchPriority = kListPriority;  ///< kMenuPriority inside a pop-up
};

/// Stands on its bottom-left corner unless it is given an anchor.
template <class Record>
class RecordList : public Layer {
public:
    /// Adds the children of an empty row, whose size is the style's.
    using FillRow = std::function<void(Node& row, const Record&)>;

    RecordList(const ListStyle& style, std::vector<Record> records, FillRow fill)
        : Layer(style.view),
          records_(std::move(records)),
          table_(
              add<TableView>({}, style.view,
                             TableSource{[this] { return static_cast<int>(records_.size()); },
                                         [size = style.row](int) { return size; },
                                         [this, fill](Node& row, int index) { fill(row, records_[index]); }},
                             style.flow, style.touchPriority)) {}

    const std::vector<Record>& records() const { return records_; }
    void setRecords(std::vector<Record> records, TableView::Offset offset = TableView::Offset::Keep) {
        records_ = std::move(records);
        table_.reload(offset);
    }

    /// A tap on a row gives a copy of its record, and its index.
    void onTap(Callback<Record, int> tapped) {
        table_.onTap({this, [this, tapped](int index) { tapped(records_[index], index); }});
    }

    TableView& table() const { return table_; }

private:
    std::vector<Record> records_;
    TableView& table_;
};

/// `addList(*this, {.at = {0, 0}}, {.view = {1180, 470}, .row = {1180, 120}}, lots, [](Node& row, const Lot&
/// lot) {...})`
template <class Record>
RecordList<Record>& addList(Node& parent, const Place& place, const ListStyle& style,
                            std::vector<Record> records, typename RecordList<Record>::FillRow fill) {
    return parent.add<RecordList<Record>>(place, style, std::move(records), std::move(fill));
}

}  // namespace cardhall
