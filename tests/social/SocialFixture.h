/// A player in the lobby, and the steps that the social tests share.
#pragma once

#include <gmock/gmock.h>

#include "shop/ShopFixture.h"
#include "support/server/ApiClient.h"
#include "ui/shapes/Loading.h"

namespace support {

using standin::object;

class SocialFixture : public ShopFixture {
protected:
    /// Calls the API behind the screens' back, as the player who is signed in.
    ApiReply call(const std::string& action, const Json::Value& params = {}) {
        ApiClient client(server());
        client.uid = model().uid;
        client.skey = model().skey;
        return client.call(action, params);
    }

    /// A link takes one message a tick.
    void hear() { wait(1); }
    bool isWaiting() const { return find<Loading>() != nullptr; }
};

}  // namespace support
