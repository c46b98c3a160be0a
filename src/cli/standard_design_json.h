#pragma once
// The "tr55" object of the peak-flow command and the "standardParabola" object
// of the channel command, for any command that shows the standard design.

#include "channel/standard_parabola.h"
#include "hydrology/tr55.h"
#include "json.h"

namespace waterway::cli {

// runoff (in), iaOverP (as computed), unitPeak (csm/in), peak (cfs) and notes,
// an array of texts.
Json Tr55Json(const Tr55Peak& peak);

// stabilityClass and capacityClass as given; then either stability {R, t, d}
// and capacity {t, d, velocity} (ft, ft/s), T and D (ft, unrounded), texts
// {T, D} as the wizard shows them, sideSlope (horizontal per 1 vertical) and
// notes, or none with the reason.
Json StandardParabolaJson(const StandardParabolaInputs& in, const StandardParabolaOutcome& outcome);

}  // namespace waterway::cli
