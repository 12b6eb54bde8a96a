/*
 * Lays everything out from the box of the panel picture and swaps the page when a tab is chosen. A
 * tap in the strip and a direct showTab() call both end in showTab(), which replaces the page and
 * marks the tab.
 */
#include "ui/shapes/TabbedScreen.h"

#include "core/Routes.h"

namespace cardhall {

TabbedScreen::TabbedScreen(std::string_view panel) {
    addBackground(*this, commonPicture("bg.jpg"));
    // Comes before all the other parts, since they are placed by frame_.
    frame_ = add<Sprite>({.at = center(), .z = -1}, commonPicture(panel)).box();
    addButton(*this, {.at = {frame_.right() - 30, frame_.top() - 37}, .anchor = kRight, .tag = kBackTag},
              "common-back", {this, &TabbedScreen::leave}, {68, 66});
    listenForKeys();
}

KXTab& TabbedScreen::addTabs(const std::vector<Tab>& tabs) {
    auto& strip = add<KXTab>({.at = {frame_.center().x, frame_.top() - 74}, .anchor = kBottom},
                             Size(frame_.width, 58), Selector(this, &TabbedScreen::showTab));
    for (const Tab& tab : tabs) strip.addItem(tab.look, {tab.x, 29}, tab.tag);
    if (!tabs.empty()) strip.setCur(tabs.front().tag);
    tabs_ = &strip;
    return strip;
}

WalletBar& TabbedScreen::addWallet(std::optional<float> end) {
    // WalletBar counts from its own origin, so the screen's x becomes a length: a frame at 50 and
    // an end of 900 give 850.
    return add<WalletBar>({.at = {frame_.x, frame_.y + 30}, .z = 1}, end.value_or(frame_.right()) - frame_.x);
}

void TabbedScreen::showTab(NodeTag tab) {
    if (page_) page_->remove();
    // setCur() does not call the selector, so this cannot lead back into showTab(). After a tap it
    // only repeats what the strip has done.
    if (tabs_) tabs_->setCur(tab);
    if (auto page = makePage(tab.value)) {
        page_ = &adopt({.at = pagePosition(), .anchor = kBottom, .tag = tab}, std::move(page));
    }
}

void TabbedScreen::leave() {
    routes().showLobby();
}

bool TabbedScreen::onBackKey() {
    leave();
    return true;
}

}  // namespace cardhall
