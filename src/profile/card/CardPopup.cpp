/*
 * Builds the tabs of a player's card and swaps the page beneath them, leaving the page's content
 * to the derived class through fillPage.
 */
#include "profile/card/CardPopup.h"

#include "ui/widgets/KXTab.h"

namespace cardhall {
namespace {

constexpr int kCloseTag = 23;
constexpr std::string_view kTabLooks[] = {"user-info", "user-carport", "user-zhiyuan"};

}  // namespace

CardPopup::CardPopup(const PopupStyle& style, std::string_view panelPicture, Tab last)
    : Popup(style, panelPicture) {
    auto& tabs = panel().add<KXTab>({.at = {panel().width() / 2, panel().height() - 80}, .anchor = kBottom},
                                    Size(panel().width(), 58), Selector(this, &CardPopup::tabCallback));
    // The value of last doubles as the number of tabs: Tab::Cars gives two, at x 113 and 317,
    // tagged 1 and 2 like the enum.
    for (int i = 0; i < static_cast<int>(last); ++i) tabs.addItem(kTabLooks[i], {113 + 204 * i, 29}, i + 1);
    tabs.setCur(Tab::Info);
    addCloseButton(kCloseTag);
}

void CardPopup::tabCallback(NodeTag tab) {
    if (page_) page_->remove();
    page_ = &panel().add<Node>({.tag = tab, .z = 1});
    fillPage(*page_, static_cast<Tab>(tab.value));
}

}  // namespace cardhall
