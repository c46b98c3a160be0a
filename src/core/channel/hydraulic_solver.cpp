/*
 * Finds the hydraulic radius at which Manning's velocity equals the permissible one, by Newton
 * steps kept inside a bracket. The text overload reads the fields and hands over to the numeric
 * one, which runs an outer loop over brackets and an inner loop over steps. TakeNewtonStep updates
 * the shared NewtonState from the residual and its slope, and OutsideBracket decides whether the
 * bracket still holds. Only the upper bound is ever replaced; the lower one stays as passed.
 */
#include "channel/hydraulic_solver.h"

#include <cmath>
#include <cstddef>

#include "base/numeric.h"
#include "channel/retardance_classes.h"

namespace waterway {
namespace {

// The bracket test: t = (lower - R)(R - upper), stored as a float, is negative
// when R lies outside. A product beyond the float range keeps its sign; one
// that underflows to 0 counts as on a bound, hence inside.
bool OutsideBracket(float lower, float radius, float upper) {
  // With bounds 0.001 and 7, R = 8 gives (-7.999)(1), negative and outside, while R = 2 gives
  // (-1.999)(-5), positive and inside. The sign comes out the same when the two bounds are
  // swapped, so upper may lie below lower.
  double t = (static_cast<double>(lower) - radius) * (static_cast<double>(radius) - upper);
  if (auto stored = StoreSingle(t)) return *stored < 0;
  return t < 0;
}

// One Newton step from s.Radius. False when a value of the step does not fit a
// float: the step then lands beyond any bracket a float can bound.
bool TakeNewtonStep(const HydraulicInputs& in, NewtonState& s) {
  // Residual and slope must both be taken at the old radius, so Radius is written last. After an
  // early false, s mixes new values with those of the previous step, and its Radius is still the
  // old one.
  auto residual = VelocityResidual(in, s.Radius);
  if (!residual) return false;
  s.Residual = *residual;
  auto derivative = VelocityResidualSlope(in, s.Radius);
  if (!derivative) return false;
  s.Derivative = *derivative;
  auto step = StoreSingle(static_cast<double>(s.Residual) / s.Derivative);
  if (!step) return false;
  s.Step = *step;
  auto radius = StoreSingle(static_cast<double>(s.Radius) - s.Step);
  if (!radius) return false;
  s.Radius = *radius;
  return true;
}

bool UsableBound(float bound) { return std::isfinite(bound) && bound > 0; }

}  // namespace

std::optional<float> RetardanceConstant(std::string_view retardanceClass) {
  const auto index = RetardanceCurveIndex(retardanceClass);
  if (!index) return std::nullopt;
  return kRetardanceCurves[static_cast<std::size_t>(*index)].Constant;
}

HydraulicInputsReading ReadHydraulicInputs(const HydraulicFields& fields) {
  HydraulicInputsReading r;
  HydraulicInputs in;

  auto v = LeadingNumber(fields.PermissibleVelocity);
  auto velocity = v ? StoreSingle(*v) : std::nullopt;
  if (!velocity || !(*velocity > 0)) {
    r.Fault = kVelocityInputMessage;
    return r;
  }
  in.Velocity = *velocity;

  auto percent = StrictNumber(fields.ChannelSlope);
  // The field is in percent and the formulas need ft/ft: "4" is stored as 0.04.
  auto slope = percent ? StoreSingle(*percent / 100.0) : std::nullopt;
  if (!slope || !(*slope > 0)) {  // a slope that underflows to 0 is no slope either
    r.Fault = kSlopeInputMessage;
    return r;
  }
  in.Slope = *slope;

  auto c = RetardanceConstant(fields.Retardance);
  if (!c) {
    r.Fault = kRetardanceInputMessage;
    return r;
  }
  in.RetardanceConstant = *c;
  r.Inputs = in;
  return r;
}

std::optional<float> VelocityResidual(const HydraulicInputs& in, float radius) {
  // The logarithm and the negative power of R need a radius above 0; NaN fails the first test as
  // well.
  if (!(radius > 0) || !std::isfinite(radius)) return std::nullopt;
  const double V = in.Velocity, S = in.Slope, c = in.RetardanceConstant, R = radius;
  // With V = 4, S = 0.04, c = 5 and R = 1 the bracket is 11.5 + 2.1 + 8.32 = 21.92, and 1.49 · 0.2
  // · 21.92 - 4 = 2.53: the flow is too fast, so the root lies at a smaller radius.
  return StoreSingle(1.49 * std::pow(R, 2.0 / 3.0) * std::pow(S, 0.5) *
                         (2.3 * c + 2.1 + 6 * std::log(V * R)) -
                     V);
}

std::optional<float> VelocityResidualSlope(const HydraulicInputs& in, float radius) {
  if (!(radius > 0) || !std::isfinite(radius)) return std::nullopt;
  const double V = in.Velocity, S = in.Slope, c = in.RetardanceConstant, R = radius;
  // The product rule gives two terms, one from the power of R and one from the logarithm. For the
  // same example they are 4.35 + 1.79 = 6.14, so the step is 2.53 / 6.14 = 0.41 and the radius
  // moves from 1 to about 0.59.
  return StoreSingle(std::pow(R, -1.0 / 3.0) * std::sqrt(S) * 0.993333 *
                         (2.3 * c + 2.1 + 6 * std::log(V * R)) +
                     8.94 * std::pow(R, -1.0 / 3.0) * std::sqrt(S));
}

HydraulicRadiusOutcome SolveHydraulicRadius(const HydraulicFields& fields,
                                            const AskUpperBound& ask, float lower,
                                            float upper, bool trace) {
  auto reading = ReadHydraulicInputs(fields);
  if (!reading.Inputs) {
    HydraulicRadiusOutcome out;
    out.End = SolverEnd::InvalidInput;
    out.Fault = reading.Fault;
    return out;
  }
  return SolveHydraulicRadius(*reading.Inputs, ask, lower, upper, trace);
}

HydraulicRadiusOutcome SolveHydraulicRadius(const HydraulicInputs& in, const AskUpperBound& ask, float lower,
                                            float upper, bool trace) {
  HydraulicRadiusOutcome out;
  if (!UsableBound(lower) || !UsableBound(upper)) {
    out.End = SolverEnd::InvalidBound;
    out.Fault = kUpperBoundInputMessage;
    return out;
  }

  // A reference into the result, so every return below carries the state of the last step.
  NewtonState& s = out.NewtonState;
  s.Attempt = 1;
  for (;;) {
    // A new bracket starts from its midpoint.
    s.Radius = static_cast<float>((static_cast<double>(lower) + upper) * 0.5);
    for (s.Iteration = 1;; s.Iteration = static_cast<std::int16_t>(s.Iteration + 1)) {
      // The counter reaches at most 30001, which still fits its 16 bits.
      if (s.Iteration > kMaxNewtonSteps) {
        out.End = SolverEnd::IterationLimit;
        out.Fault = kNoConvergenceMessage;
        return out;
      }
      const float before = s.Radius;
      const bool held = TakeNewtonStep(in, s);
      ++out.NewtonSteps;
      if (trace) out.Trace.push_back({lower, upper, before, s});
      // When the step was not held, s.Radius is out of date, so it must not be tested. A tiny step
      // that ends outside the bracket is not accepted as converged.
      if (!held || OutsideBracket(lower, s.Radius, upper)) break;
      if (kConvergedStep > std::fabs(s.Step)) {
        out.End = SolverEnd::Converged;
        out.HydraulicRadius = s.Radius;
        return out;
      }
    }

    // The step left the bracket.
    if (s.Attempt == 1) {
      // This replaces whatever upper bound the caller passed. With the default lower bound, the
      // restart begins at 1.5005 instead of 3.5005.
      upper = kNarrowedUpperBound;
      s.Attempt = 2;
      continue;
    }
    ++out.QuestionsAsked;
    const std::string answer = ask ? ask(kUpperBoundQuestion) : std::string();
    auto value = LeadingNumber(answer);
    auto bound = value ? StoreSingle(*value) : std::nullopt;
    if (bound && *bound == 0) {  // Cancel, empty, 0, or no leading number
      out.End = SolverEnd::UserGaveUp;
      out.SolverSucceeded = false;
      return out;
    }
    if (!bound || *bound < 0) {
      out.End = SolverEnd::InvalidBound;
      out.SolverSucceeded = false;
      out.Fault = kUpperBoundInputMessage;
      return out;
    }
    // Attempt stays at 2, so the next escape asks again instead of narrowing.
    upper = *bound;
  }
}

}  // namespace waterway
