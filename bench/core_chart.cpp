#include <benchmark/benchmark.h>

#include "base/recording_canvas.h"
#include "charts/vr_chart.h"

// The whole VR chart as drawn at start-up, on the 400 x 210 picture: the grid,
// 13 axis numbers, the frame and the 972 curve samples.
static void BM_DrawGridLines(benchmark::State& state) {
  for (auto _ : state) {
    waterway::RecordingCanvas picVR(400, 210);
    waterway::clsDrawGrid{}.DrawGridLines(picVR);
    benchmark::DoNotOptimize(picVR.Ops.data());
  }
}
BENCHMARK(BM_DrawGridLines)->Unit(benchmark::kMicrosecond);
