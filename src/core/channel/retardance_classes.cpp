#include "channel/retardance_classes.h"

#include <cstddef>

namespace waterway {
namespace {

std::array<double, kRetardanceCurves.size()> ComputeCurveOffsets() {
  std::array<double, kRetardanceCurves.size()> offsets{};
  // c stays a float promoted to double, as in the residual; rounding C to a
  // float would move n in the last bit for many samples.
  for (std::size_t i = 0; i < offsets.size(); ++i)
    offsets[i] = 2.3 * static_cast<double>(kRetardanceCurves[i].Constant) + 2.1;
  return offsets;
}

}  // namespace

std::optional<std::int16_t> RetardanceCurveIndex(std::string_view letter) {
  for (std::size_t i = 0; i < kRetardanceCurves.size(); ++i)
    if (kRetardanceCurves[i].RetardanceClass == letter) return static_cast<std::int16_t>(i);
  return std::nullopt;
}

double CurveOffset(std::int16_t classIndex) {
  static const auto offsets = ComputeCurveOffsets();
  return offsets.at(static_cast<std::size_t>(classIndex));
}

}  // namespace waterway
