/// The dialog that any screen opens when the player lacks gold or wants diamonds.
#pragma once

#include "ui/shapes/Popup.h"

namespace cardhall {

/// Reports 0 after each exchange of diamonds for gold, also one answered after the dialog or its opener has
/// closed, while the selector's owner lives: a report that needs no screen belongs to the director's overlay.
/// Set the model's `payPos` before opening it.
class QuickBuy : public Popup {
public:
    static constexpr PopupStyle kStyle{.tag = 780};

    enum class Tab { Gold = 1, Diamonds = 2 };

    static QuickBuy& startQuickBuy(Tab tab, Selector exchanged = {});
    static bool stopQuickBuy() { return dismiss(kStyle.tag); }

    QuickBuy(Tab tab, Selector exchanged);

private:
    using Popup::setSelector;  // the pages copy it when they are built

    void initTop();
    void initQuickBuy(int tab);
    void update();

    Weak<Node> page_;
};

}  // namespace cardhall
