#pragma once
// The "sectionCheck" object of the channel and design commands.

#include "channel/section_check.h"
#include "json.h"

namespace waterway::cli {

// sectionArea (ft²), sectionRadius (ft), capacityAtPermissibleVelocity (cfs),
// capacityRatio, manningVelocity (ft/s) and manningCapacity (cfs) or null,
// consistentSection {t, d, T, D (ft), texts} or null, then the summary line
// and whether it is shown in red.
Json SectionCheckJson(const SectionCheck& check);

}  // namespace waterway::cli
