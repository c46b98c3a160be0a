#include "channel/channel_sizing.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "app/numeric.h"

namespace waterway {
namespace {

std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }
float FromBits(std::uint32_t b) { return std::bit_cast<float>(b); }

// The smallest float in [from, to] (both >= 0) for which the monotone `holds`
// is true, given that it holds for `to`. Non-negative floats order like their
// bit patterns. `guess`, where the change is expected, cuts the bisection short.
template <class Predicate>
float FirstWhere(float from, float to, float guess, Predicate holds) {
  if (holds(from)) return from;
  std::uint32_t lo = Bits(from), hi = Bits(to);  // !holds(lo), holds(hi)
  if (guess > from && guess < to) {
    constexpr std::uint32_t kSpan = 8;
    const std::uint32_t g = Bits(guess);
    const std::uint32_t below = std::max(lo, g > kSpan ? g - kSpan : 0u);
    const std::uint32_t above = std::min(hi, g + kSpan);
    if (!holds(FromBits(below))) lo = below;
    if (holds(FromBits(above))) hi = above;
  }
  while (hi - lo > 1) {
    const std::uint32_t mid = lo + (hi - lo) / 2;
    if (holds(FromBits(mid))) hi = mid;
    else lo = mid;
  }
  return FromBits(hi);
}

// The display rounding of the ratio test, for values that drift slowly from
// one ratio to the next. RoundFixed is monotone, so the floats that share one
// rounded value form an interval; once its ends are found (with RoundFixed
// itself) every value inside needs no formatting. The smallest flows try
// millions of ratios.
class SteadyRounding {
 public:
  explicit SteadyRounding(int decimals) : decimals_(decimals) {}

  // float(RoundFixed(value, decimals)).
  float operator()(float value) {
    if (!(value >= low_ && value <= high_)) Learn(value);
    return rounded_;
  }

 private:
  void Learn(float x) {
    const double r = RoundFixed(x, decimals_);
    rounded_ = static_cast<float>(r);
    if (!(x >= 0) || !std::isfinite(x)) {
      low_ = high_ = x;
      return;
    }
    const double half = 0.5 * std::pow(10.0, -decimals_);
    auto reaches = [&](float f) { return RoundFixed(f, decimals_) >= r; };
    auto passes = [&](float f) { return RoundFixed(f, decimals_) > r; };
    low_ = FirstWhere(0.0f, x, static_cast<float>(r - half), reaches);
    constexpr float kMax = std::numeric_limits<float>::max();
    if (!passes(kMax)) {
      high_ = kMax;
      return;
    }
    high_ = FromBits(Bits(FirstWhere(x, kMax, static_cast<float>(r + half), passes)) - 1);
  }

  int decimals_;
  float low_ = 1, high_ = 0;  // empty until the first value
  float rounded_ = 0;
};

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

  SteadyRounding wholeFeet(0), tenths(1);
  ParabolicChannel c;
  float k = 21.0f;
  for (;;) {
    ++c.RatiosTried;
    // The depth at which the wetted perimeter times R equals the flow area.
    const auto depth = StoreSingle(A / ((k + 0.67 / k) * R));
    if (depth && *depth == 0) return std::nullopt;  // it only shrinks as k grows
    // A depth beyond the float range is far deeper than 2.5 ft.
    const float d = depth.value_or(std::numeric_limits<float>::infinity());
    const float D = depth ? static_cast<float>(d + 0.3) : d;
    const auto next = NextRatio(k);
    if (D > 2.5) {
      if (!next) return std::nullopt;
      k = *next;
      continue;
    }
    const float t = static_cast<float>(static_cast<double>(k) * d);
    // The top width of the same parabola at the depth with freeboard.
    const float T = static_cast<float>(t * std::sqrt(static_cast<double>(D) / d));
    const float roundedT = wholeFeet(T);
    const float roundedD = tenths(D);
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
