/*
 * Carries out what the red-packet server reports, by writing it into the shared game model and
 * then opening, closing or refreshing the pop-ups that show it. A message enters through
 * `handler_cmd`, which picks a static handler by command, so no state is kept here. New packets
 * pass `accept`, which compares their place with the model's location code and may move that code,
 * before they join `redSendList`. The result of a grab goes into the model's `red…` fields first,
 * and only then is the result form opened.
 */
#include "social/redpacket/RedTimer.h"

#include "social/redpacket/RedGetUI.h"
#include "social/redpacket/RedScene.h"
#include "social/redpacket/RedSendUI.h"
#include "ui/Ui.h"
#include "ui/dialogs/QuickBuy.h"

namespace cardhall {
namespace {

// Counts packets that arrive one by one. A list sent whole by the server is kept at the length it
// has.
constexpr std::size_t kMostPackets = 30;

// The server sends these as the number in `reason`, from 0 for `NoGold` to 6 for `TooFewShares`,
// so the order is part of the protocol. The same holds for `GrabRefusal`.
enum class SendRefusal { NoGold, TooSmall, TooLarge, TooManyShares, WrongPlace, TooOften, TooFewShares };
enum class GrabRefusal { Unknown, AlreadyGrabbed, WrongPlace, Expired, AllTaken };

// The braces fill `ReceiveMessage` by position, so the order of name, sex, uid, value and time has
// to match its fields.
std::vector<ReceiveMessage> receiversOf(JsonView message) {
    std::vector<ReceiveMessage> receivers;
    for (const JsonView grab : message["receive_message"]) {
        receivers.push_back({grab["name"].asString(), grab["sex"].asInt(), grab["uid"].asInt(),
                             grab["value"].asInt(), grab["time"].asInt()});
    }
    return receivers;
}

/// Without its status and its receivers.
RedSendList packetOf(JsonView message) {
    return {.uid = message["uid"].asInt(),
            .name = message["name"].asString(),
            .total_value = message["total_value"].asInt(),
            .message = message["message"].asString(),
            .redpacket_id = message["redpacket_id"].asInt(),
            .pos = message["pos"].asInt(),
            .sex = message["sex"].asInt(),
            .nums = message["nums"].asInt()};
}

/// Whether a new packet is for the player. At a table the location follows the packet's scope, between the
/// table's code and its room's.
bool accept(int pos, int tid) {
    using namespace location;
    // `here` is a reference, so the assignments below change the model's location itself, and they
    // do so before the packet is judged. With the player at `kCardTable`, a `kCardRoom` packet
    // first sets the location to `roomLocationCode`. It is then accepted if that equals
    // `kCardRoom` or if the table ids agree.
    GameModel& me = model();
    int& here = me.locationCode;
    if (pos == kCardRoom || pos == kOtherRoom) {
        if (here == (pos == kCardRoom ? kCardTable : kOtherTable)) here = me.roomLocationCode;
    } else if (pos == kCardTable || pos == kOtherTable) {
        if (here == me.roomLocationCode) here = pos;
    } else {
        // A lobby packet is server-wide and is accepted everywhere. Any other place must match
        // exactly, and the table id does not count.
        return pos == kLobby || pos == here;
    }
    return pos == here || tid == me.tid;
}

/// Sending a server-wide packet makes the location the lobby's, and the room's own packets would be dropped
/// until its next report; so the location goes back as soon as the server has answered the packet.
void endServerWide() {
    GameModel& me = model();
    // `kNone` means that no location is waiting to be put back, so a further call changes nothing.
    if (me.locationAfterServerWide == location::kNone) return;
    // Only a location that is still the lobby's is replaced. One that has moved on in the meantime
    // is kept.
    if (me.locationCode == location::kLobby) me.locationCode = me.locationAfterServerWide;
    me.locationAfterServerWide = location::kNone;
}

void refreshPanel() {
    if (auto* panel = Popup::find<RedScene>()) panel->upListView();
}

}  // namespace

void RedTimer::reportLocation(int code) {
    model().locationCode = code;
    // A new report cancels a pending return. Otherwise a late answer to a server-wide packet could
    // put the player back in the place just left.
    model().locationAfterServerWide = location::kNone;
    JPacket packet = JPacket(RedCmd::CLIENT_GET_RED_PACKETS_INFO_REQ).set("pos", code);
    if (code != location::kLobby) packet.set("tid", model().tid);
    connection(Connection::RedPacket).send(std::move(packet));
}

void RedTimer::handler_cmd(JsonView message) {
    switch (commandOf<RedCmd>(message)) {
    case RedCmd::SERVER_SEND_RED_PACKET_SUCC_BC: return handler_server_send_red_packet_succ_bc(message);
    case RedCmd::SERVER_SEND_RED_PACKET_ERR_UC: return handler_server_send_red_packet_err_uc(message);
    case RedCmd::SERVER_GET_RED_PACKET_SUCC_BC: return handler_server_get_red_packet_succ_bc(message);
    case RedCmd::SERVER_GET_RED_PACKET_ERR_UC: return handler_get_red_packet_err_uc(message);
    case RedCmd::SERVER_GET_RED_PACKETS_INFO_SUCC_UC:
    // Success and error share a handler, which empties the old list in either case before it reads
    // the answer.
    case RedCmd::SERVER_GET_RED_PACKETS_INFO_ERR_UC: return handler_get_red_packets_info_succ_uc(message);
    default: return;
    }
}

void RedTimer::handler_server_send_red_packet_succ_bc(JsonView message) {
    RedSendList packet = packetOf(message);
    // The broadcast also comes for packets of other players. Only the sender's own closes the form
    // and shows the toast.
    if (model().isMyself(packet.uid)) {
        RedSendUI::stopRedSendUI();
        GameToast::showGameToast("发送红包成功！");
        if (packet.pos == location::kLobby) endServerWide();
    }
    if (!accept(packet.pos, message["tid"].asInt())) return;
    model().redSendList.push_back(std::move(packet));
    updateList();
}

void RedTimer::updateList() {
    GameModel& me = model();
    me.redFlag = true;
    // Each call follows one added packet, so removing one from the front, the oldest, is enough:
    // 31 become 30.
    if (me.redSendList.size() > kMostPackets) me.redSendList.erase(me.redSendList.begin());
    refreshPanel();
}

void RedTimer::handler_server_send_red_packet_err_uc(JsonView message) {
    // A refusal answers the packet too, so the location goes back and the spinner goes away
    // whatever the reason. A number outside the enum therefore still leaves the form usable, only
    // without a message.
    endServerWide();
    if (auto* form = Popup::find<RedSendUI>()) form->stopWaiting();
    switch (static_cast<SendRefusal>(message["reason"].asInt())) {
    case SendRefusal::NoGold:
        RedSendUI::stopRedSendUI();
        QuickBuy::startQuickBuy(QuickBuy::Tab::Gold);
        return;
    case SendRefusal::TooSmall: return GameToast::showInGame("发送红包金额较小");
    case SendRefusal::TooLarge: return GameToast::showInGame("发送红包金额太高");
    case SendRefusal::TooManyShares: return GameToast::showInGame("红包领取人数太多");
    case SendRefusal::TooFewShares: return GameToast::showInGame("红包领取人数太少");
    case SendRefusal::WrongPlace: GameToast::showInGame("发送红包位置错误"); return RedScene::stopRedScene();
    case SendRefusal::TooOften:
        GameToast::showInGame("您发送红包太频繁了，请稍后在发！");
        return RedSendUI::stopRedSendUI();
    }
}

void RedTimer::handler_server_get_red_packet_succ_bc(JsonView message) {
    GameModel& me = model();
    me.redValue = message["value"].asInt();
    me.redSenderName = message["fname"].asString();
    me.redSenderUid = message["fuid"].asInt();
    me.redSenderSex = message["fsex"].asInt();
    me.redTotalValue = message["total_value"].asInt();
    me.redNums = message["nums"].asInt();
    me.redReceiveList = receiversOf(message);
    // Every grab that is broadcast overwrites the fields above, but only the player named by
    // `tuid` gets to see the result.
    if (!me.isMyself(message["tuid"].asInt())) return;
    RedGetUI::startRedGetUI();
    RedGetAni::startRedGetAni();
}

void RedTimer::handler_get_red_packet_err_uc(JsonView message) {
    GameModel& me = model();
    const auto reason = static_cast<GrabRefusal>(message["reason"].asInt());
    me.redFlag = false;
    me.redReceiveList = receiversOf(message);
    me.redSenderUid = message["uid"].asInt();
    me.redSenderSex = message["sex"].asInt();
    me.redSenderName = message["name"].asString();
    // These may still be those of somebody else's grab.
    me.redValue = me.redNums = me.redTotalValue = 0;
    for (RedSendList& packet : me.redSendList) {
        if (packet.redpacket_id != message["redpacket_id"].asInt()) continue;
        // The share count and the total come from the player's own list, found by the packet's id.
        // They stay 0 if the packet is no longer in it.
        me.redNums = packet.nums;
        me.redTotalValue = packet.total_value;
        // The numbers above serve each reason, while the status and the receivers are stored only
        // for a packet that the player has already grabbed.
        if (reason != GrabRefusal::AlreadyGrabbed) continue;
        packet.status = RedSendList::kGrabbed;
        packet.receivers = me.redReceiveList;
    }

    switch (reason) {
    case GrabRefusal::Unknown:
    case GrabRefusal::Expired: return GameToast::showInGame("红包失效");
    case GrabRefusal::WrongPlace: return GameToast::showInGame("获取红包位置错误");
    // The status has just changed to `kGrabbed`, so the list is redrawn. The form then opens as it
    // does for `AllTaken`, to show the receivers.
    case GrabRefusal::AlreadyGrabbed: refreshPanel(); [[fallthrough]];
    case GrabRefusal::AllTaken: return RedGetUI::startRedGetUI();
    }
}

void RedTimer::handler_get_red_packets_info_succ_uc(JsonView message) {
    GameModel& me = model();
    me.redSendList.clear();
    for (const JsonView entry : message["packets"]) {
        // The reference is used only within this turn of the loop, since adding the next packet
        // may move the elements.
        RedSendList& packet = me.redSendList.emplace_back(packetOf(entry));
        packet.status = entry["status"].asInt();
        packet.receivers = receiversOf(entry);
        // One open packet is enough to raise the flag. Without one it stays as it was, as nothing
        // here lowers it.
        if (packet.status == RedSendList::kOpen) me.redFlag = true;
    }
    refreshPanel();
}

}  // namespace cardhall
