#include "design/design_status.h"

#include "channel/channel_design.h"
#include "design/design_run.h"
#include "design/design_figures.h"
#include "hydrology/peak_flow.h"

namespace waterway {
namespace {

const char* const kResultFields[] = {"txtResults(0)", "txtResults(1)", "txtResults(2)", "txtResults(3)"};

std::string Slashed(const std::array<std::string, 4>& texts) {
  return texts[0] + " / " + texts[1] + " / " + texts[2] + " / " + texts[3] + " ft";
}

}  // namespace

std::vector<std::string> NotComputedFields(std::string_view step) {
  std::vector<std::string> out;
  if (step != "channel") out.emplace_back("txtPeakFlow");
  for (const char* name : kResultFields) out.emplace_back(name);
  return out;
}

DesignStatus AssessDesign(const DesignRecord& r) {
  DesignStatus status;
  auto fail = [&](std::string step, std::string field, std::string message) {
    status.NotComputed = NotComputedFields(step);
    status.Failure = RunFailure{std::move(step), std::move(field), std::move(message)};
  };
  if (r.Failure) {
    fail(r.Failure->Step, r.Failure->Field, r.Failure->Message);
    return status;
  }

  const PeakFlowOutcome peak = PeakFlowOf(r);
  const std::string shownPeak = r.Text("txtPeakFlow");
  if (!peak.ok() && shownPeak.empty()) {
    fail("peak flow", "cmdCalculate", std::string(kWatershedDataMessage.Text));
    return status;
  }
  if (!peak.ok())
    status.Stale.push_back("The peak flow " + shownPeak + " cfs does not follow from the watershed inputs shown, "
                           "which give none (\"" + std::string(kWatershedDataMessage.Text) + "\").");
  else if (shownPeak != peak.PeakFlowText)
    status.Stale.push_back("The peak flow " + (shownPeak.empty() ? std::string("(none)") : shownPeak + " cfs") +
                           " is not the one the watershed inputs shown give, " + peak.PeakFlowText +
                           " cfs: it was typed over, or an input was edited after page 1's OK.");

  const std::string velocity = r.Text("txtPV"), slope = r.Text("txtChS"), retardance = r.Text("txtRetardance");
  const ChannelDesign channel = DesignChannel({shownPeak, velocity, slope, retardance},
                                              [](const InputBoxRequest&) { return std::string(); });
  std::array<std::string, 4> shown;
  bool sized = false;
  for (int i = 0; i < 4; ++i) sized = !(shown[i] = r.Text(kResultFields[i])).empty() || sized;
  if (!sized) {
    const auto why = ChannelFailureText(channel);
    fail("channel", "cmdOK", why ? std::string(*why) : "The channel was not sized.");
    return status;
  }
  // A solve that needs the user's answer cannot be repeated here.
  if (channel.Channel && channel.Results != shown)
    status.Stale.push_back("The channel shown, " + Slashed(shown) + ", is not the one the page-2 inputs shown "
                           "give, " + Slashed(channel.Results) + ": an input was edited after page 2's OK.");
  return status;
}

}  // namespace waterway
