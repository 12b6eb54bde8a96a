/// The broadcast server: players' paid lines, system lines, a little small talk from bots, and payment
/// results.
#pragma once

#include "server/Context.h"

namespace standin {

class Broadcast : public Feature {
public:
    explicit Broadcast(Context& context);

private:
    void speak(Peer& peer, const std::string& text);
    void sendLineOf(int uid, const std::string& text);
    void letABotSpeakLater();

    Context& context_;
    Service& service_;
};

}  // namespace standin
