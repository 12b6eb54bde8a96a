/// The history of the chat with one friend, which is a JSON file on the device.
#pragma once

#include <string>
#include <vector>

#include "core/model/SocialState.h"

namespace cardhall {

struct ChatEntry {
    Friend from;
    Friend to;
    int ts = 0;  ///< the server's time
    std::string msg;
};

/// Whether two entries are one line: same sender, addressee, time and text. Names and sexes may have changed.
bool isSameLine(const ChatEntry& a, const ChatEntry& b);

class ChatPacket {
public:
    /// A longer history starts anew from what the server still has.
    static constexpr std::size_t kLongestHistory = 90;

    ChatPacket(int uid, int peer) : uid_(uid), peer_(peer) {}

    /// Oldest first. A file that is missing, damaged or unreadable has none; one that could not be written
    /// is what it would have held, after whatever lines the file holds that were not read when it was to be.
    std::vector<ChatEntry> getChat() const;
    /// The time after which the server's messages are wanted.
    int lastTime() const;

    // These tell whether the file was written. If not, it is as it was, and the history that it would have
    // held is kept for the rest of the run, and shown; the player hears of it once a run. A file that is
    // there and cannot be read is never written over, and a damaged one is first kept beside it.
    bool putChat(const std::vector<ChatEntry>& entries) const;
    bool addChat(ChatEntry entry) const;
    bool clearChat() const { return putChat({}); }
    /// Whether the file holds the whole history.
    bool isSaved() const;

private:
    int uid_;
    int peer_;
};

}  // namespace cardhall
