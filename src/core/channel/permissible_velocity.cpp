#include "channel/permissible_velocity.h"

#include <limits>

#include "base/numeric.h"

namespace waterway {
namespace {

// The slope as the field is read: leniently, stored as a float. A number too
// large for a float keeps only its sign, which is all the range lookup needs.
float ReadSlopePercent(std::string_view text) {
  constexpr float kHuge = std::numeric_limits<float>::max();
  auto value = LeadingNumber(text);
  if (!value) {
    // Overflow of the double range: the sign is the first character that is
    // not a blank.
    for (char c : text) {
      if (c == ' ' || c == '\t' || c == '\n') continue;
      return c == '-' ? -kHuge : kHuge;
    }
    return kHuge;
  }
  if (auto stored = StoreSingle(*value)) return *stored;
  return *value < 0 ? -kHuge : kHuge;
}

}  // namespace

int CoverGroup(int coverPosition) {
  if (coverPosition <= 0) return 1;
  if (coverPosition <= 5) return 2;
  if (coverPosition <= 10) return 3;
  return 4;
}

int SlopeRange(float slopePercent) {
  if (slopePercent <= 5.0f) return 1;
  if (slopePercent <= 10.0f) return 2;
  return 3;
}

PermissibleVelocityResult UpdatePermissibleVelocity(int coverPosition,
                                                    std::string_view slopeText,
                                                    SoilErodibility erodibility) {
  PermissibleVelocityResult r;
  r.CoverGroup = CoverGroup(coverPosition);
  r.SeedingMixtureMode = r.CoverGroup == 4;
  r.SlopeRange = SlopeRange(ReadSlopePercent(slopeText));

  const PermissibleVelocityRow& row = PermissibleVelocityTable[r.CoverGroup - 1];
  float base = row.Base[r.SlopeRange - 1];
  if (base == 0.0f) {
    r.PermissibleVelocityText = kNotRecommendedText;
    r.Warning = kPickSuitableCoverMessage;
    return r;
  }
  r.PermissibleVelocityText = ShortestText(base);

  // The weaker soils take their amount off the velocity read back from the field.
  float reduction = 0.0f;
  if (erodibility == SoilErodibility::ModeratelyResistant)
    reduction = row.ModeratelyResistantReduction;
  else if (erodibility == SoilErodibility::EasilyEroded)
    reduction = row.EasilyErodedReduction;
  else
    return r;
  double shown = LeadingNumber(r.PermissibleVelocityText).value_or(0.0);
  r.PermissibleVelocityText = ShortestText(static_cast<float>(shown - reduction));
  return r;
}

}  // namespace waterway
