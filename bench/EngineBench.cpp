/// The engine's budget: a busy frame costs at most 1.25 times the floor, and at most 1 ms outside GL.
#include "FrameCost.h"
#include "engine/base/Random.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kBackdrops = 2;
constexpr int kSprites = 600;
constexpr int kLabels = 60;
constexpr int kFrames = 300;

// A random point at least 50 units in from every edge of the window.
Point anywhere() {
    return {randomFloat(50, windowSize().width - 50), randomFloat(50, windowSize().height - 50)};
}

void busyFrame(benchmark::State& state) {
    support::Stage stage;
    Scene& scene = director().scene();
    for (int index = 0; index < kBackdrops; ++index) {
        scene.add<Sprite>({.at = windowCenter()}, "MyRes/Common/Common/bg3.png").scaleToFill(windowSize());
    }
    for (int index = 0; index < kSprites; ++index) {
        // Each sprite goes out by (20, 10) in one second and back in the next, so the scene keeps
        // moving for the whole run while no sprite drifts away from its start.
        scene.add<Sprite>({.at = anywhere()}, "MyRes/Common/Setting/progress-thumb.png")
            .run(act::forever(act::sequence(act::moveBy(1, {20, 10}), act::moveBy(1, {-20, -10}))));
    }
    for (int index = 0; index < kLabels; ++index) {
        // The index gives each label a text of its own, so no two labels show the same string.
        scene.add<Label>({.at = anywhere()}, fmt::format("金币 {}", index), 24);
    }
    measureFrames(state, stage);
}

BENCHMARK(busyFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
