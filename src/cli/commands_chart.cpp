#include <cstdint>
#include <string>

#include "charts/vr_chart.h"
#include "cli.h"

namespace waterway::cli {
namespace {

// The five retardance curves of the VR chart, each with the (VR, n) samples it
// is drawn through, as the floats plotted.
int RunChart(const Args&, Json& out) {
  Json curves = Json::Array();
  for (std::int16_t i = 0; i < static_cast<std::int16_t>(kRetardanceCurves.size()); ++i) {
    const auto samples = RetardanceCurveSamples(i);
    Json points = Json::Array();
    for (const CurveSample& s : samples) {
      Json point = Json::Object();
      point.set("vr", Json::Number(s.VR));
      point.set("n", Json::Number(s.N));
      points.push(std::move(point));
    }
    Json curve = Json::Object();
    curve.set("class", Json::String(std::string(kRetardanceCurves[i].RetardanceClass)));
    curve.set("startVR", Json::Number(kRetardanceCurves[i].CurveStartVR));
    curve.set("startN", Json::Number(samples.front().N));
    curve.set("endN", Json::Number(samples.back().N));
    curve.set("points", std::move(points));
    curves.push(std::move(curve));
  }
  out.set("curves", std::move(curves));
  return 0;
}

}  // namespace

void AddChartCommands(std::vector<Command>& commands) {
  commands.push_back(Command{"chart", "chart   (the retardance curves of the VR chart)", {}, {},
                             RunChart, {}, false});
}

}  // namespace waterway::cli
