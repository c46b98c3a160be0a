#pragma once
// Where a design's inputs lie outside the range for which the methods are
// usually accepted: the SCS curve-number peak flow and lag equation, and the
// channel sizing's depth limit. These are notes for the report only; the
// computations themselves do not change.

#include <string>
#include <vector>

#include "design/design_record.h"

namespace waterway {

// One short note per input out of range, in page order. Nothing for a text
// that is not wholly a number.
std::vector<std::string> MethodRangeNotes(const DesignRecord& record);

}  // namespace waterway
