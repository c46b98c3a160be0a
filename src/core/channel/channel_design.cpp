#include "channel/channel_design.h"

#include "app/numeric.h"

namespace waterway {

std::array<std::string, 4> ResultTexts(double topWidth, double centerDepth,
                                       double topWidthWithFreeboard,
                                       double centerDepthWithFreeboard) {
  return {FormatFixed(topWidth, 0), FormatFixed(centerDepth, 1),
          FormatFixed(topWidthWithFreeboard, 0), FormatFixed(centerDepthWithFreeboard, 1)};
}

ChannelDesign DesignChannel(const ChannelDesignFields& fields, const AskUpperBound& ask) {
  ChannelDesign out;
  const HydraulicFields hydraulic{fields.PermissibleVelocity, fields.ChannelSlope,
                                  fields.Retardance};
  const auto reading = ReadHydraulicInputs(hydraulic);
  if (!reading.Inputs) {
    out.Error = reading.Fault;
    return out;
  }
  const auto q = LeadingNumber(fields.PeakFlow);
  const auto peakFlow = q ? StoreSingle(*q) : std::nullopt;
  if (!peakFlow || !(*peakFlow > 0)) {
    out.Error = kPeakFlowInputMessage;
    return out;
  }

  const auto solve = SolveHydraulicRadius(hydraulic, ask);
  out.HydraulicRadius = solve.HydraulicRadius;
  out.SolverSucceeded = solve.SolverSucceeded;
  out.NewtonSteps = solve.NewtonSteps;
  out.QuestionsAsked = solve.QuestionsAsked;
  if (!solve.HydraulicRadius) {
    out.Error = solve.Fault;
    return out;
  }

  out.Channel =
      SizeParabolicChannel(*peakFlow, reading.Inputs->Velocity, *solve.HydraulicRadius);
  if (!out.Channel) {
    out.Error = kChannelSizingMessage;
    return out;
  }
  out.Results = ResultTexts(out.Channel->TopWidth, out.Channel->CenterDepth,
                            out.Channel->TopWidthWithFreeboard,
                            out.Channel->CenterDepthWithFreeboard);
  return out;
}

}  // namespace waterway
