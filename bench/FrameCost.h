/// Measures a frame of whatever is on stage against the floor: a bare GL loop that draws the same quads.
#pragma once

#include <benchmark/benchmark.h>

#include "support/Stage.h"

namespace bench {

/// Runs the benchmark's loop, in which the engine and the floor take turns so that both meet the same load.
/// Reports the medians `frame_ms`, `floor_ms` and `outside_gl_ms`, the `ratio` of the first two, and the
/// `quads`, `batches` and texture `uploads` of a frame. The floor replays the first frame, without clips,
/// so the scene must keep the textures that it starts with.
void measureFrames(benchmark::State& state, support::Stage& stage);

}  // namespace bench
