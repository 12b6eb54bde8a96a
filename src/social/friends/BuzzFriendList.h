/// The list of friends, where one can be deleted, and the search for any player by id.
#pragma once

#include "core/model/SocialState.h"
#include "engine/widgets/EditBox.h"
#include "ui/shapes/RecordList.h"

namespace cardhall {

class BuzzFriendList : public Layer {
public:
    BuzzFriendList();

    /// Shows the model's friends and their states as they are now.
    void initFriendList();

private:
    void fillRow(Node& row, const Friend& who);
    void askToDelete(int uid);
    void deleteFriend(int uid);
    void search();

    RecordList<Friend>* list_;
    EditBox* input_;
};

}  // namespace cardhall
