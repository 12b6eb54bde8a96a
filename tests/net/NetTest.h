/// The fixture of the network's tests: a fresh game with a session, a host, and a scripted API server.
#pragma once

#include "core/GameModel.h"
#include "engine/http/HttpClient.h"
#include "net/ComTcpClient.h"
#include "net/HttpAgent.h"
#include "support/FakeHost.h"
#include "support/Peers.h"
#include "support/StageTest.h"
#include "support/TempDir.h"

namespace cardhall {

using namespace support;

class NetTest : public StageTest {
protected:
    NetTest() {
        config().scramble_byte = 0x5A;
        config().signing_key = "k3y";
        model().verName = "1.2";
        model().uid = 7;
        model().skey = "abc";
        api().setUidAndSkey(7, "abc");
        http.serveTheGame();
    }

    TempDir folder;
    FakeHost& fakeHost = installHost<FakeHost>(folder.path());
    HttpPeer http;
};

/// The oldest response of the connection, if there is one.
inline std::optional<TcpResponse> received(ComTcpClient& client) {
    std::optional<TcpResponse> oldest;
    client.receive([&](TcpResponse& response) { oldest = std::move(response); });
    return oldest;
}

inline Json::Value json(std::string_view text) {
    return parseJson(text).value();
}

}  // namespace cardhall
