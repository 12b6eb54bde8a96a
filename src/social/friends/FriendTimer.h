/// The link to the friend-chat server, which writes every message into the history files.
#pragma once

#include <map>
#include <vector>

#include "core/model/SocialState.h"
#include "engine/base/Singleton.h"
#include "net/ServerLink.h"
#include "social/friends/ChatPacket.h"

namespace cardhall {

class FriendTimer : public Singleton<FriendTimer>, public ServerLink {
public:
    FriendTimer() : ServerLink({.connection = Connection::FriendChat, .keepsClock = true}) {}

    /// The line is shown when the server has stored it.
    void say(const Friend& to, std::string text);
    void askToClear(int peer);
    /// Asks for the messages that the device's history lacks.
    void askForRecords(const Friend& peer);

    void handler_cmd(JsonView message) override;

private:
    static void handler_server_chat_succ_uc(JsonView message);
    void handler_server_chat_come_uc(JsonView message);
    static void handler_server_clear_chat_succ_uc(JsonView message);
    static void handler_server_friend_state_succ_uc(JsonView message);
    void handler_server_chat_recored_succ_uc(JsonView message);

    void acknowledge(int peer, int time);
    std::size_t linesAtRequest(int peer, const std::vector<ChatEntry>& entries);

    /// What a history held when its sync was asked for.
    struct SyncMark {
        std::size_t count = 0;
        ChatEntry newest;
    };
    std::map<int, SyncMark> syncMarks_;  ///< by friend
};

}  // namespace cardhall
