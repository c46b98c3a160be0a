#include "app/design_run.h"

#include "channel/channel_design.h"
#include "hydrology/peak_flow.h"
#include "soils/curve_number.h"
#include "soils/soil_selection.h"
#include "soils/soil_tree.h"

namespace waterway {

const std::vector<InitialField>& InitialTextFields() {
  static const std::vector<InitialField> kFields = {
      {"txtSG_CN(0)", "A"},   {"txtSG_CN(1)", "72"},      {"txtLocation", "Champaign"},
      {"txtSoil", "4.4"},     {"txtPFP(0)", "3"},         {"txtPFP(1)", "100"},
      {"txtPFP(2)", ""},      {"txtPFP(3)", "6500"},      {"txtPFP(4)", ""},
      {"txtPeakFlow", ""},    {"txtChS", "3"},            {"txtPV", "8"},
      {"txtRate", ""},        {"txtRetardance", "D"},     {"txtResults(0)", ""},
      {"txtResults(1)", ""},  {"txtResults(2)", ""},      {"txtResults(3)", ""},
  };
  return kFields;
}

namespace {

std::optional<SoilRecord> FindSoil(const SoilTrees& trees, const SoilPick& pick) {
  const SoilTree& tree = pick.Tree == "tvwSoilNo" ? trees.NumberTree : trees.NameTree;
  if (auto node = tree.Nodes.FindSoil(pick.Key)) return tree.Nodes.Soil(*node);
  return std::nullopt;
}

// Page 0 as the double-click on the picked soil leaves it: the group letter
// and the curve number of the land use and condition chosen.
std::optional<DesignStepFailure> ApplyPickedSoil(const DesignRecord& input, const SoilTrees& trees,
                                                 DesignRecord& r) {
  const std::optional<SoilRecord> soil = FindSoil(trees, *input.Soil);
  if (!soil) return DesignStepFailure{"soil", std::string(kSoilNotFoundText)};
  const bool drained = input.Flag("optDCond(1)") != true;
  const SoilGroupChoice choice = ApplySoilGroup(soil->HydrologicGroup, soil->ErodibilityFactor, drained);
  if (!input.Find("txtSG_CN(0)")) r.Set("txtSG_CN(0)", choice.Letter);
  int landUse = 0;
  for (int i = 0; i < 6; ++i)
    if (input.Flag("optDescription(" + std::to_string(i) + ")") == true) landUse = i;
  const auto list = EnabledDescriptionCombo(landUse);
  const int condition = list ? input.Index("cboDescription(" + std::to_string(*list) + ")").value_or(-1) : -1;
  if (!input.Find("txtSG_CN(1)"))
    if (auto cn = LookupCurveNumber(r.Text("txtSG_CN(0)"), landUse, condition))
      r.Set("txtSG_CN(1)", std::to_string(*cn));
  return std::nullopt;
}

// Page 2's texts as its OK reads them.
struct ChannelTexts {
  std::string PeakFlow, Velocity, Slope, Retardance;
  explicit ChannelTexts(const DesignRecord& r)
      : PeakFlow(r.Text("txtPeakFlow")), Velocity(r.Text("txtPV")), Slope(r.Text("txtChS")),
        Retardance(r.Text("txtRetardance")) {}
  ChannelDesignFields Fields() const { return {PeakFlow, Velocity, Slope, Retardance}; }
};

}  // namespace

std::optional<std::string_view> ChannelFailureText(const ChannelDesign& design) {
  if (design.Error) return design.Error->Text;
  if (!design.Channel) return kSolveCancelledText;
  return std::nullopt;
}

std::optional<SectionCheck> DesignedSectionCheck(const DesignRunOutcome& run) {
  if (!run.Channel) return std::nullopt;
  return CheckDesignedSection(ChannelTexts(run.Record).Fields(), *run.Channel);
}

DesignRunOutcome RunDesign(const DesignRecord& input, const AskUpperBound& ask,
                           const SoilTrees* database) {
  DesignRunOutcome out;
  DesignRecord& r = out.Record;
  for (const InitialField& f : InitialTextFields()) r.Set(f.Name, input.Text(f.Name, f.Text));
  if (database && input.Soil) {
    out.Failure = ApplyPickedSoil(input, *database, r);
    if (out.Failure) return out;
  }
  const bool tcGiven = input.Flag("chkpfp").value_or(false);
  r.Set("chkpfp", tcGiven);
  if (input.Soil) r.Soil = input.Soil;
  if (input.MapPixel) r.MapPixel = input.MapPixel;

  // Next: the curve number goes to page 1 as it stands.
  r.Set("txtPFP(2)", r.Text("txtSG_CN(1)"));

  // Page 1's OK is enabled while the required fields hold a text.
  bool ready = true;
  for (const char* name : {"txtPFP(0)", "txtPFP(1)", "txtPFP(2)", "txtPFP(3)"})
    ready = ready && !r.Text(name).empty();
  if (tcGiven) ready = ready && !r.Text("txtPFP(4)").empty();
  if (!ready) {
    out.Failure = DesignStepFailure{"peak flow", std::string(kPeakFlowOkDisabledText)};
    return out;
  }
  const std::string tc = r.Text("txtPFP(4)");
  std::optional<std::string_view> given;
  if (tcGiven) given = tc;
  const PeakFlowOutcome flow = CalculatePeakFlow(r.Text("txtPFP(0)"), r.Text("txtPFP(1)"),
                                                 r.Text("txtPFP(2)"), r.Text("txtPFP(3)"),
                                                 r.Text("txtSoil"), given);
  if (flow.TimeOfConcentrationText) r.Set("txtPFP(4)", *flow.TimeOfConcentrationText);
  if (!flow.ok()) {
    out.Failure = DesignStepFailure{"peak flow", std::string(kWatershedDataMessage.Text)};
    return out;
  }
  r.Set("txtPeakFlow", flow.PeakFlowText);

  // Next, then page 2's OK.
  const ChannelDesign& channel = out.Channel.emplace(DesignChannel(ChannelTexts(r).Fields(), ask));
  for (int i = 0; i < 4; ++i) r.Set("txtResults(" + std::to_string(i) + ")", channel.Results[i]);
  if (channel.HydraulicRadius) r.HydraulicRadius = *channel.HydraulicRadius;
  if (const auto why = ChannelFailureText(channel))
    out.Failure = DesignStepFailure{"channel", std::string(*why)};
  return out;
}

}  // namespace waterway
