/// One message of the TCP game servers: a JSON object named by its "cmd", and its wire form.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "core/Core.h"
#include "core/JsonView.h"

namespace cardhall {

/// Built as `JPacket(Cmd::Bet).set("n", 3)`, read as `packet["n"].asInt()`.
class JPacket {
public:
    /// The modes of end().
    static constexpr int kFramed = 0, kBodyOnly = 1;
    /// What sefe_check() answers for a message without a numeric "cmd".
    static constexpr int kNoCommand = -2;

    JPacket() = default;
    /// A number, or the member of any enumeration.
    template <class Command>
    requires std::is_enum_v<Command> || std::is_integral_v<Command>
    explicit JPacket(Command command) { set("cmd", command); }

    /// Takes numbers, texts, enumerations and JSON values.
    template <class T>
    JPacket& set(const std::string& key, const T& value) {
        if constexpr (std::is_enum_v<T>) {
            value_[key] = static_cast<int>(value);
        } else if constexpr (std::is_same_v<T, std::string_view>) {
            value_[key] = std::string(value);
        } else {
            value_[key] = value;
        }
        return *this;
    }
    Json::Value& tojson() { return value_; }

    JsonView view() const { return value_; }
    JsonView operator[](std::string_view key) const { return view()[key]; }
    int sefe_check() const;

    /// Builds the wire form, which tostring() then gives.
    JPacket& end(int mode = kFramed);
    const std::string& tostring() const { return wire_; }

    /// Reads a received body, which is still scrambled: 0, or -1 when it is not JSON.
    int parse(std::string body);

private:
    Json::Value value_;
    std::string wire_;
};

/// The "cmd" of a message, for a switch over the commands of its connection.
template <class Command>
Command commandOf(JsonView message) {
    return static_cast<Command>(message["cmd"].asInt());
}

/// Scrambles a body with the configured byte, or unscrambles it.
void xorfunc(std::string& body);
/// The JSON in a scrambled body.
std::optional<Json::Value> unscrambled(std::string body);

/// CLIENT_LOGIN_REQ with the player's uid and session key: the first message on every connection.
JPacket loginPacket();
/// The card table's, which also carries "vid".
JPacket tableLoginPacket();

}  // namespace cardhall
