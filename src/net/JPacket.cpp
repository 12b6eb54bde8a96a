/*
 * Builds and reads the scrambled JSON messages of the game servers. Sending goes through set() and
 * end(), then tostring(); receiving goes through parse().
 */
#include "net/JPacket.h"

#include "core/Config.h"
#include "core/GameModel.h"
#include "engine/base/Log.h"
#include "net/Framing.h"

namespace cardhall {
namespace {

constexpr int kLoginRequest = 1001;
constexpr int kTableVid = 101;

}  // namespace

int JPacket::sefe_check() const {
    const JsonView command = view()["cmd"];
    return command.isNumber() ? command.asInt() : kNoCommand;
}

JPacket& JPacket::end(int mode) {
    wire_ = toStyledJson(value_);
    // Scrambled before framing, so the frame's own bytes stay unscrambled.
    xorfunc(wire_);
    if (mode == kFramed) wire_ = frameOf(wire_);
    return *this;
}

int JPacket::parse(std::string body) {
    std::optional<Json::Value> parsed = unscrambled(std::move(body));
    // A failed parse leaves the earlier message in place.
    if (!parsed) return -1;
    value_ = std::move(*parsed);
    if (isLogged(LogLevel::Debug)) logDebug("recvDataStyled: [{}]", toStyledJson(value_));
    return 0;
}

// XOR undoes itself, so one function serves both directions: with key 5, 65 becomes 68 and 68
// becomes 65 again.
void xorfunc(std::string& body) {
    const int key = config().scramble_byte;
    for (char& byte : body) byte = static_cast<char>(byte ^ key);
}

std::optional<Json::Value> unscrambled(std::string body) {
    xorfunc(body);
    return parseJson(body);
}

JPacket loginPacket() {
    return JPacket(kLoginRequest).set("uid", model().uid).set("skey", model().skey);
}

JPacket tableLoginPacket() {
    return loginPacket().set("vid", kTableVid);
}

}  // namespace cardhall
