/*
 * Lists the configured announcements, numbered from 1, in a scrolling column, and notes in the
 * model when the player has closed it.
 */
#include "ui/dialogs/Notice.h"

#include "core/GameModel.h"
#include "engine/base/Utf8.h"
#include "engine/widgets/ScrollView.h"
#include "net/HttpAgent.h"
#include "ui/widgets/DynamicBox.h"

namespace cardhall {

Notice::Notice() : Popup(kStyle, commonPicture("bg3.png")) {
    addTitle("notice-tip.png");
    auto& list = panel().add<ScrollView>({.at = {30, 30}, .tag = 11, .z = 10}, Size(802, 450), Flow::TopDown,
                                         kMenuPriority);
    auto& column = list.content().add<Node>();
    float length = 0;
    int number = 0;
    for (const JsonView announcement : gameConfig()["announcements"]) {
        const std::string title = fmt::format("{}.{}", ++number, announcement["title"].asString());
        const auto& box =
            column.add<DynamicBox>({.at = {0, -length}}, std::string(utf8::cutToBytes(title, 127)),
                                   announcement["content"].asString(), 800);
        length += box.getTotalHeight() + 10;
    }
    // The boxes were placed downwards from 0, each below the last. Raising the column by the whole
    // length brings them into positive heights: boxes of 100 and 50 make 170, so they start at 170
    // and 60.
    column.setPosition({0, length});
    list.setContentLength(length);
    addCloseButton(21, {}, {this, &Notice::kxCallback});
}

void Notice::kxCallback() {
    model().noticeDone = true;
    closeAndReport(0);
}

}  // namespace cardhall
