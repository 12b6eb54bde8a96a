/*
 * Builds the client's requests for the card table and picks out what a resync must keep of the
 * queued messages. The senders start from a few small packet builders, add their own keys and pass
 * the result to send(), which hands it to the table connection. Their answers arrive separately as
 * server messages. The own seat and the login data come from the model at the moment of sending.
 */
#include "room/TableProtocol.h"

#include "core/GameModel.h"

namespace cardhall::table {
namespace {

using enum TableCmd;
using enum BetAction;
using enum PropAction;

void send(const JPacket& packet) {
    tableConnection().send(packet);
}

JPacket fromOwnSeat(TableCmd command) {
    return JPacket(command).set("seatid", model().seatid);
}

JPacket bet(BetAction action) {
    return JPacket(CLIENT_BET_REQ).set("action", action);
}

// Here "seatid" is the challenger and "target_seatid" the challenged; the plain bets name no seat.
JPacket challenge(BetAction action, int targetSeat) {
    return bet(action).set("seatid", model().seatid).set("target_seatid", targetSeat);
}

JPacket prop(PropAction action) {
    return JPacket(CLIENT_PROP_REQ).set("action", action);
}

}  // namespace

void sendLogin() {
    send(tableLoginPacket());
}

void sendLogout() {
    send(JPacket(CLIENT_LOGOUT_REQ));
}

void sendReady() {
    send(JPacket(CLIENT_READY_REQ));
}

void sendSwitchTable() {
    send(JPacket(CLIENT_SWITCH_TABLE_REQ));
}

void sendTableInfoRequest() {
    send(JPacket(CLIENT_TABLE_INFO_REQ).set("uid", model().uid).set("skey", model().skey));
}

void sendPlayerInfoRequest() {
    send(JPacket(CLIENT_PLAYER_INFO_REQ));
}

void sendCall() {
    send(bet(ACTION_CALL));
}

void sendRaise(int level) {
    send(bet(ACTION_RAISE).set("raise_bet", level));
}

void sendCompare(int targetSeat) {
    send(challenge(ACTION_COMPARE, targetSeat));
}

void sendSee() {
    send(bet(ACTION_SEE));
}

void sendFold() {
    send(bet(ACTION_FOLD));
}

void sendAllIn(int stake) {
    // Whole-number division: a stake of 100 goes out as 50, and so does 101.
    send(bet(ACTION_ALLIN).set("allin_bet", stake / 2));
}

void sendAllInCompare(int targetSeat) {
    send(challenge(ACTION_ALLIN_COMPARE, targetSeat));
}

void sendPhrase(int chatId) {
    send(fromOwnSeat(CLIENT_CHAT_REQ).set("chatid", chatId).set("text", "abc"));
}

void sendChat(std::string_view text) {
    send(fromOwnSeat(CLIENT_CHAT_REQ).set("faceid", 0).set("text", text));
}

void sendFace(int faceId) {
    send(fromOwnSeat(CLIENT_FACE_REQ).set("faceid", faceId));
}

void sendInterFace(int targetSeat, int faceId) {
    send(JPacket(CLIENT_INTERFACE_REQ).set("toid", targetSeat).set("faceid", faceId));
}

void sendGift(int targetSeat, int gift) {
    send(JPacket(CLIENT_SEND_GIFT_REQ)
             .set("from_seatid", model().seatid)
             .set("target_seatid", targetSeat)
             .set("giftid", gift));
}

void sendHuanpai(int index, int card) {
    send(prop(PROP_HUANPAI).set("pos", index).set("value", card));
}

void sendProp(PropAction action) {
    send(prop(action));
}

void sendTiren(int targetSeat) {
    send(prop(PROP_TIREN).set("target_seatid", targetSeat));
}

}  // namespace cardhall::table

namespace cardhall {

bool removes(JsonView message, int seat) {
    return commandOf<TableCmd>(message) == TableCmd::SERVER_LOGOUT_SUCC_BC &&
           message["seatid"].asInt() == seat;
}

std::vector<TcpResponse> keptByResync(std::vector<TcpResponse> queued, int ownSeat) {
    std::optional<std::size_t> seating, removal;
    for (std::size_t i = 0; i < queued.size(); ++i) {
        JPacket message;
        // A message that cannot be parsed is passed over and so is never kept.
        if (message.parse(queued[i].text) != 0) continue;
        if (commandOf<TableCmd>(message.view()) == TableCmd::SERVER_TABLE_INFO_UC) {
            seating = i;
            // A snapshot shows the player seated again, so a removal before it no longer counts.
            // From here on, removals are matched against the seat it names.
            removal.reset();
            ownSeat = message["seatid"].asInt();
        } else if (removes(message.view(), ownSeat)) {
            removal = i;
        }
    }
    std::vector<TcpResponse> kept;
    // Without a removal at the end, nothing needs keeping.
    if (!removal) return kept;
    // The snapshot goes first, as it came first: any removal found before it was dropped. With own
    // seat 2, a queue of removal of 2, snapshot for seat 4, chat, removal of 4 leaves the snapshot
    // and the last removal.
    if (seating) kept.push_back(std::move(queued[*seating]));
    kept.push_back(std::move(queued[*removal]));
    return kept;
}

}  // namespace cardhall
