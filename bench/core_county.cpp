#include <benchmark/benchmark.h>

#include <algorithm>
#include <utility>
#include <vector>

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

// A plain scanline fill written apart from the project's, on a copy of the
// map's pixels: open is neither the border nor the fill colour (which holds
// for McLean, whose pixels have another colour), spans filled as found.
std::size_t PlainFill(std::vector<waterway::Colour>& pixels, int width, int height, int x, int y,
                      waterway::Colour fill, waterway::Colour border) {
  static std::vector<std::pair<int, int>> stack;
  const auto open = [&](int px, int py) {
    const waterway::Colour c = pixels[static_cast<std::size_t>(py) * width + px];
    return c != border && c != fill;
  };
  std::size_t filled = 0;
  stack.assign(1, {x, y});
  while (!stack.empty()) {
    auto [sx, sy] = stack.back();
    stack.pop_back();
    if (!open(sx, sy)) continue;
    int left = sx, right = sx;
    while (left > 0 && open(left - 1, sy)) --left;
    while (right + 1 < width && open(right + 1, sy)) ++right;
    waterway::Colour* row = &pixels[static_cast<std::size_t>(sy) * width];
    std::fill(row + left, row + right + 1, fill);
    filled += static_cast<std::size_t>(right - left + 1);
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= height) continue;
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool o = open(px, ny);
        if (o && !inRun) stack.emplace_back(px, ny);
        inRun = o;
      }
    }
  }
  return filled;
}

// The floor of a fill: McLean filled with the mark by the plain fill, then
// back (two fills an iteration, timed as one each).
void BM_PlainFillOfMcLean(benchmark::State& state) {
  const waterway::Raster map = waterway::LoadHiddenMap();
  std::vector<waterway::Colour> pixels = map.Pixels();
  waterway::Raster check = map;
  const std::size_t expected = check.FloodFill(165, 155, waterway::MarkColour, waterway::BorderColour);
  if (PlainFill(pixels, map.Width(), map.Height(), 165, 155, waterway::MarkColour, waterway::BorderColour) !=
          expected ||
      pixels != check.Pixels()) {
    state.SkipWithError("the plain fill differs from the project's");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(PlainFill(pixels, map.Width(), map.Height(), 165, 155, waterway::CountyColour,
                                       waterway::BorderColour));
    benchmark::DoNotOptimize(PlainFill(pixels, map.Width(), map.Height(), 165, 155, waterway::MarkColour,
                                       waterway::BorderColour));
  }
  state.SetItemsProcessed(state.iterations() * 2);  // fills
}
BENCHMARK(BM_PlainFillOfMcLean);

// The project's fill of McLean alone.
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
