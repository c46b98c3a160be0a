#include "channel/retardance.h"

namespace waterway {

std::span<const int> ConditionsOfCover(int coverPosition) {
  if (coverPosition < 0) coverPosition = 0;  // nothing picked: the field shows "Bermuda grass"
  if (coverPosition >= static_cast<int>(CoverConditions.size())) return {};
  return CoverConditions[coverPosition];
}

std::optional<std::string_view> VegetalRetardance(int conditionPosition) {
  if (conditionPosition < 0 || conditionPosition >= static_cast<int>(VegetalConditions.size()))
    return std::nullopt;
  return VegetalConditions[conditionPosition].RetardanceClass;
}

SeedingMixtureChoice LookupSeedingMixture(int mixturePosition) {
  if (mixturePosition < 0 || mixturePosition >= static_cast<int>(SeedingMixtures.size()) ||
      SeedingMixtures[mixturePosition].IsHeading())
    return {{}, {}, kPickOneOfListMessage};
  const SeedingMixture& m = SeedingMixtures[mixturePosition];
  return {m.Rate, m.RetardanceClass, std::nullopt};
}

}  // namespace waterway
