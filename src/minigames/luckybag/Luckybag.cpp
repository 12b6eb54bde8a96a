/*
 * Offers two tabs and opens the one asked for; `makePage` turns a tab's number back into a `Page`
 * and builds the page for it.
 */
#include "minigames/luckybag/Luckybag.h"

#include "minigames/luckybag/GetLuckybag.h"
#include "minigames/luckybag/MyLuckybag.h"

namespace cardhall {

Luckybag::Luckybag(Page first) {
    pictures().loadSheet("MyRes/Luckybag/luckybag.plist");
    addTabs({{Page::Redeem, "luckybag-get", 133}, {Page::List, "luckybag-log", 337}});
    addWallet().setZ(0);  // under the page, whose coins shower over it
    showTab(first);
}

std::unique_ptr<Node> Luckybag::makePage(int tab) {
    switch (static_cast<Page>(tab)) {
    case Page::Redeem: return std::make_unique<GetLuckybag>();
    case Page::List: return std::make_unique<MyLuckybag>();
    }
    // Reached only by a number that is no `Page`.
    return nullptr;
}

}  // namespace cardhall
