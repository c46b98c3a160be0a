#include <benchmark/benchmark.h>

#include "channel/section_check.h"

// The check of a sized channel at the page defaults (8 ft/s, 3 %, class D) with
// t and d of the sizing; the argument is the peak flow in cfs. 112 cfs has a
// Manning velocity and a consistent section, 1 cfs neither.
static void BM_CheckParabolicSection(benchmark::State& state) {
  const float peakFlow = static_cast<float>(state.range(0));
  const auto channel = waterway::SizeParabolicChannel(peakFlow, 8, 1.0121877f);
  const waterway::SectionCheckInputs in = {peakFlow, 8, 0.03f, "D", channel->TopWidth,
                                           channel->CenterDepth, 1.0121877f};
  for (auto _ : state) {
    auto r = waterway::CheckParabolicSection(in);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_CheckParabolicSection)->Arg(112)->Arg(600)->Arg(1)->Unit(benchmark::kNanosecond);
