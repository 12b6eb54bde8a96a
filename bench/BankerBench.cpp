/// The fullest table, the ten-thousand-player room at its limit of chips, costs at most 2 ms a frame outside
/// GL.
#include "FrameCost.h"
#include "banker/BankerLayer.h"
#include "ui/Style.h"

namespace bench {
namespace {

using namespace cardhall;

constexpr int kFrames = 300;
constexpr int kRefreshes = 10, kUnitsPerRefresh = 500;

void fullestBankerTable(benchmark::State& state) {
    support::Stage stage;
    loadCommonSheets();
    Wanren::scene();
    stage.step();
    BankerLayer& layer = *BankerLayer::find(kWanrenGame);
    BankerRoomState& room = kWanrenGame.state();
    room.state = 1;
    for (auto& row : room.last_wins) row.fill(1);
    layer.handler_server_start_succ_bc();
    for (int refresh = 1; refresh <= kRefreshes; ++refresh) {
        room.totalDiff.fill(kUnitsPerRefresh);
        room.total_counts.fill(refresh * kUnitsPerRefresh);
        room.my_counts.fill(refresh);
        layer.handler_server_info_succ_uc(InfoFlag::Refresh);
    }
    stage.wait(4);  // the deal
    measureFrames(state, stage);
}

BENCHMARK(fullestBankerTable)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
