/*
 * Offers four tabs, two of them long scrolling pictures and two feedback pages, and builds the
 * page of a tab in makePage.
 */
#include "profile/help/Help.h"

#include "engine/widgets/ScrollView.h"
#include "profile/help/Feedback.h"

namespace cardhall {
namespace {

enum Page { kFaq = 1, kRules, kContact, kContactLog };

constexpr Size kHelpPage{1180, 560};

/// One long picture to scroll through.
std::unique_ptr<Node> makeScroll(std::string_view picture, float length) {
    auto scroll = std::make_unique<ScrollView>(kHelpPage);
    scroll->setContentLength(length);
    // y grows upwards, so the picture's top left corner belongs at y = length, the top of the
    // content. A length shorter than the picture would cut off its end.
    scroll->content().add<Sprite>({.at = {10, length}, .anchor = kTopLeft}, picture);
    return scroll;
}

}  // namespace

Help::Help() : TabbedScreen("bg1.png") {
    pictures().loadSheet("MyRes/Help/help.plist");
    addTabs({{kFaq, "help-faq", 133},
             {kRules, "help-rule", 337},
             {kContact, "help-contact", 541},
             {kContactLog, "help-contactlog", 745}});
    // Needs this class's makePage, which a call from the base constructor couldn't reach.
    showTab(kFaq);
}

std::unique_ptr<Node> Help::makePage(int tab) {
    switch (tab) {
    case kFaq: return makeScroll("MyRes/Help/help-faq-text.png", 1950);
    case kRules: return makeScroll("MyRes/Help/help-rule-text.png", 1940);
    case kContact: return std::make_unique<ContactHelp>(kHelpPage);
    case kContactLog: return std::make_unique<ContactLogHelp>(kHelpPage);
    default: return nullptr;
    }
}

}  // namespace cardhall
