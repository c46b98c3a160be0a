#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "hydrology/isohyets.h"

namespace {

// The floors below do the floating-point work of the kriging code in the same
// order on plain arrays, with nothing else: no pivot search, no accessors, no
// table. Their rate is what this machine gives that work; each reports its
// operations as items, so the kriging figures divide by them.

constexpr int kN = waterway::IsohyetCount, kM = waterway::KrigingOrder, kColumns = 2 * kM;

// The elimination's arithmetic: per column, the pivot row divided through,
// then every other row less its multiple of the pivot row, each product and
// difference rounded to float.
void BM_FloorOfTheInversion(benchmark::State& state) {
  static std::array<std::array<float, kColumns>, kM> a;
  for (auto _ : state) {
    for (int r = 0; r < kM; ++r)
      for (int c = 0; c < kColumns; ++c) a[r][c] = 1.0f + static_cast<float>((r * 7 + c * 3) % 11);
    for (int column = 0; column < kM; ++column) {
      const float t = a[column][column];
      for (int c = 0; c < kColumns; ++c) a[column][c] = a[column][c] / t;
      for (int r = 0; r < kM; ++r) {
        if (r == column) continue;
        const float f = a[r][column];
        for (int c = 0; c < kColumns; ++c) {
          const float product = f * a[column][c];
          a[r][c] = a[r][c] - product;
        }
      }
    }
    benchmark::DoNotOptimize(a);
  }
  state.SetItemsProcessed(state.iterations() * kM * (kColumns + (kM - 1) * kColumns * 2));
}
BENCHMARK(BM_FloorOfTheInversion);

// One estimate's arithmetic: 47 distances, then 47 weights of 48 terms each
// summed in order, then their sum times the rainfall.
void BM_FloorOfOneEstimate(benchmark::State& state) {
  static std::array<std::array<float, kM>, kN> w;
  static std::array<double, kN> x, y, rain;
  for (int i = 0; i < kN; ++i) {
    x[i] = 3 * i, y[i] = 9 * i % 425, rain[i] = 3.5 + 0.03 * i;
    for (int j = 0; j < kM; ++j) w[i][j] = 0.001f * static_cast<float>((i + j) % 13);
  }
  double px = 200, py = 182;
  for (auto _ : state) {
    benchmark::DoNotOptimize(px);
    std::array<double, kN> d;
    for (int j = 0; j < kN; ++j) {
      const double dx = px - x[j], dy = py - y[j];
      d[j] = std::sqrt(dx * dx + dy * dy);
    }
    double estimate = 0.0;
    for (int i = 0; i < kN; ++i) {
      double sum = 0.0;
      for (int j = 0; j < kN; ++j) sum = sum + static_cast<double>(w[i][j]) * d[j];
      sum = sum + static_cast<double>(w[i][kN]);
      estimate = estimate + sum * rain[i];
    }
    benchmark::DoNotOptimize(estimate);
  }
  state.SetItemsProcessed(state.iterations() * (kN * 5 + kN * (kN * 2 + 3)));
}
BENCHMARK(BM_FloorOfOneEstimate);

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
