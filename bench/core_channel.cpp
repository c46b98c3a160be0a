#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "channel/channel_design.h"

namespace {

// One press of OK on the channel page at the page defaults (8 ft/s, 3 %,
// class D) for a peak flow in cfs.
waterway::ChannelDesign PressOk(long peakFlow) {
  return waterway::DesignChannel({std::to_string(peakFlow), "8", "3", "D"}, {});
}

}  // namespace

// The argument is the peak flow in cfs. 112 cfs tries 43 ratios, 1 cfs 11193.
static void BM_DesignChannel(benchmark::State& state) {
  const std::string peakFlow = std::to_string(state.range(0));
  for (auto _ : state) {
    auto r = waterway::DesignChannel({peakFlow, "8", "3", "D"}, {});
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_DesignChannel)->Arg(112)->Arg(1)->Unit(benchmark::kMicrosecond);

// The sizing alone, at the hydraulic radius the page defaults solve to.
static void BM_SizeParabolicChannel(benchmark::State& state) {
  const float peakFlow = static_cast<float>(state.range(0));
  const float radius = *PressOk(state.range(0)).HydraulicRadius;
  for (auto _ : state) {
    auto r = waterway::SizeParabolicChannel(peakFlow, 8, radius);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_SizeParabolicChannel)->Arg(112)->Arg(1)->Unit(benchmark::kMicrosecond);

// The floor under the sizing: as many ratios as it tries, each with only the
// depth, the top width, the two roundings and the ratio test. Neither flow
// meets the depth limit, so every ratio is rounded.
// The sizing's ratios from 21 upward in steps of 0.1, each giving D and T to
// `f` (return false to stop), with the sizing's arithmetic and nothing else.
template <class F>
bool ForEachRatio(double A, double R, long ratios, F f) {
  float k = 21;
  for (long i = 0; i < ratios; ++i) {
    const float d = static_cast<float>(A / ((k + 0.67 / k) * R));
    const float D = static_cast<float>(d + 0.3);
    const float t = static_cast<float>(static_cast<double>(k) * d);
    const float T = static_cast<float>(t * std::sqrt(static_cast<double>(D) / d));
    if (!f(D, T)) return false;
    k = static_cast<float>(static_cast<double>(k) + 0.1);
  }
  return true;
}

static void BM_ChannelSizingFloor(benchmark::State& state) {
  const auto design = PressOk(state.range(0));
  const long ratios = design.Channel->RatiosTried;
  const double A = static_cast<float>(static_cast<double>(state.range(0)) / 8);
  const double R = *design.HydraulicRadius;
  for (auto _ : state)
    ForEachRatio(A, R, ratios, [](float D, float T) {
      bool passes = static_cast<float>(20.0 * waterway::RoundFixedSingle(D, 1)) < waterway::RoundFixedSingle(T, 0);
      benchmark::DoNotOptimize(passes);
      return true;
    });
}
BENCHMARK(BM_ChannelSizingFloor)->Arg(112)->Arg(1)->Unit(benchmark::kMicrosecond);

// A floor that owes nothing to the project's rounding: the same ratios, each
// rounded with the C library's round-half-away-from-zero, which gives the same
// figures for these positive values (checked over every ratio before timing).
static float PlainRound(float value, double scale) {
  return static_cast<float>(std::round(static_cast<double>(value) * scale) / scale);
}
static void BM_ChannelSizingPlainFloor(benchmark::State& state) {
  const auto design = PressOk(state.range(0));
  const long ratios = design.Channel->RatiosTried;
  const double A = static_cast<float>(static_cast<double>(state.range(0)) / 8);
  const double R = *design.HydraulicRadius;
  if (!ForEachRatio(A, R, ratios, [](float D, float T) {
        return PlainRound(D, 10) == waterway::RoundFixedSingle(D, 1) && PlainRound(T, 1) == waterway::RoundFixedSingle(T, 0);
      })) {
    state.SkipWithError("the plain rounding differs from the project's");
    return;
  }
  for (auto _ : state)
    ForEachRatio(A, R, ratios, [](float D, float T) {
      bool passes = static_cast<float>(20.0 * PlainRound(D, 10)) < PlainRound(T, 1);
      benchmark::DoNotOptimize(passes);
      return true;
    });
}
BENCHMARK(BM_ChannelSizingPlainFloor)->Arg(112)->Arg(1)->Unit(benchmark::kMicrosecond);

namespace {

// Values as the sizing rounds them: depths with freeboard (0.3 to 2.5 ft) to
// tenths, top widths (1 to 200 ft) to whole feet.
std::vector<float> SizingValues(int decimals) {
  const double low = decimals == 1 ? 0.3 : 1, high = decimals == 1 ? 2.5 : 200;
  std::vector<float> values;
  for (int i = 0; i < 256; ++i)
    values.push_back(static_cast<float>(low + (high - low) * (i + 0.37) / 256));
  return values;
}

}  // namespace

// One rounding through the text (written, then read back); the argument is
// the number of decimals.
static void BM_RoundFixedText(benchmark::State& state) {
  const int decimals = static_cast<int>(state.range(0));
  const std::vector<float> values = SizingValues(decimals);
  std::size_t i = 0;
  for (auto _ : state) {
    float r = static_cast<float>(waterway::RoundFixed(values[i++ & 255], decimals));
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_RoundFixedText)->Arg(0)->Arg(1);

// The same rounding in arithmetic.
static void BM_RoundFixedSingle(benchmark::State& state) {
  const int decimals = static_cast<int>(state.range(0));
  const std::vector<float> values = SizingValues(decimals);
  std::size_t i = 0;
  for (auto _ : state) {
    float r = waterway::RoundFixedSingle(values[i++ & 255], decimals);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_RoundFixedSingle)->Arg(0)->Arg(1);
