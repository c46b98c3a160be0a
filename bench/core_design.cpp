#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "design/design_run.h"

namespace {

// 10,000 designs with varied watersheds, slopes and velocities, some of them
// failing, as a batch file would hold them.
std::vector<waterway::DesignRecord> VariedDesigns() {
  std::vector<waterway::DesignRecord> designs;
  for (int i = 0; i < 10000; ++i) {
    waterway::DesignRecord r;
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

}  // namespace
