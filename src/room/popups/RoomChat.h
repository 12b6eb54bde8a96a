/// The table's chat: a fixed phrase, a face or a short text, each sent at once.
#pragma once

#include "ui/shapes/Popup.h"

namespace engine {
class EditBox;
}

namespace cardhall {

/// An owner, if it has one, is told the number of the phrase or the face, or 31 for a text.
class RoomChat : public Popup {
public:
    static constexpr PopupStyle kStyle{
        .tag = 600, .dim = 50, .slide = Slide::None, .closesOnOutsideTap = true};

    static RoomChat& startRoomChat() { return open<RoomChat>(); }
    static bool stopRoomChat() { return dismiss(kStyle.tag); }

    RoomChat();

private:
    void initChat(int tab);
    Node& addPhrases(const Place& place);
    Node& addFaces(const Place& place);

    void textCallback(int chatid);
    void faceCallback(int faceid);
    void sendCallback();

    EditBox* input_;
    Weak<Node> list_;
};

}  // namespace cardhall
