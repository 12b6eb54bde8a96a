/*
 * Lays cells of differing lengths along one axis and keeps nodes only for those that overlap the
 * view. reload() rebuilds edges_, the running sum of the lengths, and onScrolled() searches it for
 * the visible range. Cells that leave the range are emptied into spare_, and showCell() takes its
 * nodes from there before it makes new ones.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

namespace engine {

TableView::TableView(Size size, TableSource source, Flow flow, int touchPriority)
    : ScrollView(size, flow, touchPriority), source_(std::move(source)) {
    reload();
}

void TableView::reload(Offset offset) {
    // An empty range puts away all shown cells, so the next onScrolled() places and fills them by
    // the new sizes.
    keepCells(0, 0);
    edges_ = {0};
    if (offset == Offset::Reset) scrollTo(0);
    for (int index = 0, total = source_.count(); index < total; ++index) {
        edges_.push_back(edges_.back() + lengthOf(source_.cellSize(index)));
    }
    setContentLength(edges_.back());
}

Node* TableView::cell(int index) const {
    const auto found = shown_.find(index);
    return found == shown_.end() ? nullptr : found->second;
}

void TableView::onScrolled() {
    const auto starts = edges_.begin();
    const auto ends = starts + 1;
    // With edges 0, 100, 200, 300, scrolled 100 and a view of 150, one end is at or before 100 and
    // three starts are before 250. So first is 1, last is 3, and cells 1 and 2 show.
    const auto first = static_cast<int>(std::upper_bound(ends, edges_.end(), scrolled()) - ends);
    const auto last =
        static_cast<int>(std::lower_bound(starts, edges_.end() - 1, scrolled() + lengthOf(size())) - starts);
    keepCells(first, last);
    // The records may have become fewer since the last reload.
    for (int index = first; index < std::min(last, source_.count()); ++index) {
        if (!cell(index)) showCell(index);
    }
}

void TableView::keepCells(int first, int last) {
    std::erase_if(shown_, [&](const auto& entry) {
        if (entry.first >= first && entry.first < last) return false;
        entry.second->removeAllChildren();
        entry.second->setVisible(false);
        spare_.push_back(entry.second);
        return true;
    });
}

void TableView::showCell(int index) {
    if (spare_.empty()) spare_.push_back(&content().add<Node>());
    Node& cell = *spare_.back();
    spare_.pop_back();
    shown_[index] = &cell;

    // Top-down content has cell 0 at the highest y: of three cells 100 long, it starts at 300 -
    // 100 = 200.
    const float start = flow() == Flow::TopDown ? edges_.back() - edges_[index + 1] : edges_[index];
    cell.setPosition(flow() == Flow::LeftToRight ? Point(start, 0) : Point(0, start));
    cell.setSize(source_.cellSize(index));
    cell.setZ(index);
    cell.setVisible(true);
    source_.fill(cell, index);
}

void TableView::onTapped(Point point) {
    float along = flow() == Flow::LeftToRight ? point.x : point.y;
    if (flow() == Flow::TopDown) along = edges_.back() - along;
    // A tap on a shared edge belongs to the later cell. Outside the content the index is -1 or
    // count(), for which cell() returns null.
    const int index = static_cast<int>(std::ranges::upper_bound(edges_, along) - edges_.begin()) - 1;
    if (cell(index) && index < source_.count()) tapped_(index);
}

}  // namespace engine
