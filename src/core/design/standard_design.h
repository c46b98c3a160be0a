#pragma once
// The standard design beside the wizard's own: the TR-55 graphical peak
// discharge for the watershed of page 1, then the stability/capacity parabola
// (NRCS Engineering Field Handbook, chapter 7) for that peak with page 2's
// permissible velocity and channel slope. The wizard's own figures stay as
// they are; these stand beside them.

#include <optional>
#include <string>
#include <vector>

#include "channel/standard_parabola.h"
#include "design/design_record.h"
#include "hydrology/tr55.h"

namespace waterway {

struct StandardDesign {
  std::optional<Tr55Peak> Tr55;   // none: Tr55Missing says why
  std::string Tr55Missing;
  std::string StabilityClass;     // "A" to "E", or "" when none could be had
  std::string CapacityClass;
  bool ClassesFromCover = true;   // false: at least one was the user's choice
  double PondPercent = 0;         // ponds and swamps, percent of the area
  std::optional<StandardParabolaOutcome> Parabola;  // none: ParabolaMissing says why
  std::string ParabolaMissing;
  // Every note of both methods, in order: TR-55's, then the parabola's or why there is none.
  std::vector<std::string> Notes;
};

// From the record's fields as they stand, and its standard-design choices.
StandardDesign StandardDesignOf(const DesignRecord& record);

// One sentence on why the two designs differ, for the report and the summary.
inline constexpr std::string_view kWhyTheDesignsDiffer =
    "The program's own peak treats the whole runoff as one triangular burst and its channel is sized "
    "with one retardance class; TR-55 spreads the peak over the Type II storm, and the standard "
    "parabola is made stable with the short grass and deep enough for the flow with the tall grass.";

}  // namespace waterway
