/// Receiving and parsing frames on loopback, against a bare loop of read and parse over the same messages.
#include <benchmark/benchmark.h>
#include <json/reader.h>

#include <cstring>
#include <thread>

#include "core/Config.h"
#include "net/ComTcpClient.h"
#include "net/Framing.h"
#include "support/Peers.h"

namespace cardhall {
namespace {

using support::TcpPeer;

constexpr int kFrames = 1000;

/// A burst of messages like the start of a hand at a full table.
std::string burst(int scrambleByte) {
    // The setting is shared and outlives this call. framesBare() passes 0 and gives the bodies to
    // the JSON reader as they are; framesThroughTheClient() receives with the same byte that its
    // packets were built with.
    config().scramble_byte = scrambleByte;
    JPacket packet(4010);
    for (int seat = 0; seat < 5; ++seat) {
        JPacket player;
        player.set("seatid", seat)
            .set("uid", 100'000 + seat)
            .set("name", "牌桌上的玩家")
            .set("money", 1'234'567);
        packet.tojson()["players"].append(player.tojson());
    }
    std::string bytes;
    for (int i = 0; i < kFrames; ++i) bytes += packet.end().tostring();
    return bytes;
}

template <class Receive>
void measure(benchmark::State& state, support::PeerLine line, const std::string& bytes, Receive receiveAll) {
    for ([[maybe_unused]] auto iteration : state) {
        // Writes while receiveAll() reads, since a burst larger than the socket's buffers would
        // block a writer that nobody reads from. The thread is joined at the end of each
        // iteration, so two bursts never mix.
        const std::jthread server([&] { line.write(bytes); });
        receiveAll();
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}

void framesBare(benchmark::State& state) {
    TcpPeer server;
    const auto socket = Network::tcp_connect(TcpPeer::kHost, server.port(), {});
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    const std::string bytes = burst(0);
    std::string buffer(bytes.size(), '\0');

    measure(state, server.accept(), bytes, [&] {
        // One receive may bring only a part of the burst, so `rest` shrinks by what came until the
        // buffer is full. The buffer holds exactly one burst and so ends on a whole frame.
        for (std::span<char> rest(buffer); !rest.empty();) rest = rest.subspan(socket->receive(rest).size());
        for (const char* at = buffer.data(); at < buffer.data() + buffer.size();) {
            std::uint32_t length = 0;
            // Copied out because `at` need not be aligned for an integer. The length leaves out
            // the header: for a body of 10 bytes, `at` moves past the header and those 10, and the
            // body is `at - 10` to `at`.
            std::memcpy(&length, at, kFrameHeaderSize);
            at += kFrameHeaderSize + length;
            Json::Value message;
            benchmark::DoNotOptimize(reader->parse(at - length, at, &message, nullptr));
        }
    });
}

void framesThroughTheClient(benchmark::State& state) {
    TcpPeer server;
    ComTcpClient client(0);
    client.set_host_port(TcpPeer::kHost, server.port());
    client.connect();

    measure(state, server.accept(), burst(0x5A), [&] {
        // Counts data messages and not calls, since a call may bring none and other kinds of
        // response do not count.
        for (int received = 0; received < kFrames;) {
            const bool any = client.receive([&](TcpResponse& response) {
                if (response.kind != TcpResponse::RECV_DATA_RES) return;
                benchmark::DoNotOptimize(JPacket().parse(std::move(response.text)));
                ++received;
            });
            if (!any) std::this_thread::yield();
        }
    });
}

// Process CPU time includes the thread that writes the burst, in both benchmarks alike.
BENCHMARK(framesBare)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(framesThroughTheClient)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cardhall
