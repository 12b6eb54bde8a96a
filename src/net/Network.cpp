/*
 * Readies the game connections, then points the HTTP agent at the test or the regular servers, as
 * the host chooses.
 */
#include "net/Network.h"

#include "core/Config.h"
#include "core/GameModel.h"
#include "core/Host.h"
#include "net/ComTcpClient.h"
#include "net/HttpAgent.h"

namespace cardhall {

void startNetwork() {
    constexpr int kTestServers = 1;

    for (const Connection id : kConnections) connection(id);

    model().gameServer = host().getGameServer();
    // Any number but 1 selects the regular pair.
    const bool test = model().gameServer == kTestServers;
    api().setUrl(test ? config().test_api_url : config().api_url);
    api().setImageUrl(test ? config().test_image_url : config().image_url);
}

}  // namespace cardhall
