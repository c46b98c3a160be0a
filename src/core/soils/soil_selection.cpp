/*
 * Turns a soil's group text and K factor into page settings; both functions share one dual-group
 * test, so choosing a soil and later switching drainage pick the same letter.
 */
#include "soils/soil_selection.h"

#include "soils/characters.h"
#include "soils/soil_file.h"

namespace waterway {
namespace {

bool IsDual(std::string_view group) { return CharacterAt(group, 1) == "/"; }

}  // namespace

SoilGroupChoice ApplySoilGroup(std::string_view HydrologicGroup, float ErodibilityFactor,
                               bool drainedSelected) {
  SoilGroupChoice choice;
  choice.DualGroup = IsDual(HydrologicGroup);
  // "B/D" gives "B" when drained and "D" when undrained; a plain "C" gives "C" either way.
  choice.Letter = CharacterAt(HydrologicGroup, choice.DualGroup && !drainedSelected ? 2 : 0);

  const float k = ErodibilityFactor;
  // Tested first, because 9999 would otherwise fall through to easily eroded and stay locked.
  if (k == kNoErodibilityFactor) {
    choice.Erodibility = SoilErodibility::ModeratelyResistant;
    choice.ErodibilityLocked = false;
  } else if (k < 0.25f) {
    choice.Erodibility = SoilErodibility::ErosionResistant;
  } else if (k < 0.4f) {
    choice.Erodibility = SoilErodibility::ModeratelyResistant;
  } else {
    choice.Erodibility = SoilErodibility::EasilyEroded;
  }
  return choice;
}

std::optional<std::string> optDCond_Click(int Index, std::string_view HydrologicGroup) {
  if (Index == 0) return std::string(CharacterAt(HydrologicGroup, 0));
  // For "B/" this is an empty string, not nullopt, so it still replaces the letter.
  if (IsDual(HydrologicGroup)) return std::string(CharacterAt(HydrologicGroup, 2));
  return std::nullopt;
}

}  // namespace waterway
