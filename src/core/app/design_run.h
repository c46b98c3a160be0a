#pragma once
// A whole design without the windows: from the field texts of a design
// record, the steps the wizard runs on Next and OK, in order. Next copies the
// curve number into page 1; OK of page 1 computes the time of concentration
// and the peak flow; OK of page 2 solves for the hydraulic radius and sizes the
// channel. Fields missing from the record start at their initial texts.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/design_record.h"
#include "app/user_message.h"
#include "channel/channel_design.h"
#include "channel/hydraulic_solver.h"
#include "channel/section_check.h"

namespace waterway {

// The text fields of the three pages with their initial texts, in page order.
struct InitialField {
  std::string_view Name;
  std::string_view Text;
};
const std::vector<InitialField>& InitialTextFields();

struct DesignStepFailure {
  std::string Step;      // "peak flow" or "channel"
  std::string Message;   // the wizard's message, or why the step could not run
};

struct DesignRunOutcome {
  DesignRecord Record;  // every text field as the wizard would show it at the end
  std::optional<DesignStepFailure> Failure;
  std::optional<ChannelDesign> Channel;  // page 2's OK, when the run got that far
};

// Why page 2's OK left no channel: the computation's message, or the solve
// cancelled in the input box. None when the channel was sized.
std::optional<std::string_view> ChannelFailureText(const ChannelDesign& design);

// The section check of the channel the run sized, from that sizing itself;
// none when no channel was sized.
std::optional<SectionCheck> DesignedSectionCheck(const DesignRunOutcome& run);

inline constexpr std::string_view kPeakFlowOkDisabledText =
    "OK is disabled: slope, area, curve number and flow length (and the time of concentration "
    "when it is ticked) need a text.";
inline constexpr std::string_view kSoilNotFoundText = "The soil picked is not in the soil database.";

struct SoilTrees;

// `ask` answers the solver's input box; an empty answer is Cancel. With a soil
// database, a soil picked in the record (by tree and key) is applied first as
// its double-click applies it: the group letter, then the curve number from
// the land use and condition; texts given in the record still win.
DesignRunOutcome RunDesign(const DesignRecord& input, const AskUpperBound& ask,
                           const SoilTrees* database = nullptr);

}  // namespace waterway
