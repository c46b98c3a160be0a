#include <benchmark/benchmark.h>

#include "hydrology/isohyets.h"

namespace {

// What start-up pays once: the table, the system and its single-precision inversion.
void BM_BuildAndInvertKrigingSystem(benchmark::State& state) {
  const waterway::IsohyetTable table = waterway::LoadData();
  for (auto _ : state) {
    waterway::KrigingMatrix matrix = waterway::BuildKrigingSystem(table);
    bool inverted = waterway::InvertKrigingMatrix(matrix);
    benchmark::DoNotOptimize(inverted);
    benchmark::DoNotOptimize(matrix);
  }
}
BENCHMARK(BM_BuildAndInvertKrigingSystem);

// What a click on the map pays.
void BM_EstimateRainfall(benchmark::State& state) {
  const waterway::RainfallModel model = waterway::MakeRainfallModel();
  std::int16_t px = 200, py = 182;
  for (auto _ : state) {
    benchmark::DoNotOptimize(px);
    benchmark::DoNotOptimize(py);
    double e = waterway::EstimateRainfall(model.Table, model.Matrix, px, py);
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_EstimateRainfall);

// Every pixel of the 260 x 425 map, as the headless tool's grid does.
void BM_EstimateWholeMap(benchmark::State& state) {
  const waterway::RainfallModel model = waterway::MakeRainfallModel();
  for (auto _ : state) {
    double high = 0;
    for (std::int16_t y = 0; y < 425; ++y)
      for (std::int16_t x = 0; x < 260; ++x) {
        double e = waterway::EstimateRainfall(model.Table, model.Matrix, x, y);
        if (e > high) high = e;
      }
    benchmark::DoNotOptimize(high);
  }
  state.SetItemsProcessed(state.iterations() * 260 * 425);
}
BENCHMARK(BM_EstimateWholeMap)->Unit(benchmark::kMillisecond);

}  // namespace
