/// A strip of picture tabs, one of them current, which reports the player's switches.
#pragma once

#include <map>

#include "ui/widgets/KXButton.h"

namespace cardhall {

class KXTab : public Layer {
public:
    explicit KXTab(Size size, Selector selector = {}) : Layer(size), selector_(std::move(selector)) {}

    /// The current tab shows the look's third picture or, without one, the pressed picture.
    void addItem(const Look& look, Point position, NodeTag tag);
    void setSelector(Selector selector) { selector_ = std::move(selector); }

    /// Neither sounds nor reports, and ignores a tag that is no tab.
    void setCur(NodeTag tag);
    /// -1 while no tab is current.
    int getCur() const { return current_; }

private:
    struct Item {
        Look look;
        MenuItem* picture;
    };

    void menuCallback(int tag);

    std::map<int, Item> items_;
    Selector selector_;
    int current_ = -1;
};

}  // namespace cardhall
