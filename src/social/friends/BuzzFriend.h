/// The panel's page of friends, and the pieces that its three views share.
#pragma once

#include <array>

#include "core/model/SocialState.h"
#include "social/broadcast/BuzzScene.h"

namespace cardhall {

class BuzzFriend : public Layer {
public:
    enum Tab { kChat = 1, kList = 2, kRequests = 3 };

    /// Null unless the panel is open on that view.
    template <class View>
    static View* shown() {
        const BuzzFriend* page = BuzzScene::shown<BuzzFriend>();
        return page ? dynamic_cast<View*>(page->view_.get()) : nullptr;
    }

    BuzzFriend();

private:
    void initBuzzFriend(int tab);

    Weak<Node> view_;
};

/// The friend's name, id and state under one another, in the colours of that state.
void addFriendLabels(Node& row, const Friend& who, float x, std::array<float, 3> lineY);

/// Loads the list of friends under a spinner and asks who of them is online.
void refreshFriends(Node& owner);

}  // namespace cardhall
