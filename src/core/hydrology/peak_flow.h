#pragma once
// Peak flow of a small watershed by the SCS curve-number method: runoff depth
// from the runoff equation, time of concentration from the SCS lag equation,
// peak flow with a fixed rate constant.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/user_message.h"

namespace waterway {

struct PeakFlowResult {
  std::int16_t CurveNumber = 0;   // CN, rounded to nearest, ties to even
  float PotentialRetention = 0;   // S (inches), rounded to a whole number
  float RunoffDepth = 0;          // Q (inches)
  float TimeOfConcentration = 0;  // Tc (hours), computed or given
  double PeakFlow = 0;            // qp (cubic feet per second)
};

// What one press of OK on the peak-flow page yields. On failure, what had
// already been written to the page stays: the computed Tc text, if Tc was
// computed before the failure.
struct PeakFlowOutcome {
  std::optional<PeakFlowResult> result;            // no value: the computation failed
  std::optional<std::string> TimeOfConcentrationText;  // "0.0"; only for a computed Tc
  std::string PeakFlowText;                        // "0"; only on success
  bool ok() const { return result.has_value(); }
};

inline constexpr UserMessage kWatershedDataMessage = {kWarningTitle, "Please chek your watershed data."};

// Texts as typed: slope Y (percent), area A (acres), curve number CN, hydraulic
// flow length L (feet), 10-year 24-hour rainfall P (inches), and the given time
// of concentration Tc (hours), absent unless the user ticked its box.
PeakFlowOutcome CalculatePeakFlow(std::string_view slope, std::string_view area,
                                  std::string_view curveNumber, std::string_view flowLength,
                                  std::string_view rainfall,
                                  std::optional<std::string_view> givenTc);

}  // namespace waterway
