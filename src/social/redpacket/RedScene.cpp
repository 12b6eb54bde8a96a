/*
 * Lists the model's red packets in a panel and lets the player open one or send another.
 * upListView hands the model's list to the rows, and fillRow draws each on the left or right
 * depending on its sender. A tap goes to openPacket, which either asks the server for a share or
 * shows the result already known. The send button passes the location code on to the form.
 */
#include "social/redpacket/RedScene.h"

#include "social/Portrait.h"
#include "social/Redraw.h"
#include "social/redpacket/RedGetUI.h"
#include "social/redpacket/RedSendUI.h"
#include "social/redpacket/RedTimer.h"
#include "ui/Ui.h"
#include "ui/widgets/SpecButton.h"

namespace cardhall {
namespace {

enum Tag { kList = 11, kClose = 223, kSend = 224 };

/// The player's own packets stand on the right, the others on the left.
struct Side {
    // Goes into the file name of the tip picture, so it must stay "left" or "right".
    const char* suffix;
    Point textAnchor;
    // Horizontal positions within a row; the heights are the same for both sides and stand in
    // fillRow.
    float name, greeting, picture, avatar, button, stamp;
};

constexpr Side kOthers{"left", kLeft, 146, 230, 205, 95, 321, 560};
constexpr Side kOwn{"right", kRight, 837, 776, 781, 885, 665, 426};

// Copies the packet's heading into the model in either case, as RedGetUI reads it from there. A
// packet that is still open is then requested from the server, and nothing is shown here; for any
// other, the stored receivers are enough to open the result at once.
void openPacket(const RedSendList& packet) {
    GameModel& me = model();
    me.redSenderName = packet.name;
    me.redTotalValue = packet.total_value;
    me.redNums = packet.nums;
    if (packet.status == RedSendList::kOpen) {
        return RedTimer::getInstance().send(JPacket(RedCmd::CLIENT_GET_RED_PACKET_REQ)
                                                .set("redpacket_id", packet.redpacket_id)
                                                .set("pos", me.locationCode)
                                                .set("tid", me.tid));
    }
    me.redSenderUid = packet.uid;
    me.redSenderSex = packet.sex;
    // Clears the share of an earlier packet. RedGetUI sets it again if the player is among the
    // receivers, so otherwise 0 is shown.
    me.redValue = 0;
    me.redReceiveList = packet.receivers;
    RedGetUI::startRedGetUI();
}

}  // namespace

RedScene& RedScene::startRedScene(int pos) {
    return open<RedScene>(pos);
}

void RedScene::stopRedScene() {
    if (auto* scene = find<RedScene>()) scene->close();
}

void RedScene::onClose() {
    model().redFlag = false;
}

RedScene::RedScene(int pos) : Popup(kStyle, commonPicture("bg10.png")) {
    pictures().loadSheet("MyRes/Red/red.plist");
    const Point middle = panel().center();
    panel().add<Sprite>({.at = {middle.x, 0}, .anchor = kBottom}, "buzz-button.png");
    addCloseButton(kClose, {}, {this, stopRedScene}).setScale(0.9f);
    addButton(panel(), {.at = {middle.x, 5}, .anchor = kBottom, .tag = kSend}, "red-send",
              {this, [pos] { RedSendUI::startRedSendUI(pos); }}, {110, 79});
    list_ = &addList<RedSendList>(panel(), {.at = middle + Point(10, -185), .anchor = kBottom, .tag = kList},
                                  {.view = {1005, 400}, .row = {1005, 142}, .touchPriority = kMenuPriority},
                                  {}, [this](Node& row, const RedSendList& packet) { fillRow(row, packet); });
    // Fills the list that was created with no records above; list_ must be set by then.
    upListView();
}

void RedScene::upListView() {
    // The model is read inside the callback, so the rows show the packets as they are when it
    // runs.
    redrawWhenUncovered(panel(), [this] {
        list_->setRecords(model().redSendList);
        // Comes after the new records, since the end of the list depends on how many rows there
        // are.
        list_->table().scrollToEnd();
    });
}

void RedScene::fillRow(Node& row, const RedSendList& packet) {
    const Side& side = model().isMyself(packet.uid) ? kOwn : kOthers;
    const bool open = packet.status == RedSendList::kOpen;
    row.add<Label>({.at = {side.name, 120}, .anchor = side.textAnchor}, packet.name, 22, kPaleGold);
    addAvatar(row, {side.avatar, 79}, packet.uid, packet.sex,
              open ? "avatar-box-82.png" : "red-geted-avatar01.png");
    // The button holds its own copy of the packet, so a tap does not depend on the model's list
    // staying unchanged. The picture combines state and side: an open packet of the player's own
    // gives "red-tip-right.png", a closed one from somebody else "red-geted-tip-left.png".
    addListButton(row, {.at = {side.button, 52}},
                  fmt::format("red-{}tip-{}.png", open ? "" : "geted-", side.suffix),
                  {this, [packet] { openPacket(packet); }});
    row.add<Sprite>({.at = {side.picture, 74}}, open ? "red_nomal.png" : "red_gray.png");
    row.add<Label>({.at = {side.greeting, 39}, .anchor = side.textAnchor}, packet.message, 23, kWhite,
                   leftBox(250, 130));
    row.add<Label>({.at = {side.button, 21}}, "查看红包", 25, kYellow);
    // The stamp belongs to kGrabbed alone; a packet in another closed state is grey without it.
    if (packet.status == RedSendList::kGrabbed) {
        row.add<Sprite>({.at = {side.stamp, 52}}, "red-geted-text.png");
    }
}

}  // namespace cardhall
