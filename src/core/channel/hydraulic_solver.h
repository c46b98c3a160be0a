#pragma once
// Hydraulic radius of a grass-lined channel by Newton iteration inside a
// bracket. Manning's equation V = (1.49/n) R^(2/3) S^(1/2) in foot-second units,
// with the roughness of a grass lining depending on V·R and the retardance
// class (the n-VR relation): 1/n = 2.3·c + 2.1 + 6·ln(V·R).
//
// Every value the solver keeps is a 32-bit float; each formula runs in double
// and is rounded to float when stored, so the iteration is reproducible to the
// last bit.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/user_message.h"

namespace waterway {

// RetardanceConstant c of a class letter (kRetardanceCurves), compared exactly
// and case-sensitively: "A" -0.5, "B" 2, "C" 5, "D" 7, "E" 11. No value for any
// other text.
std::optional<float> RetardanceConstant(std::string_view retardanceClass);

// The solver's inputs, read from the page and valid: all finite and > 0.
struct HydraulicInputs {
  float Velocity = 0;            // V, permissible velocity (ft/s)
  float Slope = 0;               // S, channel slope (ft/ft)
  float RetardanceConstant = 0;  // c of the retardance class
};

// The texts the solver reads: txtPV (ft/s), txtChS (percent), txtRetardance.
struct HydraulicFields {
  std::string_view PermissibleVelocity;
  std::string_view ChannelSlope;
  std::string_view Retardance;
};

// Faults of the inputs, found before any formula is evaluated.
inline constexpr UserMessage kVelocityInputMessage = {
    kWarningTitle,
    "Please enter a permissible velocity (f/s) greater than 0, or pick a suitable cover."};
inline constexpr UserMessage kSlopeInputMessage = {
    kWarningTitle, "Please enter the channel slope (%) as a number greater than 0."};
inline constexpr UserMessage kRetardanceInputMessage = {
    kWarningTitle, "Please pick a retardance class from A to E."};

struct HydraulicInputsReading {
  std::optional<HydraulicInputs> Inputs;  // no value: Fault says which field to fix
  std::optional<UserMessage> Fault;
};

// V by the lenient reading of txtPV, S by the strict reading of txtChS divided
// by 100, c by the class letter; each stored as a float. The first field that
// is unusable (V or S not above 0 or beyond the float range, an unknown class)
// gives the fault, in the order velocity, slope, class.
HydraulicInputsReading ReadHydraulicInputs(const HydraulicFields& fields);

// F(R) = 1.49 R^(2/3) S^(1/2) (2.3c + 2.1 + 6 ln(V R)) - V: Manning's velocity at
// the hydraulic radius R (ft, > 0) minus the permissible velocity (ft/s).
// No value when F does not fit a float.
std::optional<float> VelocityResidual(const HydraulicInputs& in, float radius);

// F'(R) = R^(-1/3) S^(1/2) 0.993333 (2.3c + 2.1 + 6 ln(V R)) + 8.94 R^(-1/3) S^(1/2),
// with 0.993333 = 1.49·2/3 and 8.94 = 1.49·6 as written. R in feet, > 0.
// No value when F' does not fit a float.
std::optional<float> VelocityResidualSlope(const HydraulicInputs& in, float radius);

// The bracket the OK button starts from, the one the first escape narrows it
// to, and the limits of the iteration.
inline constexpr float kLowerBound = 0.001f;      // ft
inline constexpr float kUpperBound = 7.0f;        // ft
inline constexpr float kNarrowedUpperBound = 3.0f;  // ft
inline constexpr int kMaxNewtonSteps = 30000;     // per bracket
inline constexpr float kConvergedStep = 0.0001f;  // ft; a smaller step ends the iteration

// The modal input box that asks for a new upper bound once the iteration has
// left the narrowed bracket.
struct InputBoxRequest {
  std::string_view Prompt;
  std::string_view Title;
  std::string_view DefaultText;
};
inline constexpr InputBoxRequest kUpperBoundQuestion = {
    "Pleas input a new guessing Hydraulic Radius.", "Initial Guessing", "3"};

// Shows the input box and returns the text entered, or the empty text on Cancel.
using AskUpperBound = std::function<std::string(const InputBoxRequest&)>;

// The solver's working record after a Newton step.
struct NewtonState {
  std::int16_t Iteration = 0;  // Newton steps in the current bracket, from 1
  std::int16_t Attempt = 0;    // 1 in the starting bracket, 2 afterwards
  float Derivative = 0;        // F'(R) at the radius the step started from
  float Step = 0;              // F/F' (ft)
  float Residual = 0;          // F(R) at the radius the step started from (ft/s)
  float Radius = 0;            // the trial radius after the step (ft)
};

// One Newton step, as recorded when a trace is asked for.
struct NewtonStep {
  float Lower = 0;         // bracket in use (ft)
  float Upper = 0;
  float RadiusBefore = 0;  // trial radius the step started from (ft)
  NewtonState After;       // After.Radius is the new trial radius
};

enum class SolverEnd {
  Converged,          // HydraulicRadius holds the radius
  InvalidInput,       // a field was unusable; no step was taken
  UserGaveUp,         // Cancel, or an upper bound of 0 or without a leading number
  InvalidBound,       // an upper bound entered below 0 or beyond the float range
                      // (or a starting bracket not above 0)
  IterationLimit,     // kMaxNewtonSteps steps in one bracket without converging
};

inline constexpr UserMessage kUpperBoundInputMessage = {
    kWarningTitle, "Please enter an upper bound for the hydraulic radius (ft) greater than 0."};
inline constexpr UserMessage kNoConvergenceMessage = {
    kWarningTitle,
    "The hydraulic radius did not converge in 30000 steps. Please check the permissible "
    "velocity, the channel slope and the retardance."};

struct HydraulicRadiusOutcome {
  SolverEnd End = SolverEnd::InvalidInput;
  std::optional<float> HydraulicRadius;  // ft; only when End is Converged
  // Cleared only when the user gives up in the input box or enters an unusable
  // bound; the iteration limit leaves it set although there is no radius.
  bool SolverSucceeded = true;
  waterway::NewtonState NewtonState;  // after the last step taken
  int NewtonSteps = 0;                // over all brackets
  int QuestionsAsked = 0;
  std::optional<UserMessage> Fault;   // InvalidInput, InvalidBound, IterationLimit
  std::vector<NewtonStep> Trace;      // every step, when asked for
};

// Solves F(R) = 0 for the hydraulic radius. Each bracket starts at its midpoint.
// A step that leaves the bracket (a radius on a bound is inside) restarts the
// first time with the upper bound kNarrowedUpperBound, and from then on asks
// for a new upper bound, read leniently, with no limit on the questions. A step
// that cannot be held as a float has left every bracket. The bracket test comes
// before the convergence test. lower and upper in feet, both above 0; upper may
// lie below lower. `ask` may be empty, which answers Cancel.
HydraulicRadiusOutcome SolveHydraulicRadius(const HydraulicFields& fields,
                                            const AskUpperBound& ask,
                                            float lower = kLowerBound,
                                            float upper = kUpperBound, bool trace = false);
// The same solve on inputs already read from the fields.
HydraulicRadiusOutcome SolveHydraulicRadius(const HydraulicInputs& inputs, const AskUpperBound& ask,
                                            float lower = kLowerBound, float upper = kUpperBound,
                                            bool trace = false);

}  // namespace waterway
