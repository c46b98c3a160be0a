#include <benchmark/benchmark.h>

#include "hydrology/tr55.h"

// TR-55 Example 4-1 (250 ac, CN 75, Tc 1.53 h, P 6 in) and a watershed with
// every value held to a limit (all five notes written).
static void BM_CalculateTr55Peak(benchmark::State& state) {
  const waterway::Tr55Inputs in = state.range(0) == 0
                                      ? waterway::Tr55Inputs{250, 75, 6.0, 1.53, 0}
                                      : waterway::Tr55Inputs{250, 30, 3.0, 20, 10};
  for (auto _ : state) {
    auto r = waterway::CalculateTr55Peak(in);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_CalculateTr55Peak)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);
