/// The broadcast's lines and the player's friends.
#pragma once

#include <string>
#include <vector>

#include "core/model/BuzzModel.h"

namespace cardhall {

struct Friend {
    int uid = 0;
    int sex = 0;
    std::string name;
};

struct FriendList_status {
    int uid = 0;
    int status = 0;  ///< 1 online
};

struct SocialState {
    // The broadcast.
    CircularQueue broadcastQueue;                            ///< lines waiting for the ticker
    CircularQueue broadcastHistory;                          ///< lines of the panel
    BuzzModel currentBroadcast{.type = BuzzModel::kNoLine};  ///< the line on the ticker
    int buzzSceneTab = 1;                                    ///< the tab on which the panel opens

    // Friends.
    std::vector<Friend> friends;  ///< the last list that was loaded
    std::vector<int> friendUids;  ///< of the same list
    int m_iSelectFriendUid = 0;   ///< the friend whose chat is open; 0 for none
    std::vector<FriendList_status> friendStatus;
    bool friendSyncDone = false;    ///< states and chat records were fetched in this run
    bool followListLoaded = false;  ///< the table's player pop-up has fetched the friend list
};

}  // namespace cardhall
