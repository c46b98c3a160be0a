#include "channel/channel_sizing.h"

#include <cmath>

#include "base/numeric.h"

namespace waterway {
namespace {

// k + 0.1 in single precision; no value once the sum rounds back to k.
std::optional<float> NextRatio(float k) {
  const float next = static_cast<float>(static_cast<double>(k) + 0.1);
  if (next == k) return std::nullopt;
  return next;
}

bool Usable(float x) { return std::isfinite(x) && x > 0; }

}  // namespace

std::optional<ParabolicChannel> SizeParabolicChannel(float peakFlow, float velocity,
                                                     float hydraulicRadius) {
  if (!Usable(peakFlow) || !Usable(velocity) || !Usable(hydraulicRadius)) return std::nullopt;
  const auto area = StoreSingle(static_cast<double>(peakFlow) / velocity);  // A (ft²)
  if (!area || *area == 0) return std::nullopt;
  const double A = *area, R = hydraulicRadius;

  ParabolicChannel c;
  float k = 21.0f;
  for (;;) {
    ++c.RatiosTried;
    // The depth at which the wetted perimeter times R equals the flow area.
    // The quotient is a positive finite double; as a float it may underflow
    // to 0 or overflow to inf, and inf is far deeper than 2.5 ft.
    const float d = static_cast<float>(A / ((k + 0.67 / k) * R));
    if (d == 0) return std::nullopt;  // it only shrinks as k grows
    const float D = static_cast<float>(d + 0.3);
    const auto next = NextRatio(k);
    if (D > 2.5) {
      if (!next) return std::nullopt;
      k = *next;
      continue;
    }
    const float t = static_cast<float>(static_cast<double>(k) * d);
    // The top width of the same parabola at the depth with freeboard.
    const float T = static_cast<float>(t * std::sqrt(static_cast<double>(D) / d));
    // T and D as shown, rounded without writing them: the smallest flows try
    // millions of ratios.
    const float roundedT = RoundFixedSingle(T, 0);
    const float roundedD = RoundFixedSingle(D, 1);
    if (static_cast<float>(20.0 * roundedD) < roundedT) {
      c.Ratio = k;
      c.TopWidth = t;
      c.CenterDepth = d;
      c.TopWidthWithFreeboard = roundedT;
      c.CenterDepthWithFreeboard = roundedD;
      return c;
    }
    if (!next) return std::nullopt;
    k = *next;
  }
}

}  // namespace waterway
