#pragma once
// What a double-click on a soil sets on the pages: the hydrologic soil group
// letter of page 0 (with the drained/undrained choice of a dual group) and the
// soil erodibility option of page 2.

#include <optional>
#include <string>
#include <string_view>

#include "soils/soil_erodibility.h"

namespace waterway {

// Captions of optDCond(0) and optDCond(1).
inline constexpr std::string_view kDrainedCondition = "Drained Conditon";
inline constexpr std::string_view kUndrainedCondition = "Undrained Conditon";

struct SoilGroupChoice {
  std::string Letter;              // written into txtSG_CN(0); one character, or "" (below)
  bool DualGroup = false;          // both optDCond options enabled, else both disabled
  SoilErodibility Erodibility = SoilErodibility::ErosionResistant;  // optSoils to select
  bool ErodibilityLocked = true;   // the optSoils options stay disabled
};

// The soil's group and factor as stored in its record; drainedSelected: whether
// optDCond(0) "Drained Conditon" is the selected option (the choice is kept
// from soil to soil, never reset).
//
// A group whose second character is "/" is dual: its first character applies
// when drained, its third when undrained. Otherwise the letter is the first
// character. A character the group text does not have gives "" (an empty group,
// or "B/" undrained); like any text that is not "A" to "D" it finds no column
// in the curve number table, so the curve number stays.
//
// Erodibility from the factor k in single precision: 9999 (none recorded)
// selects moderately resistant and leaves the choice to the user; otherwise,
// locked, k < 0.25 erosion resistant, 0.25 <= k < 0.4 moderately resistant,
// k >= 0.4 easily eroded.
SoilGroupChoice ApplySoilGroup(std::string_view HydrologicGroup, float ErodibilityFactor,
                               bool drainedSelected);

// A click on optDCond(Index) (0 drained, 1 undrained) while a soil of this
// group is selected in the visible tree: the letter for txtSG_CN(0), or no
// value when nothing changes (undrained for a group that is not dual). The
// window runs the curve number lookup afterwards either way.
std::optional<std::string> optDCond_Click(int Index, std::string_view HydrologicGroup);

}  // namespace waterway
