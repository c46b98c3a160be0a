#include <benchmark/benchmark.h>

#include <string_view>

#include "channel/standard_parabola.h"

// 8 ft/s on 3 %, stability class D; the argument picks the case: 0 capacity
// class B at 112 cfs (the deepening), 1 class D (the stable section carries it
// at once), 2 class B at 63 cfs (the typical run), 3 at 1 cfs (no parabola).
static void BM_DesignStandardParabola(benchmark::State& state) {
  struct Case {
    double peakFlow;
    std::string_view capacity;
  };
  constexpr Case kCases[] = {{112, "B"}, {112, "D"}, {63.1956, "B"}, {1, "B"}};
  const Case& c = kCases[state.range(0)];
  const waterway::StandardParabolaInputs in{c.peakFlow, 8, 0.03, "D", c.capacity};
  for (auto _ : state) {
    auto r = waterway::DesignStandardParabola(in);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_DesignStandardParabola)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
