#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#include <emmintrin.h>

#include "hydrology/isohyets.h"

namespace {

// The floors below are written apart from the kriging code, with SSE2 and
// loops in the order the hardware likes, on plain arrays, and give the same
// bits as the kriging code (each checks that before it is timed): the same
// roundings of the same operands, each sum in the same order.

constexpr int kN = waterway::IsohyetCount, kM = waterway::KrigingOrder, kColumns = 2 * kM;

struct alignas(16) FloorMatrix {
  float a[kM][kColumns];
};

// The system: distances rounded to float, each pair's computed once (the
// squares of dx and -dx are the same), bordered by ones, beside the identity.
void FloorBuild(const waterway::IsohyetTable& table, FloorMatrix& m) {
  for (int i = 0; i < kN; ++i) {
    m.a[i][i] = 0.0f;
    for (int j = 0; j < i; ++j) {
      const double dx = table[j].x - table[i].x, dy = table[j].y - table[i].y;
      m.a[i][j] = m.a[j][i] = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    }
    m.a[i][kN] = m.a[kN][i] = 1.0f;
  }
  m.a[kN][kN] = 0.0f;
  for (int r = 0; r < kM; ++r)
    for (int c = kM; c < kColumns; ++c) m.a[r][c] = c - kM == r ? 1.0f : 0.0f;
}

// Gauss-Jordan with the first nonzero pivot, four floats at a time.
bool FloorInvert(FloorMatrix& m) {
  alignas(16) float pivot[kColumns];
  for (int k = 0; k < kM; ++k) {
    int p = k;
    while (p < kM && m.a[p][k] == 0.0f) ++p;
    if (p == kM) return false;
    if (p != k)
      for (int c = 0; c < kColumns; ++c) std::swap(m.a[p][c], m.a[k][c]);
    const float t = m.a[k][k];
    if (t != 1.0f) {
      const __m128 vt = _mm_set1_ps(t);
      for (int c = 0; c < kColumns; c += 4) _mm_store_ps(&m.a[k][c], _mm_div_ps(_mm_load_ps(&m.a[k][c]), vt));
    }
    for (int c = 0; c < kColumns; c += 4) _mm_store_ps(&pivot[c], _mm_load_ps(&m.a[k][c]));
    for (int r = 0; r < kM; ++r) {
      const float f = m.a[r][k];
      if (r == k || f == 0.0f) continue;
      const __m128 vf = _mm_set1_ps(f);
      for (int c = 0; c < kColumns; c += 4)
        _mm_store_ps(&m.a[r][c], _mm_sub_ps(_mm_load_ps(&m.a[r][c]), _mm_mul_ps(vf, _mm_load_ps(&pivot[c]))));
    }
  }
  return true;
}

void BM_FloorBuildAndInvert(benchmark::State& state) {
  const waterway::IsohyetTable table = waterway::LoadData();
  static FloorMatrix m;
  FloorBuild(table, m);
  FloorInvert(m);
  waterway::RainfallModel model = waterway::MakeRainfallModel();
  for (int r = 1; r <= kM; ++r)
    if (std::memcmp(m.a[r - 1], model.Matrix.Row(r), sizeof m.a[0]) != 0) {
      state.SkipWithError("the floor's inverse differs from the kriging code's");
      return;
    }
  for (auto _ : state) {
    FloorBuild(table, m);
    bool inverted = FloorInvert(m);
    benchmark::DoNotOptimize(inverted);
    benchmark::DoNotOptimize(m);
  }
}
BENCHMARK(BM_FloorBuildAndInvert);

// One estimate: the 47 distances two at a time, the 47 weights four at a time
// (each summed in its own order: W[i][1] d_1 first, W[i][48] last), then their
// products with the rainfall summed in order. The weights are read from a
// transposed double copy of the inverse, made once.
struct FloorModel {
  alignas(16) double x[kN + 1], y[kN + 1], rain[kN];
  alignas(16) double wt[kM][kN + 1];  // wt[j][i] = W[i][j], i padded to 48
};

FloorModel MakeFloorModel(const waterway::RainfallModel& model) {
  FloorModel f{};
  for (int j = 0; j < kN; ++j) f.x[j] = model.Table[j].x, f.y[j] = model.Table[j].y, f.rain[j] = model.Table[j].rain;
  for (int i = 0; i < kN; ++i)
    for (int j = 0; j < kM; ++j) f.wt[j][i] = static_cast<double>(model.Matrix(i + 1, kM + j + 1));
  return f;
}

double FloorEstimate(const FloorModel& f, double px, double py) {
  alignas(16) double d[kN + 1];
  const __m128d vx = _mm_set1_pd(px), vy = _mm_set1_pd(py);
  for (int j = 0; j < kN + 1; j += 2) {
    const __m128d dx = _mm_sub_pd(vx, _mm_load_pd(&f.x[j])), dy = _mm_sub_pd(vy, _mm_load_pd(&f.y[j]));
    _mm_store_pd(&d[j], _mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(dx, dx), _mm_mul_pd(dy, dy))));
  }
  alignas(16) double w[kN + 1];
  for (int i = 0; i < kN + 1; i += 2) {
    __m128d sum = _mm_setzero_pd();
    for (int j = 0; j < kN; ++j) sum = _mm_add_pd(sum, _mm_mul_pd(_mm_load_pd(&f.wt[j][i]), _mm_set1_pd(d[j])));
    _mm_store_pd(&w[i], _mm_add_pd(sum, _mm_load_pd(&f.wt[kN][i])));
  }
  double estimate = 0.0;
  for (int i = 0; i < kN; ++i) estimate = estimate + w[i] * f.rain[i];
  return estimate;
}

bool FloorMatchesOnTheMap(const FloorModel& f, const waterway::RainfallModel& model) {
  for (std::int16_t y = 0; y < 425; y += 7)
    for (std::int16_t x = 0; x < 260; x += 3) {
      const double a = FloorEstimate(f, x, y), b = waterway::EstimateRainfall(model.Table, model.Matrix, x, y);
      if (std::memcmp(&a, &b, sizeof a) != 0) return false;
    }
  return true;
}

void BM_FloorOfOneEstimate(benchmark::State& state) {
  const waterway::RainfallModel model = waterway::MakeRainfallModel();
  const FloorModel f = MakeFloorModel(model);
  if (!FloorMatchesOnTheMap(f, model)) {
    state.SkipWithError("the floor's estimates differ from the kriging code's");
    return;
  }
  double px = 200, py = 182;
  for (auto _ : state) {
    benchmark::DoNotOptimize(px);
    benchmark::DoNotOptimize(py);
    double e = FloorEstimate(f, px, py);
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_FloorOfOneEstimate);

void BM_FloorOfTheWholeMap(benchmark::State& state) {
  const waterway::RainfallModel model = waterway::MakeRainfallModel();
  const FloorModel f = MakeFloorModel(model);
  if (!FloorMatchesOnTheMap(f, model)) {
    state.SkipWithError("the floor's estimates differ from the kriging code's");
    return;
  }
  for (auto _ : state) {
    double high = 0;
    for (int y = 0; y < 425; ++y)
      for (int x = 0; x < 260; ++x) {
        const double e = FloorEstimate(f, x, y);
        if (e > high) high = e;
      }
    benchmark::DoNotOptimize(high);
  }
  state.SetItemsProcessed(state.iterations() * 260 * 425);
}
BENCHMARK(BM_FloorOfTheWholeMap)->Unit(benchmark::kMillisecond);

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
    double e = model.Estimate(px, py);
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_EstimateRainfall);

// The same through the plain function, which reads the float inverse as it is.
void BM_EstimateRainfallFromTheMatrix(benchmark::State& state) {
  const waterway::RainfallModel model = waterway::MakeRainfallModel();
  std::int16_t px = 200, py = 182;
  for (auto _ : state) {
    benchmark::DoNotOptimize(px);
    benchmark::DoNotOptimize(py);
    double e = waterway::EstimateRainfall(model.Table, model.Matrix, px, py);
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_EstimateRainfallFromTheMatrix);

// Every pixel of the 260 x 425 map, as the headless tool's grid does.
void BM_EstimateWholeMap(benchmark::State& state) {
  const waterway::RainfallModel model = waterway::MakeRainfallModel();
  for (auto _ : state) {
    const waterway::RainfallEstimator& estimate = model.Estimate;
    double high = 0;
    for (std::int16_t y = 0; y < 425; ++y)
      for (std::int16_t x = 0; x < 260; ++x) {
        double e = estimate(x, y);
        if (e > high) high = e;
      }
    benchmark::DoNotOptimize(high);
  }
  state.SetItemsProcessed(state.iterations() * 260 * 425);
}
BENCHMARK(BM_EstimateWholeMap)->Unit(benchmark::kMillisecond);

}  // namespace
