#include "channel/standard_parabola.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>

#include "base/numeric.h"
#include "channel/channel_design.h"
#include "channel/permissible_velocity.h"
#include "channel/retardance.h"
#include "channel/retardance_classes.h"
#include "channel/section_check.h"
#include "hydrology/tr55.h"

namespace waterway {
namespace {

// Manning's velocity (ft/s) at the radius R (ft) and velocity v (ft/s) of the
// n-VR relation, minus v.
double ManningResidual(double v, double R, double slope, std::string_view cls) {
  const double C = CurveOffset(*RetardanceCurveIndex(cls));
  return 1.49 * std::pow(R, 2.0 / 3.0) * std::sqrt(slope) * (C + 6 * std::log(v * R)) - v;
}

struct WorkedCase {
  const char* name;
  double peakFlow, velocity, slope;
  const char *stability, *capacity;
  const char *T, *D;
  // The stability section's t to tenths and d to hundredths, the capacity
  // depth and velocity to tenths; empty where not checked.
  const char *t = "", *d = "", *capacityDepth = "", *capacityVelocity = "";
};

void PrintTo(const WorkedCase& c, std::ostream* os) { *os << c.name; }

class WorkedParabolas : public testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedParabolas, GiveTheFigures) {
  const auto& c = GetParam();
  const auto r = DesignStandardParabola({c.peakFlow, c.velocity, c.slope, c.stability, c.capacity});
  ASSERT_TRUE(r.ok()) << r.ReasonText;
  const StandardParabola& p = *r.Parabola;
  EXPECT_EQ(p.TopWidthText, c.T);
  EXPECT_EQ(p.CenterDepthText, c.D);
  if (*c.t) {
    EXPECT_EQ(FormatFixed(p.Stability.TopWidth, 1), c.t);
  }
  if (*c.d) {
    EXPECT_EQ(FormatFixed(p.Stability.CenterDepth, 2), c.d);
  }
  if (*c.capacityDepth) {
    EXPECT_EQ(FormatFixed(p.Capacity.CenterDepth, 1), c.capacityDepth);
  }
  if (*c.capacityVelocity) {
    EXPECT_EQ(FormatFixed(p.Capacity.Velocity, 1), c.capacityVelocity);
  }
}

INSTANTIATE_TEST_SUITE_P(
    StandardParabola, WorkedParabolas,
    testing::Values(
        WorkedCase{"Q112V8DB", 112, 8, 0.03, "D", "B", "16", "2.3", "13.3", "1.57", "2.0", "5.6"},
        WorkedCase{"Q112V8DC", 112, 8, 0.03, "D", "C", "15", "2.0", "13.3", "1.57"},
        WorkedCase{"Q112V8DD", 112, 8, 0.03, "D", "D", "15", "1.9", "13.3", "1.57", "1.6", "8.0"},
        WorkedCase{"Q112V5DB", 112, 5, 0.03, "D", "B", "43", "1.7"},
        // A capacity class of less retardance than the stability class: the
        // stable section already carries the flow and is not made shallower.
        WorkedCase{"Q112V8DE", 112, 8, 0.03, "D", "E", "15", "1.9", "13.3", "1.57", "1.6"}),
    [](const auto& info) { return info.param.name; });

// With one class for both, the capacity section is the stable one, which is the
// section check's parabola of area Q/V and the solver's radius.
TEST(DesignStandardParabola, OneClassGivesTheSectionChecksParabola) {
  for (const auto& [velocity, cls] : {std::pair{"8", "D"}, std::pair{"4", "C"}, std::pair{"8", "E"}}) {
    SCOPED_TRACE(cls);
    const ChannelDesignFields fields{"112", velocity, "3", cls};
    const auto design = DesignChannel(fields, {});
    const auto check = CheckDesignedSection(fields, design);
    ASSERT_TRUE(check && check->Consistent);
    const auto r = DesignStandardParabola({112, std::stod(velocity), 0.03, cls, cls});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.Parabola->TopWidthText, check->Consistent->Texts[2]);
    EXPECT_EQ(r.Parabola->CenterDepthText, check->Consistent->Texts[3]);
    // The solver's radius is a float; the figures agree to its precision.
    EXPECT_NEAR(r.Parabola->Stability.HydraulicRadius, *design.HydraulicRadius, 1e-6);
    EXPECT_NEAR(r.Parabola->Capacity.CenterDepth, check->Consistent->CenterDepth, 1e-5);
    EXPECT_NEAR(r.Parabola->TopWidthWithFreeboard, check->Consistent->TopWidthWithFreeboard, 1e-4);
  }
}

// The typical run: the TR-55 peak of the starting watershed, Bermuda grass at
// its permissible velocity on a 3 % slope.
TEST(DesignStandardParabola, TypicalRunAfterTheTr55Peak) {
  const auto peak = CalculatePeakFlow("3", "100", "72", "6500", "4.4", std::nullopt);
  ASSERT_TRUE(peak.ok());
  const auto tr55 = Tr55PeakBeside(*peak.result, "100", "4.4");
  ASSERT_TRUE(tr55);
  EXPECT_EQ(FormatFixed(tr55->Peak, 0), "63");
  const auto velocity = UpdatePermissibleVelocity(0, "3", SoilErodibility::ErosionResistant);
  ASSERT_EQ(velocity.PermissibleVelocityText, "8");
  const auto classes = DefaultDesignClasses(0, "");
  ASSERT_TRUE(classes);
  ASSERT_EQ(classes->Stability, "D");
  ASSERT_EQ(classes->Capacity, "B");

  const auto r = DesignStandardParabola({tr55->Peak, 8, 0.03, classes->Stability, classes->Capacity});
  ASSERT_TRUE(r.ok()) << r.ReasonText;
  const StandardParabola& p = *r.Parabola;
  EXPECT_EQ(p.TopWidthText, "8");
  EXPECT_EQ(p.CenterDepthText, "2.7");
  EXPECT_EQ(FormatFixed(p.Stability.TopWidth, 1), "6.3");
  EXPECT_EQ(FormatFixed(p.Stability.CenterDepth, 2), "1.87");
  EXPECT_EQ(FormatFixed(p.SideSlope, 1), "0.7");
  ASSERT_EQ(p.Notes.size(), 1u);
  EXPECT_EQ(p.Notes[0].Kind, StandardParabolaNoteKind::SteepSideSlope);
  EXPECT_EQ(p.Notes[0].Text,
            "The side slope at the top edge, 0.7 to 1, is steeper than 2 to 1: too steep to mow "
            "or cross.");

  for (const auto& [capacity, T, D] : {std::tuple{"C", "7", "2.3"}, std::tuple{"D", "7", "2.2"}}) {
    SCOPED_TRACE(capacity);
    const auto other = DesignStandardParabola({tr55->Peak, 8, 0.03, "D", capacity});
    ASSERT_TRUE(other.ok());
    EXPECT_EQ(other.Parabola->TopWidthText, T);
    EXPECT_EQ(other.Parabola->CenterDepthText, D);
  }
}

TEST(DesignStandardParabola, WideSectionsHaveNoSideSlopeNote) {
  const auto r = DesignStandardParabola({112, 5, 0.03, "D", "B"});
  ASSERT_TRUE(r.ok());
  EXPECT_GE(r.Parabola->SideSlope, 2);
  EXPECT_TRUE(r.Parabola->Notes.empty());
}

// With class A, Manning's equation in v·R has no root at all in a section too
// shallow; the first that has one has the double root v·R = e^((6 - C)/6) =
// 2.32 ft²/s, and this wide parabola then carries 329 cfs at once.
TEST(DesignStandardParabola, SaysWhenTheCapacityClassFirstGivesAVelocityAboveTheFlow) {
  const auto r = DesignStandardParabola({112, 3, 0.03, "D", "A"});
  ASSERT_TRUE(r.ok());
  const StandardParabola& p = *r.Parabola;
  EXPECT_NEAR(p.Capacity.Velocity * p.Capacity.HydraulicRadius,
              std::exp((6 - CurveOffset(*RetardanceCurveIndex("A"))) / 6), 1e-6);
  EXPECT_EQ(p.TopWidthText, "153");
  EXPECT_EQ(p.CenterDepthText, "2.2");
  ASSERT_EQ(p.Notes.size(), 1u);
  EXPECT_EQ(p.Notes[0].Kind, StandardParabolaNoteKind::CapacityJumpsAtCurve);
  EXPECT_EQ(p.Notes[0].Text,
            "No shallower section has a velocity on the capacity class's n-VR curve; at this "
            "depth the section carries 329 cfs, more than the peak flow.");
}

class EverySection
    : public testing::TestWithParam<std::tuple<double, double, const char*, const char*>> {};

// Each figure by what it satisfies, over flows, velocities and class pairs.
TEST_P(EverySection, SatisfiesItsDefinitions) {
  const auto [Q, V, stability, capacity] = GetParam();
  const double S = 0.03;
  const auto r = DesignStandardParabola({Q, V, S, stability, capacity});
  if (!r.ok()) {
    // Only for a flow too small for its velocity: no parabola of A and R.
    ASSERT_EQ(r.Reason, NoStandardParabola::FlowTooSmall) << r.ReasonText;
    const auto R = StableHydraulicRadius(V, S, *RetardanceCurveIndex(stability));
    ASSERT_TRUE(R);
    EXPECT_LT(Q / V, std::sqrt(128 / 2.25) * *R * *R);
    return;
  }
  const StandardParabola& p = *r.Parabola;
  const StabilitySection& s = p.Stability;
  EXPECT_NEAR(ManningResidual(V, s.HydraulicRadius, S, stability), 0, 1e-9 * V);
  EXPECT_NEAR(s.Area, Q / V, 1e-12 * s.Area);
  EXPECT_NEAR(2.0 / 3.0 * s.TopWidth * s.CenterDepth, s.Area, 1e-12 * s.Area);
  const double t = s.TopWidth, d = s.CenterDepth;
  EXPECT_NEAR(t * t * d / (1.5 * t * t + 4 * d * d), s.HydraulicRadius, 1e-12);

  const CapacitySection& c = p.Capacity;
  const double shape = t * t / d;
  EXPECT_NEAR(c.TopWidth * c.TopWidth / c.CenterDepth, shape, 1e-9 * shape);
  EXPECT_GE(c.CenterDepth, d);
  EXPECT_NEAR(ManningResidual(c.Velocity, c.HydraulicRadius, S, capacity), 0, 1e-9 * c.Velocity);
  EXPECT_GE(c.Velocity * c.HydraulicRadius,
            kRetardanceCurves[static_cast<std::size_t>(*RetardanceCurveIndex(capacity))].CurveStartVR);
  EXPECT_GE(c.Area * c.Velocity, Q * (1 - 1e-12));
  const bool jumps = !p.Notes.empty() && p.Notes[0].Kind == StandardParabolaNoteKind::CapacityJumpsAtCurve;
  if (c.CenterDepth > d && !jumps) {
    EXPECT_NEAR(c.Area * c.Velocity, Q, 1e-9 * Q);
  }
  if (jumps) {
    // Where the capacity class first gives a velocity, it carries more than Q
    // at once: a hair shallower it gives none.
    EXPECT_GT(c.CenterDepth, d);
    EXPECT_GT(c.Area * c.Velocity, Q);
    const double shallower = c.CenterDepth * (1 - 1e-9), top = std::sqrt(shape * shallower);
    const double radius = top * top * shallower / (1.5 * top * top + 4 * shallower * shallower);
    EXPECT_FALSE(ManningVR(radius, S, *RetardanceCurveIndex(capacity)));
  }
  // The largest root: above it, Manning's velocity stays below v.
  EXPECT_LT(ManningResidual(c.Velocity * 1.001, c.HydraulicRadius, S, capacity), 0);

  EXPECT_DOUBLE_EQ(p.CenterDepthWithFreeboard, c.CenterDepth + 0.3);
  EXPECT_NEAR(p.TopWidthWithFreeboard * p.TopWidthWithFreeboard / p.CenterDepthWithFreeboard,
              shape, 1e-9 * shape);
  EXPECT_DOUBLE_EQ(p.SideSlope, p.TopWidthWithFreeboard / (4 * p.CenterDepthWithFreeboard));
  EXPECT_EQ(p.Notes.size(), (p.SideSlope < 2 ? 1u : 0u) + (jumps ? 1u : 0u));
}

INSTANTIATE_TEST_SUITE_P(StandardParabola, EverySection,
                         testing::Combine(testing::Values(5.0, 63.0, 112.0, 600.0),
                                          testing::Values(3.0, 5.0, 8.0),
                                          testing::Values("B", "C", "D", "E"),
                                          testing::Values("A", "B", "C", "D")));

struct NoneCase {
  const char* name;
  StandardParabolaInputs in;
  NoStandardParabola reason;
  std::string_view text;
};

void PrintTo(const NoneCase& c, std::ostream* os) { *os << c.name; }

class NoParabola : public testing::TestWithParam<NoneCase> {};

TEST_P(NoParabola, SaysWhy) {
  const auto& c = GetParam();
  const auto r = DesignStandardParabola(c.in);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.Reason, c.reason);
  EXPECT_EQ(r.ReasonText, c.text);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
using N = NoStandardParabola;

INSTANTIATE_TEST_SUITE_P(
    StandardParabola, NoParabola,
    testing::Values(
        // Q/V 0.125 ft² against 7.54 R² = 7.7 ft² at R 1.01 ft.
        NoneCase{"FlowTooSmall", {1, 8, 0.03, "D", "B"}, N::FlowTooSmall, kFlowTooSmallText},
        // Class A at its curve's start (V·R 2) already flows at 2.1 ft/s.
        NoneCase{"VelocityBelowCurve", {112, 1, 0.03, "A", "A"}, N::VelocityBelowStabilityCurve,
                 kVelocityBelowStabilityCurveText},
        // A narrow stable parabola's radius never exceeds t²/(4d) = 1.65 ft,
        // too little for class A's curve on this slope however deep it gets.
        NoneCase{"CapacityNotReached", {0.7, 1, 0.0055, "E", "A"}, N::CapacityNotReached,
                 kCapacityNotReachedText},
        NoneCase{"NoFlow", {0, 8, 0.03, "D", "B"}, N::InvalidInput, kStandardParabolaInputText},
        NoneCase{"NaNVelocity", {112, kNaN, 0.03, "D", "B"}, N::InvalidInput,
                 kStandardParabolaInputText},
        NoneCase{"InfiniteSlope", {112, 8, kInf, "D", "B"}, N::InvalidInput,
                 kStandardParabolaInputText},
        NoneCase{"NegativeSlope", {112, 8, -0.03, "D", "B"}, N::InvalidInput,
                 kStandardParabolaInputText},
        NoneCase{"LowerCaseClass", {112, 8, 0.03, "d", "B"}, N::InvalidInput,
                 kStandardParabolaInputText},
        NoneCase{"NoCapacityClass", {112, 8, 0.03, "D", ""}, N::InvalidInput,
                 kStandardParabolaInputText}),
    [](const auto& info) { return info.param.name; });

// The capacity velocity is not cut at the VR chart's 20 ft²/s, where the
// section check stops.
TEST(ManningVR, HasNoUpperLimitUnlessGivenOne) {
  const double R = 1.4646, S = 0.05;  // the section check's 600 cfs on 5 %
  const auto cls = *RetardanceCurveIndex("D");
  EXPECT_FALSE(ManningVR(R, S, cls, 20));
  const auto vr = ManningVR(R, S, cls);
  ASSERT_TRUE(vr);
  EXPECT_GT(*vr, 20);
  EXPECT_NEAR(ManningResidual(*vr / R, R, S, "D"), 0, 1e-9 * *vr);
  EXPECT_FALSE(ManningVR(R, S, 5));
  EXPECT_FALSE(ManningVR(R, S, -1));
}

}  // namespace
}  // namespace waterway
