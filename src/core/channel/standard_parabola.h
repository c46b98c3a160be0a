#pragma once
// The standard design of a grassed waterway of parabolic section (NRCS
// Engineering Field Handbook, chapter 7), beside the program's own sizing: the
// section is made stable at the permissible velocity with the lining at its
// least retardance (grass short), then deepened until it carries the peak flow
// with the lining at its most retardance (grass tall), then given 0.3 ft of
// freeboard. Manning's equation V = (1.49/n) R^(2/3) S^(1/2) in foot-second
// units with the n-VR relation of the class, 1/n = 6 ln(V·R) + C; a parabola
// of top width t and center depth d has the area 2/3·t·d and the hydraulic
// radius t²·d / (1.5·t² + 4·d²). Double precision throughout.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace waterway {

// V·R (ft²/s) that satisfies Manning's equation with the class's n-VR relation
// in a section of hydraulic radius R (ft, > 0) on the slope S (ft/ft, > 0): the
// largest root with V·R from the class's curve start up to endVR (ft²/s; no
// limit by default). None when no root lies there or classIndex is not 0..4.
// The velocity is the result over R.
std::optional<double> ManningVR(double radius, double slope, std::int16_t classIndex,
                                double endVR = std::numeric_limits<double>::infinity());

// The hydraulic radius R (ft) at which Manning's velocity with the class equals
// the velocity V (ft/s, > 0) on the slope S (ft/ft, > 0). Manning's velocity
// rises with R along the class's curve, so there is at most one; none when even
// the curve's start (V·R at its lowest) flows faster than V, or classIndex is
// not 0..4.
std::optional<double> StableHydraulicRadius(double velocity, double slope,
                                            std::int16_t classIndex);

// A parabola's flow section: top width and center depth (ft).
struct ParabolaFlow {
  double TopWidth = 0;     // t (ft)
  double CenterDepth = 0;  // d (ft)
};

// The parabola of area A (ft²) and hydraulic radius R (ft), both > 0: the
// smaller of the two depths that give both. None when no parabola has both,
// that is when A < √(128/2.25)·R² ≈ 7.54·R².
std::optional<ParabolaFlow> ParabolaOfAreaAndRadius(double area, double radius);

struct StandardParabolaInputs {
  double PeakFlow = 0;              // Q (cfs), > 0
  double PermissibleVelocity = 0;   // V (ft/s), > 0
  double Slope = 0;                 // S (ft/ft), > 0
  std::string_view StabilityClass;  // "A" to "E", the lining at its least retardance
  std::string_view CapacityClass;   // "A" to "E", the lining at its most retardance
};

// The section that is stable at V with the stability class.
struct StabilitySection {
  double HydraulicRadius = 0;  // R (ft) at which Manning's velocity is V
  double Area = 0;             // A = Q/V (ft²)
  double TopWidth = 0;         // t (ft) of the parabola with that A and R
  double CenterDepth = 0;      // d (ft)
};

// The same parabola (t²/d unchanged) at the smallest depth that carries Q with
// the capacity class; the stability depth when that already carries Q. Its
// capacity Area·Velocity is Q, except at the stability depth or where the
// capacity class first gives a velocity (a note says so).
struct CapacitySection {
  double TopWidth = 0;         // t (ft)
  double CenterDepth = 0;      // d (ft)
  double Area = 0;             // 2/3·t·d (ft²)
  double HydraulicRadius = 0;  // t²·d / (1.5·t² + 4·d²) (ft)
  double Velocity = 0;         // Manning's velocity with the capacity class (ft/s)
};

enum class StandardParabolaNoteKind {
  // No shallower depth has a Manning's velocity with the capacity class (no
  // root with V·R on its n-VR curve), and the first depth that has one carries
  // more than the peak flow at once.
  CapacityJumpsAtCurve,
  SteepSideSlope,  // the side slope at the top edge is steeper than 2 to 1
};

struct StandardParabolaNote {
  StandardParabolaNoteKind Kind;
  std::string Text;
};

// Side slopes steeper than this (horizontal per 1 vertical) cannot be mowed or
// crossed.
inline constexpr double kFlattestSteepSideSlope = 2.0;

struct StandardParabola {
  std::string_view StabilityClass;  // the classes used, "A" to "E"
  std::string_view CapacityClass;
  StabilitySection Stability;
  CapacitySection Capacity;
  double TopWidthWithFreeboard = 0;     // T = t·√(D/d) of the capacity section (ft), unrounded
  double CenterDepthWithFreeboard = 0;  // D = d + 0.3 (ft), unrounded
  std::string TopWidthText;             // T as the wizard shows it, "0"
  std::string CenterDepthText;          // D as the wizard shows it, "0.0"
  double SideSlope = 0;  // T/(4D): horizontal per 1 vertical at the top edge
  std::vector<StandardParabolaNote> Notes;  // in the order of the kinds
};

enum class NoStandardParabola {
  InvalidInput,                 // Q, V or S not finite and above 0, or a class not A to E
  VelocityBelowStabilityCurve,  // no R on the stability curve is as slow as V
  FlowTooSmall,                 // no parabola has the area Q/V and the stable R
  CapacityNotReached,           // no depth of the parabola carries Q with the capacity class
};

inline constexpr std::string_view kStandardParabolaInputText =
    "The peak flow, the permissible velocity and the channel slope must be numbers above 0, "
    "and both retardance classes one of A to E.";
inline constexpr std::string_view kVelocityBelowStabilityCurveText =
    "No hydraulic radius on the stability class's n-VR curve gives a velocity as low as the "
    "permissible velocity.";
inline constexpr std::string_view kFlowTooSmallText =
    "No parabola has the flow area Q/V and the hydraulic radius at which the stability class "
    "flows at the permissible velocity: the flow is too small for that velocity with that class.";
inline constexpr std::string_view kCapacityNotReachedText =
    "No depth of the stable parabola carries the peak flow with the capacity class.";

struct StandardParabolaOutcome {
  std::optional<StandardParabola> Parabola;  // no value: Reason and ReasonText say why
  NoStandardParabola Reason = NoStandardParabola::InvalidInput;
  std::string_view ReasonText;               // one of the texts above; empty with a parabola
  bool ok() const { return Parabola.has_value(); }
};

StandardParabolaOutcome DesignStandardParabola(const StandardParabolaInputs& in);

}  // namespace waterway
