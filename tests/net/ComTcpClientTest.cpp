/*
 * Runs the TCP client over real sockets against a local peer and checks its frames, its events and
 * the way connections end. A frame is a length of four bytes, lowest byte first, and then that
 * many bytes; JSON bodies are also scrambled with XOR. A test acts through the client, plays the
 * server through the PeerLine from open(), and takes events off the client's queue with next().
 * The client works in the background, so tests wait on its traffic counters before they rely on a
 * step being finished.
 */
#include "net/NetTest.h"

namespace cardhall {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using enum TcpResponse::Kind;

class ComTcpClientTest : public NetTest {
protected:
    // Waits until a response is queued and then takes it off, so repeated calls walk through the
    // events in order. The wait has to come first, because received() is empty while nothing is
    // queued.
    TcpResponse next() {
        awaitThat([&] { return client.traffic().responses > 0; });
        return *received(client);
    }

    // Connects, takes the connect event off the queue and accepts the peer's end. A test that goes
    // on from here sees only what happens later. Since the first event must be the connect, it
    // also proves that nothing from an earlier connection is left in the queue.
    PeerLine open() {
        client.set_host_port(TcpPeer::kHost, server.port());
        client.connect();
        EXPECT_EQ(next().kind, CONNECT_OK_RES);
        return server.accept();
    }

    // Compares for equality, so the caller must pass the exact total for the connection, length
    // bytes included.
    void awaitRead(std::uint64_t bytes) {
        awaitThat([&] { return client.traffic().bytesRead == bytes; });
    }

    // Waits until the client is idle before it looks; otherwise an event still on its way would be
    // missed.
    void expectNothingMore() {
        awaitThat([&] { return !client.traffic().busy; });
        EXPECT_FALSE(received(client));
    }

    TcpPeer server;
    ComTcpClient& client = connection(Connection::Table);
};

TEST_F(ComTcpClientTest, TheLoginFrameHasExactlyTheseBytes) {
    // The length 52, then these lines with every byte XORed with 0x5A.
    const std::string expected =
        "\x34\x00\x00\x00"
        "\x21\x50"                                                                  // {
        "\x7a\x7a\x7a\x78\x39\x37\x3e\x78\x7a\x60\x7a\x6b\x6a\x6a\x6b\x76\x50"      //    "cmd" : 1001,
        "\x7a\x7a\x7a\x78\x29\x31\x3f\x23\x78\x7a\x60\x7a\x78\x3b\x38\x78\x76\x50"  //    "skey" : "ab",
        "\x7a\x7a\x7a\x78\x2f\x33\x3e\x78\x7a\x60\x7a\x6d\x50"                      //    "uid" : 7
        "\x27\x50"s;                                                                // }
    model().skey = "ab";
    Json::Value observed;
    client.observeSent([&](JsonView message) { observed = message.value(); });

    PeerLine line = open();
    client.send(loginPacket());
    EXPECT_EQ(line.read(expected.size()), expected);
    EXPECT_EQ(next().kind, SEND_DATA_OK_RES);
    // The count includes the length field: 4 + 52 = 56 bytes.
    EXPECT_EQ(client.traffic().bytesWritten, expected.size());
    EXPECT_EQ(observed, json(R"({"cmd": 1001, "skey": "ab", "uid": 7})"));

    client.send(tableLoginPacket());
    EXPECT_EQ(line.readMessage()["vid"], 101);
}

TEST_F(ComTcpClientTest, APacketReadsItsOwnBodyBackAndRefusesOthers) {
    enum class Cmd { Chat = 1008 };
    JPacket received;
    // The body goes without its length field, since parse() takes only the scrambled text that a
    // received frame carries.
    ASSERT_EQ(received.parse(JPacket(Cmd::Chat).set("text", "你好").end(JPacket::kBodyOnly).tostring()), 0);
    EXPECT_EQ(commandOf<Cmd>(received.view()), Cmd::Chat);
    EXPECT_EQ(received["text"].asString(), "你好");
    // The check returns the command number when cmd is a number, and -2 below, where cmd is the
    // text "1".
    EXPECT_EQ(received.sefe_check(), 1008);

    EXPECT_EQ(JPacket().parse(""), -1);
    EXPECT_EQ(JPacket().parse("{\"cmd\": 1}"), -1) << "not scrambled";
    EXPECT_EQ(JPacket().set("cmd", "1").sefe_check(), -2);
}

// Pins down the text layout: keys sorted, three spaces for each level, a blank on both sides of
// the colon, and a line feed at the end. Arrays that hold non-empty objects or arrays are always
// broken into lines, while short ones of plain values stay on one.
TEST_F(ComTcpClientTest, NestedValuesHaveTheLayoutThatServersReadByteForByte) {
    // Strings of 19 and 20 letters fall on either side of the line limit. With quotes, two
    // separators and the brackets, three of them take 3 * 21 + 4 + 4 = 71 characters or 3 * 22 + 4
    // + 4 = 74.
    const std::string a20(20, 'a'), b20(20, 'b'), c20(20, 'c'), a19(19, 'a'), b19(19, 'b'), c19(19, 'c');
    const std::pair<std::string, std::string> cases[] = {
        {R"({"cmd": 1, "info": {"b": "x", "a": 1}})",
         "{\n   \"cmd\" : 1,\n   \"info\" : {\n      \"a\" : 1,\n      \"b\" : \"x\"\n   }\n}\n"},
        {R"({"cmd": 1004, "fuids": [3, 5]})", "{\n   \"cmd\" : 1004,\n   \"fuids\" : [ 3, 5 ]\n}\n"},
        {R"({"cmd": 1, "b": [], "a": {}})", "{\n   \"a\" : {},\n   \"b\" : [],\n   \"cmd\" : 1\n}\n"},
        {R"({"cmd": 1, "list": [{"id": 1}, {}]})",
         "{\n   \"cmd\" : 1,\n   \"list\" : [\n      {\n         \"id\" : 1\n      },\n      {}\n   ]\n}\n"},
        {R"({"cmd": 1, "m": [[1, 2], [3], []]})",
         "{\n   \"cmd\" : 1,\n   \"m\" : [\n      [ 1, 2 ],\n      [ 3 ],\n      []\n   ]\n}\n"},
        {R"({"a": {"b": {"c": [null, true, -2]}}, "cmd": 1})",
         "{\n   \"a\" : {\n      \"b\" : {\n         \"c\" : [ null, true, -2 ]\n      }\n   },\n   \"cmd\" "
         ": 1\n}\n"},
        // One line up to 73 characters, "[ " and " ]" included; from 74 one element on each line.
        {fmt::format(R"({{"s": ["{}", "{}", "{}"]}})", a19, b19, c19),
         fmt::format("{{\n   \"s\" : [ \"{}\", \"{}\", \"{}\" ]\n}}\n", a19, b19, c19)},
        {fmt::format(R"({{"s": ["{}", "{}", "{}"]}})", a20, b20, c20),
         fmt::format("{{\n   \"s\" : [\n      \"{}\",\n      \"{}\",\n      \"{}\"\n   ]\n}}\n", a20, b20,
                     c20)},
        {R"({"n": [0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})",
         "{\n   \"n\" : [\n" +
             [] {
                 std::string lines;
                 // On one line, 25 zeros would take 25 + 48 + 4 = 77 characters, so each gets its
                 // own; the last one has no comma.
                 for (int i = 0; i < 25; ++i) lines += i < 24 ? "      0,\n" : "      0\n";
                 return lines;
             }() +
             "   ]\n}\n"},
        {R"({"t": "牌\"\\/\n\t\u0001\u001f"})", "{\n   \"t\" : \"牌\\\"\\\\/\\n\\t\\u0001\\u001F\"\n}\n"},
        {"{}", "{}\n"},
    };
    for (const auto& [source, styled] : cases) {
        JPacket packet;
        packet.tojson() = json(source);
        std::string body = packet.end(JPacket::kBodyOnly).tostring();
        // XOR with the same byte twice gives back the original, so this turns the scrambled body
        // into readable text.
        xorfunc(body);
        EXPECT_EQ(body, styled) << source;
        EXPECT_EQ(parseJson(body), packet.tojson()) << source;
    }
}

TEST_F(ComTcpClientTest, FramesComeOutWholeHoweverTheyAreSplitAndJoined) {
    PeerLine line = open();
    // Two frames, 4 + 3 and 4 + 1 bytes, make 12 in all. Pieces of 1 byte split every field,
    // pieces of 5 cut across the frames, and a piece of 12 brings both at once. The NUL inside the
    // first body shows that the length alone ends a frame.
    const std::string stream = "\3\0\0\0a\0c\1\0\0\0d"s;
    std::uint64_t sent = 0;
    for (const std::size_t piece : {1, 3, 5, 12}) {
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            const std::string bytes = stream.substr(at, piece);
            line.write(bytes);
            // Each piece must be read before the next is written, or TCP could join them and the
            // split would not be tested.
            awaitRead(sent += bytes.size());
        }
        EXPECT_EQ(next().text, "a\0c"s) << piece;
        EXPECT_EQ(next().text, "d") << piece;
    }
    const std::string largest(65'536, 'x');
    // These length bytes stand for 65,536, the largest body accepted; one more is a failure in the
    // next test.
    line.write("\0\0\1\0"s + largest);
    EXPECT_EQ(next().text, largest);
    expectNothingMore();
}

TEST_F(ComTcpClientTest, EveryFailureOfTheStreamGivesOneDisconnectAfterTheGoodFrames) {
    const struct {
        const char* name;
        std::string bytes;
        // Says who ends the connection: with awaitClose the client has to hang up on a bad length,
        // with close or abort the peer does.
        void (PeerLine::*ending)();
    } cases[] = {
        {"length 0", "\0\0\0\0"s, &PeerLine::awaitClose},
        {"length 65,537", "\1\0\1\0"s, &PeerLine::awaitClose},
        {"negative length", "\xff\xff\xff\xff", &PeerLine::awaitClose},
        {"closed between frames", "", &PeerLine::close},
        {"closed inside a header", "\5\0"s, &PeerLine::close},
        {"reset inside a body", "\5\0\0\0ab"s, &PeerLine::abort},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        PeerLine line = open();
        // The good frame and the bad bytes go out in one write, so the client must deliver the
        // first before it reports the second.
        line.write("\2\0\0\0ok"s + each.bytes);
        EXPECT_EQ(next().text, "ok");
        (line.*each.ending)();
        EXPECT_EQ(next().kind, DISCONNECT_RES);
        EXPECT_EQ(client.traffic().localPort, 0);
        expectNothingMore();
    }
}

TEST_F(ComTcpClientTest, SendingWithoutAPeerIsADisconnect) {
    client.send(loginPacket());
    EXPECT_EQ(next().kind, DISCONNECT_RES);

    PeerLine line = open();
    // 32 << 20 is 33,554,432 bytes, meant to be far more than the sockets buffer. Reading one byte
    // shows that sending has begun, and the abort then breaks it off: one disconnect and no event
    // for a finished send.
    client.send_data(std::string(32 << 20, 'x'));
    line.read(1);
    line.abort();
    EXPECT_EQ(next().kind, DISCONNECT_RES);
    expectNothingMore();
}

TEST_F(ComTcpClientTest, AWriteToAClosedSocketDoesNotEndTheProcess) {
    const auto socket = Network::tcp_connect(TcpPeer::kHost, server.port(), {});
    // On POSIX systems a write after this can raise SIGPIPE, which ends the process by default.
    // sendSome() has to report the failure as a result instead.
    socket->shutDown();
    EXPECT_FALSE(socket->sendSome("x"));
}

TEST_F(ComTcpClientTest, ANewConnectLeavesAStalledConnectionBehind) {
    PeerLine old = open();
    old.write("\3\0\0\0old\x09\0\0\0half"s);
    // 7 bytes of the complete frame, 4 of the next length and 4 of its 9 body bytes make 15. By
    // now "old" has been received but not taken, and the new connect must discard it together with
    // the unfinished frame.
    awaitRead(15);
    client.send_data(std::string(32 << 20, 'x'));
    old.read(1);

    PeerLine fresh = open();
    old.awaitClose();
    fresh.write("\3\0\0\0new"s);
    EXPECT_EQ(next().text, "new");
    expectNothingMore();
}

TEST_F(ComTcpClientTest, DisconnectingIsSilentAndMayWaitForTheQueue) {
    PeerLine line = open();
    client.send(JPacket(1002));
    // With false the queued packet is still sent before the line closes; with true below, the line
    // closes at once. Neither adds a disconnect event, because the caller asked for the end.
    client.disconnect(false);
    EXPECT_EQ(line.readMessage()["cmd"], 1002);
    line.awaitClose();
    EXPECT_EQ(next().kind, SEND_DATA_OK_RES);
    expectNothingMore();

    line = open();
    client.disconnect(true);
    line.awaitClose();
    expectNothingMore();
}

TEST_F(ComTcpClientTest, ADriversResetKeepsTheConnectionEventsAndHandsOverTheMessages) {
    client.set_host_port(TcpPeer::kHost, server.port());
    client.connect();
    client.send(JPacket(1003));
    PeerLine line = server.accept();
    line.readMessage();
    line.writeMessage(R"({"cmd": 1})");
    line.writeMessage(R"({"cmd": 2})");
    line.close();
    // The five are the connect, the finished send, the two messages and the disconnect.
    awaitThat([&] { return client.traffic().responses == 5; });

    // Takes the messages out and leaves the connect and disconnect events in the queue; the event
    // for the finished send is dropped.
    std::vector<TcpResponse> messages = client.reset_response_queue();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(unscrambled(messages[0].text).value()["cmd"], 1);
    EXPECT_EQ(messages[1].kind, RECV_DATA_RES);
    // The messages go back in front of the events that stayed, in their old order.
    client.unget(std::move(messages));
    EXPECT_EQ(unscrambled(next().text).value()["cmd"], 1);
    EXPECT_EQ(unscrambled(next().text).value()["cmd"], 2);
    EXPECT_EQ(next().kind, CONNECT_OK_RES);
    EXPECT_EQ(next().kind, DISCONNECT_RES);
}

TEST_F(ComTcpClientTest, AConnectThatCannotSucceedGivesOneError) {
    const TcpPeer refusing(TcpPeer::Manner::Refusing), deaf(TcpPeer::Manner::Deaf);
    client.setConnectPolicy({.timeout = 1ms, .pause = 0ms});
    // The third port is the server's own plus 65,536. Cut to 16 bits it would reach the listening
    // server, so the client must check the range and not let the number wrap.
    const std::pair<const char*, int> addresses[] = {{TcpPeer::kHost, refusing.port()},
                                                     {TcpPeer::kHost, deaf.port()},
                                                     {TcpPeer::kHost, server.port() + 65'536},
                                                     {"", server.port()}};
    for (const auto& [name, port] : addresses) {
        client.set_host_port(name, port);
        client.connect();
        EXPECT_EQ(next().kind, CONNECT_ERROR_RES) << name << ":" << port;
        expectNothingMore();
    }
}

TEST_F(ComTcpClientTest, AllConnectionsLookUpANameAtOnce) {
    // All connects are started before any is waited for, so the lookups of the name overlap.
    for (const Connection id : kConnections) {
        connection(id).set_host_port("localhost", server.port());
        connection(id).connect();
    }
    for (const Connection id : kConnections) {
        awaitThat([&] { return !connection(id).traffic().busy; });
        EXPECT_EQ(received(connection(id)).value().kind, CONNECT_OK_RES);
    }
}

// Left alone, these connects would outlast the test's time limit.
TEST_F(ComTcpClientTest, AnEndlessConnectHoldsUpNeitherTheNextOneNorTheExit) {
    const TcpPeer refusing(TcpPeer::Manner::Refusing), deaf(TcpPeer::Manner::Deaf);
    // With these settings a refused connect sits in its pause of an hour, while one to the deaf
    // peer stays in its first attempt. The two kinds of waiting must both be open to interruption.
    const auto getStuck = [&](ComTcpClient& stuck, const TcpPeer& peer) {
        stuck.setConnectPolicy({.timeout = 0ms, .pause = 1h});
        stuck.set_host_port(TcpPeer::kHost, peer.port());
        stuck.connect();
    };
    getStuck(connection(Connection::Wanren), refusing);
    getStuck(connection(Connection::Longhu), deaf);
    getStuck(client, deaf);
    // An HTTP request gets through while three connects are stuck.
    api().doRankList();
    http.next().answerGzipped("{}");

    // The table client is itself stuck, and a new connect has to replace that attempt at once. The
    // other two stay busy and must not delay the reset of the engine.
    open();
    EXPECT_TRUE(connection(Connection::Wanren).traffic().busy);
    EXPECT_TRUE(connection(Connection::Longhu).traffic().busy);
    resetEngine();
}

}  // namespace
}  // namespace cardhall
