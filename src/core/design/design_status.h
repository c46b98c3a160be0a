#pragma once
// Whether a design's results stand: which step failed and why, which results
// were therefore not computed, and which results shown no longer follow from
// the inputs shown (an input edited after its OK, a peak flow typed over). The
// summary copies the fields as they stand, so the report asks this of every
// record it prints.

#include <optional>
#include <string>
#include <vector>

#include "design/design_record.h"

namespace waterway {

struct DesignStatus {
  std::optional<RunFailure> Failure;   // the step that failed and why; none when every step ran
  std::vector<std::string> NotComputed;  // result fields not computed, by control name
  std::vector<std::string> Stale;        // sentences: results that do not follow from the inputs shown
};

// The result fields a failure of `step` leaves not computed: that step's and
// every later one's ("input", "soil" and "map" fail before any result).
std::vector<std::string> NotComputedFields(std::string_view step);

// The record's own failure when it carries one, else its fields computed
// again: page 1's peak flow, then page 2's channel (a solve that would ask for
// a new bound counts as cancelled).
DesignStatus AssessDesign(const DesignRecord& record);

}  // namespace waterway
