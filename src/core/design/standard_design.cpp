#include "design/standard_design.h"

#include "base/numeric.h"
#include "channel/channel_design.h"
#include "channel/retardance.h"
#include "design/design_figures.h"
#include "hydrology/peak_flow.h"

namespace waterway {

StandardDesign StandardDesignOf(const DesignRecord& r) {
  StandardDesign out;
  out.PondPercent = r.PondPercent.value_or(0);

  // The same curve number and time of concentration as the wizard's peak.
  const PeakFlowOutcome peak = PeakFlowOf(r);
  if (!peak.ok()) {
    out.Tr55Missing = "The watershed's data give no peak flow, so TR-55 has none either.";
  } else if (auto tr55 = Tr55PeakBeside(*peak.result, r.Text("txtPFP(1)"), r.Text("txtSoil"), out.PondPercent)) {
    out.Tr55 = std::move(tr55);
    for (const Tr55Note& n : out.Tr55->Notes) out.Notes.push_back(n.Text);
  } else {
    out.Tr55Missing = "TR-55 needs an area, a rainfall and a curve number above 0 and a curve number of at most 100.";
  }

  const ListChoice* cover = r.List("cboCover(0)");
  const auto classes = DefaultDesignClasses(cover ? cover->Index : -1, r.Text("txtRetardance"));
  out.StabilityClass = r.StabilityClass ? *r.StabilityClass : classes ? std::string(classes->Stability) : "";
  out.CapacityClass = r.CapacityClass ? *r.CapacityClass : classes ? std::string(classes->Capacity) : "";
  out.ClassesFromCover = !r.StabilityClass && !r.CapacityClass;

  // Velocity and slope as page 2's OK reads them; the peak is TR-55's.
  const auto read = ReadChannelInputs({"1", r.Text("txtPV"), r.Text("txtChS"), "A"});
  if (!out.Tr55 || out.Tr55->Peak <= 0) {
    out.ParabolaMissing = out.Tr55 ? "TR-55 gives no runoff, so there is no flow to size for."
                                   : "Without a TR-55 peak there is no standard parabola.";
  } else if (!read.Inputs) {
    out.ParabolaMissing = "The permissible velocity and the channel slope of page 2 give no section: " +
                          std::string(read.Fault ? read.Fault->Text : "");
  } else {
    const StandardParabolaInputs in{out.Tr55->Peak, read.Inputs->Hydraulic.Velocity, read.Inputs->Hydraulic.Slope,
                                    out.StabilityClass, out.CapacityClass};
    out.Parabola = DesignStandardParabola(in);
    if (!out.Parabola->ok()) out.ParabolaMissing = std::string(out.Parabola->ReasonText);
    else
      for (const StandardParabolaNote& n : out.Parabola->Parabola->Notes) out.Notes.push_back(n.Text);
  }
  if (!out.ParabolaMissing.empty()) out.Notes.push_back(out.ParabolaMissing);
  return out;
}

}  // namespace waterway
