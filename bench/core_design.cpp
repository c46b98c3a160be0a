#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "design/design_run.h"

namespace {

// 10,000 designs with varied watersheds, slopes and velocities, as a batch
// file would hold them; with `clicks`, nine in ten click the map for their
// county (and so their rainfall), some of them on a border or off the state,
// which stops the design there.
std::vector<waterway::DesignRecord> VariedDesigns(bool clicks = false) {
  std::vector<waterway::DesignRecord> designs;
  for (int i = 0; i < 10000; ++i) {
    waterway::DesignRecord r;
    if (clicks && i % 10 != 9)
      r.MapPixel = waterway::MapPixel{static_cast<std::int16_t>(70 + (i * 29) % 120),
                                      static_cast<std::int16_t>(50 + (i * 61) % 330)};
    r.Set("txtPFP(0)", std::to_string(0.5 + (i % 17) * 0.7));
    r.Set("txtPFP(1)", std::to_string(5 + (i * 37) % 900));
    r.Set("txtSG_CN(1)", std::to_string(55 + i % 40));
    r.Set("txtPFP(3)", std::to_string(300 + (i * 53) % 12000));
    r.Set("txtSoil", i % 50 == 0 ? std::string("garbage") : std::to_string(3.9 + (i % 12) * 0.1));
    r.Set("txtChS", std::to_string(0.5 + (i % 9) * 0.8));
    r.Set("txtPV", std::to_string(3 + i % 6));
    r.Set("txtRetardance", std::string(1, static_cast<char>('A' + i % 5)));
    designs.push_back(std::move(r));
  }
  return designs;
}

void BM_DesignBatchOf10000(benchmark::State& state) {
  const auto designs = VariedDesigns();
  const waterway::AskUpperBound cancel = [](const waterway::InputBoxRequest&) { return std::string(); };
  for (auto _ : state) {
    long failed = 0;
    for (const auto& d : designs) failed += waterway::RunDesign(d, cancel).Failure.has_value();
    benchmark::DoNotOptimize(failed);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(designs.size()));
}
BENCHMARK(BM_DesignBatchOf10000)->Unit(benchmark::kMillisecond);

// A batch as the tool runs it: one county map made for the whole batch and
// clicked by each design. The goal is 2 s for the 10,000.
void BM_DesignBatchOf10000OnOneMap(benchmark::State& state) {
  const auto designs = VariedDesigns(true);
  const waterway::AskUpperBound cancel = [](const waterway::InputBoxRequest&) { return std::string(); };
  long failed = 0, picked = 0;  // picked: a county other than the initial one
  for (auto _ : state) {
    waterway::MapTools map;
    failed = picked = 0;
    for (const auto& d : designs) {
      const waterway::DesignRunOutcome run = waterway::RunDesign(d, cancel, nullptr, &map);
      failed += run.Failure.has_value();
      picked += run.Record.Text("txtLocation") != "Champaign";
    }
    benchmark::DoNotOptimize(failed);
  }
  state.counters["failed"] = static_cast<double>(failed);
  state.counters["picked"] = static_cast<double>(picked);
  state.SetItemsProcessed(state.iterations() * static_cast<long>(designs.size()));
}
BENCHMARK(BM_DesignBatchOf10000OnOneMap)->Unit(benchmark::kMillisecond);

// The map made once, as the batch above pays it.
void BM_MapTools(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(waterway::MapTools());
}
BENCHMARK(BM_MapTools)->Unit(benchmark::kMillisecond);

}  // namespace
