#include "app/numeric.h"
#include "cli.h"
#include "hydrology/peak_flow.h"

namespace waterway::cli {

void AddPeakFlowCommands(std::vector<Command>& commands) {
  commands.push_back(Command{
      "peak-flow",
      "peak-flow --slope T --area T --curve-number T --flow-length T --rainfall T [--tc T]",
      {"slope", "area", "curve-number", "flow-length", "rainfall", "tc"},
      {},
      [](const Args& a, Json& out) {
        auto tc = a.optional("tc");
        std::optional<std::string_view> given;
        if (tc) given = *tc;
        auto r = CalculatePeakFlow(a.required("slope"), a.required("area"),
                                   a.required("curve-number"), a.required("flow-length"),
                                   a.required("rainfall"), given);
        if (!r.ok()) {
          out.set("error", Json::String(std::string(kWatershedDataMessage.Text)));
          if (r.TimeOfConcentrationText)
            out.set("timeOfConcentrationText", Json::String(*r.TimeOfConcentrationText));
          return 1;
        }
        out.set("curveNumber", Json::Integer(r.result->CurveNumber));
        out.set("potentialRetention", Json::Number(r.result->PotentialRetention));
        out.set("runoffDepth", Json::Number(r.result->RunoffDepth));
        out.set("timeOfConcentration", Json::Number(r.result->TimeOfConcentration));
        if (r.TimeOfConcentrationText)
          out.set("timeOfConcentrationText", Json::String(*r.TimeOfConcentrationText));
        out.set("peakFlow", Json::Number(r.result->PeakFlow));
        out.set("peakFlowText", Json::String(r.PeakFlowText));
        return 0;
      }});
}

}  // namespace waterway::cli
