/// The chat with friends: their column on the left, and the conversation with the selected one on the right.
#pragma once

#include "core/model/SocialState.h"
#include "engine/widgets/EditBox.h"
#include "ui/shapes/RecordList.h"

namespace cardhall {

class BuzzFriendChat : public Layer {
public:
    BuzzFriendChat();

    /// Draws the column, its selection frame and the conversation from the model's selected friend.
    void refresh();
    /// Loads the friends anew. The first load of a run also brings the histories up to date.
    void initBuzzFriendChatFriend();

private:
    void initBuzzFriendChatList();
    void sendCallback();
    void askToClear();

    RecordList<Friend>* column_;
    EditBox* input_;
};

}  // namespace cardhall
