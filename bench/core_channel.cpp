#include <benchmark/benchmark.h>

#include <string>

#include "channel/channel_design.h"

// One press of OK on the channel page at the page defaults (8 ft/s, 3 %,
// class D); the argument is the peak flow in cfs. 112 cfs tries 43 ratios,
// 1 cfs 11193.
static void BM_DesignChannel(benchmark::State& state) {
  const std::string peakFlow = std::to_string(state.range(0));
  for (auto _ : state) {
    auto r = waterway::DesignChannel({peakFlow, "8", "3", "D"}, {});
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_DesignChannel)->Arg(112)->Arg(1)->Unit(benchmark::kMicrosecond);
