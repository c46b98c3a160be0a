/*
 * Times one peak-flow calculation on fixed text inputs.
 */
#include <benchmark/benchmark.h>

#include "hydrology/peak_flow.h"

static void BM_CalculatePeakFlow(benchmark::State& state) {
  for (auto _ : state) {
    auto r = waterway::CalculatePeakFlow("3", "100", "72", "6500", "4.4", std::nullopt);
    // Keeps the otherwise unused result from being optimised away.
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_CalculatePeakFlow);
