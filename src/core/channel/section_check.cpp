#include "channel/section_check.h"

#include <cmath>

#include "app/numeric.h"
#include "channel/hydraulic_solver.h"
#include "charts/vr_chart.h"

namespace waterway {
namespace {

bool Usable(float x) { return std::isfinite(x) && x > 0; }

// The smallest x in [lo, hi] for which the monotone `holds` is true, given that
// it holds at hi, to the resolution of a double.
template <class Predicate>
double FirstWhere(double lo, double hi, Predicate holds) {
  if (holds(lo)) return lo;
  // !holds(lo), holds(hi); any double interval closes within about 2100 halvings.
  for (;;) {
    const double mid = lo + (hi - lo) / 2;
    if (!(mid > lo && mid < hi)) return hi;
    if (holds(mid)) hi = mid;
    else lo = mid;
  }
}

// Manning's equation with the n-VR relation, v = 1.49 Rs^(2/3) S^(1/2) (C + 6 ln(v Rs)),
// taken in u = v·Rs (ft²/s): h(u) = u - W (C + 6 ln u) with W = 1.49 Rs^(5/3) S^(1/2).
// h'' = 6W/u² > 0, so h is convex: at most two roots, one on each side of its
// minimum at u = 6W, and h rises through zero at the larger one. A root on the
// falling side alone would need h(start) ≥ 0 > h(20), i.e.
// start/(C + 6 ln start) ≥ W > 20/(C + 6 ln 20), which no class allows (A 0.39 vs
// 1.06, B 0.15 vs 0.81, C 0.047 vs 0.63, D 0.023 vs 0.55, E 0.0074 vs 0.44). So the
// largest root in [start, 20] is where h rises through zero between its lowest point
// in the range and 20, if it gets to zero there at all.
std::optional<double> ManningVR(double sectionRadius, double slope, double offset,
                                double start) {
  constexpr double kEnd = 20;  // ft²/s, the right edge of the VR chart
  const double W = 1.49 * std::pow(sectionRadius, 2.0 / 3.0) * std::sqrt(slope) * sectionRadius;
  auto h = [&](double u) { return u - W * (offset + 6 * std::log(u)); };
  const double lowest = std::fmin(std::fmax(6 * W, start), kEnd);
  if (h(lowest) > 0 || h(kEnd) < 0) return std::nullopt;
  return FirstWhere(lowest, kEnd, [&](double u) { return h(u) >= 0; });
}

// The parabola of area A (ft²) and hydraulic radius R (ft): with t = 1.5 A/d the
// area is A for every d, and the radius is R where
// g(d) = 4 R d⁴ - 2.25 A² d + 3.375 A² R = 0. g(0) > 0 and g is convex with its
// minimum at d_min = (2.25 A² / (16 R))^(1/3), where g = 1.6875 A² (2R - d_min);
// so roots exist iff d_min ≥ 2R, i.e. 2.25 A² ≥ 128 R⁴, and the smaller lies in
// [1.5 R, d_min] (g(1.5 R) = 4 R (1.5 R)⁴ > 0).
std::optional<ConsistentSection> ConsistentParabola(double A, double R) {
  if (!(2.25 * A * A >= 128 * (R * R) * (R * R))) return std::nullopt;
  const double dMin = std::cbrt(2.25 * A * A / (16 * R));
  // g / A², which keeps the terms within range for any float inputs.
  auto g = [&](double d) { return 4 * R * (d * d) * (d * d) / (A * A) - 2.25 * d + 3.375 * R; };
  ConsistentSection s;
  s.CenterDepth = FirstWhere(1.5 * R, dMin, [&](double d) { return g(d) <= 0; });
  s.TopWidth = 1.5 * A / s.CenterDepth;
  s.CenterDepthWithFreeboard = s.CenterDepth + 0.3;
  s.TopWidthWithFreeboard = s.TopWidth * std::sqrt(s.CenterDepthWithFreeboard / s.CenterDepth);
  s.Texts = ResultTexts(s.TopWidth, s.CenterDepth, s.TopWidthWithFreeboard,
                        s.CenterDepthWithFreeboard);
  return s;
}

std::optional<SectionCheck> Check(const ChannelDesignFields& fields, const ChannelInputs& read,
                                  const ParabolicChannel& channel, float hydraulicRadius) {
  return CheckParabolicSection({read.PeakFlow, read.Hydraulic.Velocity, read.Hydraulic.Slope,
                                fields.Retardance, channel.TopWidth, channel.CenterDepth,
                                hydraulicRadius});
}

}  // namespace

std::optional<SectionCheck> CheckParabolicSection(const SectionCheckInputs& in) {
  const auto curve = RetardanceCurveIndex(in.RetardanceClass);
  if (!curve) return std::nullopt;
  for (float x : {in.PeakFlow, in.Velocity, in.Slope, in.TopWidth, in.CenterDepth,
                  in.HydraulicRadius})
    if (!Usable(x)) return std::nullopt;

  const double Q = in.PeakFlow, V = in.Velocity, t = in.TopWidth, d = in.CenterDepth;
  SectionCheck r;
  r.PermissibleVelocity = in.Velocity;
  r.SectionArea = 2.0 / 3.0 * t * d;
  r.SectionRadius = t * t * d / (1.5 * t * t + 4 * d * d);
  r.CapacityAtPermissibleVelocity = r.SectionArea * V;
  r.CapacityRatio = r.CapacityAtPermissibleVelocity / Q;
  if (const auto vr = ManningVR(r.SectionRadius, in.Slope, CurveOffset(*curve),
                                kRetardanceCurves[static_cast<std::size_t>(*curve)].CurveStartVR)) {
    r.ManningVelocity = *vr / r.SectionRadius;
    r.ManningCapacity = r.SectionArea * *r.ManningVelocity;
  }
  r.Consistent = ConsistentParabola(Q / V, in.HydraulicRadius);
  return r;
}

std::optional<SectionCheck> CheckDesignedSection(const ChannelDesignFields& fields,
                                                 const ChannelDesign& design) {
  if (!design.Channel || !design.HydraulicRadius) return std::nullopt;
  const auto read = ReadChannelInputs(fields).Inputs;
  if (!read) return std::nullopt;
  return Check(fields, *read, *design.Channel, *design.HydraulicRadius);
}

std::optional<SectionCheck> CheckDesignedSection(const ChannelDesignFields& fields,
                                                 float hydraulicRadius) {
  const auto read = ReadChannelInputs(fields).Inputs;
  if (!read) return std::nullopt;
  const auto channel =
      SizeParabolicChannel(read->PeakFlow, read->Hydraulic.Velocity, hydraulicRadius);
  if (!channel) return std::nullopt;
  return Check(fields, *read, *channel, hydraulicRadius);
}

SectionCheckLine SummarizeSectionCheck(const SectionCheck& check) {
  SectionCheckLine line;
  line.BelowPeakFlow = check.CapacityRatio < 1;
  line.Text = "Section check: carries at most " +
              FormatFixed(std::floor(check.CapacityAtPermissibleVelocity), 0) + " cfs at " +
              ShortestText(check.PermissibleVelocity) + " ft/s, " +
              FormatFixed(std::floor(100 * check.CapacityRatio), 0) + " % of the peak flow";
  return line;
}

std::optional<SectionCheck> SectionCheckOf(const DesignRecord& r) {
  if (!r.HydraulicRadius || r.Text("txtResults(0)").empty()) return std::nullopt;
  const std::string peak = r.Text("txtPeakFlow"), velocity = r.Text("txtPV"), slope = r.Text("txtChS"),
                    retardance = r.Text("txtRetardance");
  return CheckDesignedSection({peak, velocity, slope, retardance}, *r.HydraulicRadius);
}

}  // namespace waterway
