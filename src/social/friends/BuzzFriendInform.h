/// The friend requests that the player has sent and received.
#pragma once

#include "net/Reply.h"
#include "ui/effects/CommonTip.h"
#include "ui/shapes/RecordList.h"

namespace cardhall {

class BuzzFriendInform : public Layer {
public:
    BuzzFriendInform();

private:
    enum Status { kOpen = 0, kAccepted = 1, kRejected = 2 };

    struct Request {
        int id;
        bool sent;  ///< by the player
        int otherUid;
        int otherSex;
        int gift;
        int status;
        std::time_t time;
    };

    /// Shows the list that every answer carries; false after a failure, which it has announced.
    bool initFriendList(const Reply& reply);
    void fillRow(Node& row, const Request& entry);
    void addControls(Node& row, const Request& entry);

    void answer(int id, Status status);
    void deleteRequest(int id);
    void askToDeleteAll();

    RecordList<Request>* list_;
    CommonTip* effects_;
};

}  // namespace cardhall
