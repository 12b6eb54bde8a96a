/*
 * Builds a static page entirely in its constructor: the picture sheet is loaded first, then come
 * the backgrounds, a button that leads back to the lobby, and a list with the same picture in each
 * row.
 */
#include "social/event/Event.h"

#include "ui/Ui.h"
#include "ui/shapes/RecordList.h"

namespace cardhall {
namespace {

constexpr int kBackTag = 40;
constexpr int kRows = 5;

}  // namespace

Event::Event() {
    pictures().loadSheet("MyRes/Msg/msg.plist");
    const Place top{.at = {width() / 2, height()}, .anchor = kTop};
    add<Sprite>(top, commonPicture("common-bg.png"));
    add<Sprite>(top, "msg-tip.png");
    add<Sprite>({.at = {width() / 2, 7}, .anchor = kBottom}, commonPicture("common-content-bg.png"));
    addButton(*this, {.at = {width() - 40, height() - 30}, .tag = kBackTag}, "common-back",
              {this, [] { routes().showLobby(); }});
    // Five rows of 110 make 550, more than the 320 that the view shows at once.
    addList(*this, {.at = {0, 20}}, {.view = {800, 320}, .row = {800, 110}, .touchPriority = kMenuPriority},
            std::vector<std::string>(kRows, "MyRes/Event/event01.png"),
            [](Node& row, const std::string& picture) {
                row.add<Sprite>({.at = {400, 110}, .anchor = kTop}, picture);
            });
}

}  // namespace cardhall
