/*
 * Builds a panel with two tabs and swaps the page beside them. The constructor starts from the tab
 * stored in the model; initBuzzScene removes the old page, adds the new one and keeps it in page_,
 * through which shown finds a page by its type.
 */
#include "social/broadcast/BuzzScene.h"

#include "social/broadcast/BuzzWorld.h"
#include "social/friends/BuzzFriend.h"
#include "ui/Ui.h"
#include "ui/shapes/BubbleList.h"
#include "ui/widgets/KXTab.h"

namespace cardhall {
namespace {

enum Tag { kInput = 17, kClose = 40 };

// Leaving by the cross puts the stored tab back to the world page, so the next opening starts
// there.
void closePanel() {
    BuzzScene::stopBuzzScene();
    model().buzzSceneTab = BuzzScene::kWorld;
}

}  // namespace

BuzzScene::BuzzScene() : Popup(kStyle, commonPicture("bg10.png")) {
    listenForKeys();
    addCloseButton(kClose, {}, {this, closePanel}).setScale(0.9f);
    auto& tabs = panel().add<KXTab>({.at = {panel().width() - 6, 30}}, Size(64, 300),
                                    Selector(this, &BuzzScene::initBuzzScene));
    tabs.addItem({"buzz-world02.png", "buzz-world01.png"}, {32, 224}, kWorld);
    tabs.addItem({"buzz-friend02.png", "buzz-friend01.png"}, {32, 78}, kFriends);
    tabs.setCur(model().buzzSceneTab);
    // Uses the same stored tab as the line above, so that the marked tab and the first page agree.
    initBuzzScene(model().buzzSceneTab);
}

void BuzzScene::initBuzzScene(int tab) {
    // There is no page on the first call. Later the old one has to go first, or both would lie on
    // the panel.
    if (page_) page_->remove();
    const Place place{.at = {panel().width() / 2, 0}, .anchor = kBottom, .tag = tab};
    // Any tab other than kFriends shows the world page.
    if (tab == kFriends) {
        page_ = &panel().add<BuzzFriend>(place);
    } else {
        page_ = &panel().add<BuzzWorld>(place);
    }
}

bool BuzzScene::onBackKey() {
    routes().showLobby();
    return true;
}

EditBox& addPanelInput(Node& page, Point left, float width, std::string placeholder,
                       std::size_t maxCharacters) {
    return page.add<EditBox>(
        {.at = left, .anchor = kLeft, .tag = kInput}, "common-input-bg2.png", Size(width, 50),
        EditStyle{.placeholder = std::move(placeholder), .maxCharacters = maxCharacters, .color = kChatPink});
}

}  // namespace cardhall
