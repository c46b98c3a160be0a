#pragma once
// The erodibility class of the channel soil: set on page 0 from the soil's K
// factor, read on page 2 by the permissible velocity.

#include <array>
#include <string_view>

namespace waterway {

// The optSoils options of page 2, by index.
enum class SoilErodibility {
  ModeratelyResistant = 0,  // "Moderately resistant soils"
  EasilyEroded = 1,         // "Easily eroded soils"
  ErosionResistant = 2,     // "Erosion resistant soils"
};

// Captions of optSoils(0) to optSoils(2).
inline constexpr std::array<std::string_view, 3> kSoilErodibilities = {
    "Moderately resistant soils", "Easily eroded soils", "Erosion resistant soils"};

}  // namespace waterway
