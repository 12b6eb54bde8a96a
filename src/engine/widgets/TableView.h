/// A scrolling list that builds only the cells in view.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/widgets/ScrollView.h"

namespace engine {

/// What a table shows. The functions may use the table's ancestors, which outlive it.
struct TableSource {
    std::function<int()> count;
    std::function<Size(int index)> cellSize;
    /// Adds the children of an empty cell, each time that it comes into view.
    std::function<void(Node& cell, int index)> fill;
};

class TableView : public ScrollView {
public:
    enum class Offset { Keep, Reset };

    /// Loads its cells at once.
    TableView(Size size, TableSource source, Flow flow = Flow::TopDown, int touchPriority = kListPriority);

    /// Asks for the count and the sizes again, and fills the cells in view afresh.
    void reload(Offset offset = Offset::Keep);
    /// Called with the index of a cell that was tapped.
    void onTap(Callback<int> callback) { tapped_ = std::move(callback); }

    int count() const { return static_cast<int>(edges_.size()) - 1; }
    /// Null while the cell is out of view.
    Node* cell(int index) const;

protected:
    void onScrolled() override;
    void onTapped(Point point) override;

private:
    void showCell(int index);
    /// Puts away the cells that are not from `first` up to, but without, `last`.
    void keepCells(int first, int last);

    TableSource source_;
    Callback<int> tapped_;
    std::vector<float> edges_;  ///< where each cell starts along the axis, and where the last one ends
    std::map<int, Node*> shown_;
    std::vector<Node*> spare_;
};

}  // namespace engine
