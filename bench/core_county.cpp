#include <benchmark/benchmark.h>

#include "hydrology/county_map.h"

namespace {

// One pointer move inside McLean, the largest county: the old mark filled
// back, McLean filled with the mark, up to 102 seed pixels read.
void BM_PointerMoveOverMcLean(benchmark::State& state) {
  waterway::CountyPicker picker(waterway::LoadHiddenMap());
  float x = 165, y = 155;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    auto view = waterway::picShown_MouseMove(picker, x, y, waterway::kMapWidth, waterway::kMapHeight);
    benchmark::DoNotOptimize(view);
  }
}
BENCHMARK(BM_PointerMoveOverMcLean);

// The floor of the move above: one orthogonal fill of McLean.
void BM_OneFillOfMcLean(benchmark::State& state) {
  waterway::Raster map = waterway::LoadHiddenMap();
  for (auto _ : state) {
    auto filled = map.FloodFill(165, 155, waterway::MarkColour, waterway::BorderColour);
    benchmark::DoNotOptimize(filled);
  }
}
BENCHMARK(BM_OneFillOfMcLean);

// What start-up pays to decode the two map pictures.
void BM_DecodeMaps(benchmark::State& state) {
  for (auto _ : state) {
    auto shown = waterway::LoadShownMap();
    auto hidden = waterway::LoadHiddenMap();
    benchmark::DoNotOptimize(shown);
    benchmark::DoNotOptimize(hidden);
  }
}
BENCHMARK(BM_DecodeMaps)->Unit(benchmark::kMillisecond);

// What the first paint of the map at 200 % pays, once: the 520 x 850 picture.
void BM_DecodeFineShownMap(benchmark::State& state) {
  for (auto _ : state) {
    auto fine = waterway::LoadFineShownMap();
    benchmark::DoNotOptimize(fine);
  }
}
BENCHMARK(BM_DecodeFineShownMap)->Unit(benchmark::kMillisecond);

}  // namespace
