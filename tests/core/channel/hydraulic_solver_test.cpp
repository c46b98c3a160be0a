#include "channel/hydraulic_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace waterway {
namespace {

// The input box: answers from a script, Cancel (the empty text) once the
// script runs out, and remembers what it was asked.
class ScriptedInputBox {
 public:
  explicit ScriptedInputBox(std::vector<std::string> answers = {})
      : answers_(std::move(answers)) {}
  AskUpperBound asker() {
    return [this](const InputBoxRequest& request) {
      asked.push_back(request);
      return next_ < answers_.size() ? answers_[next_++] : std::string();
    };
  }
  std::vector<InputBoxRequest> asked;

 private:
  std::vector<std::string> answers_;
  std::size_t next_ = 0;
};

const HydraulicFields kDefaults{"8", "3", "D"};

// A printed figure matches when it is the value rounded to the digits shown.
void ExpectPrinted(float value, const char* printed) {
  const std::string text(printed);
  const auto point = text.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
  EXPECT_NEAR(value, std::strtod(printed, nullptr), 0.5 * std::pow(10.0, -decimals))
      << "printed " << printed;
}

TEST(RetardanceConstant, TakesOnlyTheFiveCapitalLetters) {
  EXPECT_EQ(RetardanceConstant("A"), -0.5f);
  EXPECT_EQ(RetardanceConstant("B"), 2.0f);
  EXPECT_EQ(RetardanceConstant("C"), 5.0f);
  EXPECT_EQ(RetardanceConstant("D"), 7.0f);
  EXPECT_EQ(RetardanceConstant("E"), 11.0f);
  for (const char* other : {"d", "F", "", " D", "D ", "DD", "1"})
    EXPECT_FALSE(RetardanceConstant(other)) << '"' << other << '"';
}

TEST(SolveHydraulicRadius, DefaultsReproduceTheWorkedExampleStepByStep) {
  ScriptedInputBox box;
  auto r = SolveHydraulicRadius(kDefaults, box.asker(), kLowerBound, kUpperBound, true);
  ASSERT_EQ(r.End, SolverEnd::Converged);
  EXPECT_EQ(r.HydraulicRadius, 1.0121877f);
  EXPECT_TRUE(r.SolverSucceeded);
  EXPECT_EQ(r.NewtonSteps, 4);
  EXPECT_EQ(r.QuestionsAsked, 0);
  EXPECT_TRUE(box.asked.empty());
  EXPECT_EQ(r.NewtonState.Iteration, 4);
  EXPECT_EQ(r.NewtonState.Attempt, 1);
  EXPECT_FALSE(r.Fault);

  struct Printed { const char *before, *residual, *derivative, *step, *after; };
  const Printed table[] = {
      {"3.5005", "14.7246", "5.34769", "2.75345", "0.747049"},
      {"0.747049", "-1.85368", "7.19151", "-0.257760", "1.00481"},
      {"1.00481", "-0.0502917", "6.82042", "-0.00737369", "1.01218"},
      {"1.01218", "-0.0000335300", "6.81133", "-0.00000492268", "1.01219"},
  };
  ASSERT_EQ(r.Trace.size(), 4u);
  EXPECT_EQ(r.Trace[0].RadiusBefore, 3.5005f);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1));
    const auto& s = r.Trace[i];
    EXPECT_EQ(s.Upper, 7.0f);
    EXPECT_EQ(s.After.Iteration, static_cast<int>(i + 1));
    ExpectPrinted(s.RadiusBefore, table[i].before);
    ExpectPrinted(s.After.Residual, table[i].residual);
    ExpectPrinted(s.After.Derivative, table[i].derivative);
    ExpectPrinted(s.After.Step, table[i].step);
    ExpectPrinted(s.After.Radius, table[i].after);
  }
}

TEST(SolveHydraulicRadius, FirstEscapeNarrowsTheBracketWithoutAsking) {
  ScriptedInputBox box;
  auto r = SolveHydraulicRadius({"2", "8", "C"}, box.asker(), kLowerBound, kUpperBound, true);
  ASSERT_EQ(r.End, SolverEnd::Converged);
  ExpectPrinted(*r.HydraulicRadius, "0.3013");
  EXPECT_EQ(r.QuestionsAsked, 0);
  EXPECT_EQ(r.NewtonState.Attempt, 2);
  ASSERT_GE(r.Trace.size(), 2u);
  EXPECT_LT(r.Trace[0].After.Radius, kLowerBound);
  EXPECT_EQ(r.Trace[1].RadiusBefore, 1.5005f);
  EXPECT_EQ(r.Trace[1].Lower, 0.001f);
  EXPECT_EQ(r.Trace[1].Upper, 3.0f);
  EXPECT_EQ(r.NewtonSteps, static_cast<int>(r.Trace.size()));
}

TEST(SolveHydraulicRadius, SecondEscapeAsksForTheUpperBound) {
  ScriptedInputBox box({"2.5"});
  auto r = SolveHydraulicRadius({"2", "5", "E"}, box.asker(), kLowerBound, kUpperBound, true);
  ASSERT_EQ(r.End, SolverEnd::Converged);
  ASSERT_EQ(box.asked.size(), 1u);
  EXPECT_EQ(box.asked[0].Prompt, "Pleas input a new guessing Hydraulic Radius.");
  EXPECT_EQ(box.asked[0].Title, "Initial Guessing");
  EXPECT_EQ(box.asked[0].DefaultText, "3");
  EXPECT_EQ(r.QuestionsAsked, 1);
  ASSERT_EQ(r.Trace.size(), 6u);
  EXPECT_EQ(r.Trace[2].RadiusBefore, 1.2505f);
  EXPECT_EQ(r.Trace[2].Upper, 2.5f);
  EXPECT_EQ(r.NewtonState.Attempt, 2);
  ExpectPrinted(*r.HydraulicRadius, "0.15841");
}

TEST(SolveHydraulicRadius, EveryLaterEscapeAsksAgain) {
  // 0.002 ft is far too small a bracket, so the step leaves it once more.
  ScriptedInputBox box({"0.002", "2.5"});
  auto r = SolveHydraulicRadius({"2", "5", "E"}, box.asker());
  ASSERT_EQ(r.End, SolverEnd::Converged);
  EXPECT_EQ(r.QuestionsAsked, 2);
  EXPECT_EQ(box.asked.size(), 2u);
  ExpectPrinted(*r.HydraulicRadius, "0.15841");
}

TEST(SolveHydraulicRadius, ARadiusOnABoundIsInside) {
  // A bracket with the same midpoint 3.5005 whose lower bound is where the
  // first step lands.
  const float lower = 0.747049332f;
  const float upper = static_cast<float>(2 * 3.50049996 - lower);
  ASSERT_EQ(static_cast<float>((static_cast<double>(lower) + upper) * 0.5), 3.5005f);
  auto r = SolveHydraulicRadius(kDefaults, {}, lower, upper, true);
  ASSERT_EQ(r.End, SolverEnd::Converged);
  EXPECT_EQ(r.Trace[0].After.Radius, lower);
  EXPECT_EQ(r.NewtonSteps, 4);
  EXPECT_EQ(r.NewtonState.Attempt, 1);
  EXPECT_EQ(r.HydraulicRadius, 1.0121877f);
}

TEST(SolveHydraulicRadius, AReversedBracketWorksTheSame) {
  auto r = SolveHydraulicRadius(kDefaults, {}, kUpperBound, kLowerBound);
  EXPECT_EQ(r.HydraulicRadius, 1.0121877f);
  EXPECT_EQ(r.NewtonSteps, 4);
  EXPECT_EQ(r.NewtonState.Attempt, 1);
}

TEST(SolveHydraulicRadius, ALastSmallStepOutOfTheBracketStillRestarts) {
  // The third step is below 0.0001 ft but ends above the upper bound 1.012185.
  auto r = SolveHydraulicRadius(kDefaults, {}, kLowerBound, 1.012185f, true);
  ASSERT_EQ(r.End, SolverEnd::Converged);
  ASSERT_EQ(r.Trace.size(), 6u);
  EXPECT_LT(std::fabs(r.Trace[2].After.Step), kConvergedStep);
  EXPECT_GT(r.Trace[2].After.Radius, 1.012185f);
  EXPECT_EQ(r.Trace[3].RadiusBefore, 1.5005f);
  EXPECT_EQ(r.NewtonState.Attempt, 2);
  EXPECT_EQ(r.HydraulicRadius, 1.0121877f);
}

struct AnswerCase {
  const char* name;
  std::string answer;
  SolverEnd end;
};

class UpperBoundAnswers : public testing::TestWithParam<AnswerCase> {};

TEST_P(UpperBoundAnswers, EndTheSolveWithoutARadius) {
  ScriptedInputBox box({GetParam().answer, "2.5"});
  auto r = SolveHydraulicRadius({"2", "5", "E"}, box.asker());
  EXPECT_EQ(r.End, GetParam().end);
  EXPECT_FALSE(r.HydraulicRadius);
  EXPECT_FALSE(r.SolverSucceeded);
  EXPECT_EQ(r.QuestionsAsked, 1);
  if (GetParam().end == SolverEnd::UserGaveUp) {
    EXPECT_FALSE(r.Fault);
  } else {
    EXPECT_EQ(r.Fault, kUpperBoundInputMessage);
  }
}

INSTANTIATE_TEST_SUITE_P(
    GiveUpOrUnusable, UpperBoundAnswers,
    testing::Values(AnswerCase{"Cancel", "", SolverEnd::UserGaveUp},
                    AnswerCase{"Zero", "0", SolverEnd::UserGaveUp},
                    AnswerCase{"NoLeadingNumber", "about 2", SolverEnd::UserGaveUp},
                    AnswerCase{"NegativeZero", "-0", SolverEnd::UserGaveUp},
                    // Stored as a float, 1e-50 is 0.
                    AnswerCase{"UnderflowsToZero", "1e-50", SolverEnd::UserGaveUp},
                    // A negative bound would make the trial radius negative.
                    AnswerCase{"Negative", "-2.5", SolverEnd::InvalidBound},
                    AnswerCase{"BeyondTheFloatRange", "1e39", SolverEnd::InvalidBound},
                    AnswerCase{"BeyondTheDoubleRange", "1e400", SolverEnd::InvalidBound}),
    [](const auto& info) { return info.param.name; });

TEST(SolveHydraulicRadius, NoInputBoxCountsAsCancel) {
  auto r = SolveHydraulicRadius({"2", "5", "E"}, {});
  EXPECT_EQ(r.End, SolverEnd::UserGaveUp);
  EXPECT_EQ(r.QuestionsAsked, 1);
}

TEST(SolveHydraulicRadius, IterationLimitLeavesSolverSucceededSet) {
  // The root lies near 13769 ft, where floats are 0.001 ft apart: the step
  // stays above 0.0001 ft but no longer moves the radius.
  ScriptedInputBox box({"100000"});
  auto r = SolveHydraulicRadius({"1000", "0.01", "D"}, box.asker());
  EXPECT_EQ(r.End, SolverEnd::IterationLimit);
  EXPECT_FALSE(r.HydraulicRadius);
  EXPECT_TRUE(r.SolverSucceeded);
  EXPECT_EQ(r.Fault, kNoConvergenceMessage);
  EXPECT_EQ(r.NewtonState.Iteration, 30001);
  EXPECT_EQ(r.NewtonSteps, 1 + 1 + 30000);
}

struct InputCase {
  const char* name;
  HydraulicFields fields;
  UserMessage fault;
};

class UnusableInputs : public testing::TestWithParam<InputCase> {};

TEST_P(UnusableInputs, AreRefusedBeforeAnyStep) {
  ScriptedInputBox box({"2.5"});
  auto r = SolveHydraulicRadius(GetParam().fields, box.asker());
  EXPECT_EQ(r.End, SolverEnd::InvalidInput);
  EXPECT_EQ(r.Fault, GetParam().fault);
  EXPECT_EQ(r.NewtonSteps, 0);
  EXPECT_TRUE(box.asked.empty());
  EXPECT_EQ(ReadHydraulicInputs(GetParam().fields).Fault, GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, UnusableInputs,
    testing::Values(
        InputCase{"NotRecommended", {"Not recommended", "3", "D"}, kVelocityInputMessage},
        InputCase{"VelocityZero", {"0", "3", "D"}, kVelocityInputMessage},
        InputCase{"VelocityNegative", {"-8", "3", "D"}, kVelocityInputMessage},
        InputCase{"VelocityEmpty", {"", "3", "D"}, kVelocityInputMessage},
        InputCase{"VelocityBeyondFloat", {"1e39", "3", "D"}, kVelocityInputMessage},
        InputCase{"VelocityBeyondDouble", {"1e400", "3", "D"}, kVelocityInputMessage},
        // The velocity is read leniently, the slope strictly.
        InputCase{"SlopeWithPercentSign", {"8 ft/s", "3%", "D"}, kSlopeInputMessage},
        InputCase{"SlopeText", {"8", "steep", "D"}, kSlopeInputMessage},
        InputCase{"SlopeEmpty", {"8", "", "D"}, kSlopeInputMessage},
        // A zero slope makes the derivative zero.
        InputCase{"SlopeZero", {"8", "0", "D"}, kSlopeInputMessage},
        InputCase{"SlopeNegative", {"8", "-3", "D"}, kSlopeInputMessage},
        InputCase{"SlopeUnderflowsToZero", {"8", "1e-50", "D"}, kSlopeInputMessage},
        InputCase{"SlopeBeyondFloat", {"8", "1e41", "D"}, kSlopeInputMessage},
        InputCase{"ClassLowerCase", {"8", "3", "d"}, kRetardanceInputMessage},
        InputCase{"ClassF", {"8", "3", "F"}, kRetardanceInputMessage},
        InputCase{"ClassEmpty", {"8", "3", ""}, kRetardanceInputMessage},
        InputCase{"VelocityComesFirst", {"0", "0", "F"}, kVelocityInputMessage}),
    [](const auto& info) { return info.param.name; });

TEST(SolveHydraulicRadius, ABracketNotAboveZeroIsRefused) {
  EXPECT_EQ(SolveHydraulicRadius(kDefaults, {}, 0.0f, kUpperBound).End, SolverEnd::InvalidBound);
  EXPECT_EQ(SolveHydraulicRadius(kDefaults, {}, kLowerBound, -1.0f).End,
            SolverEnd::InvalidBound);
}

TEST(SolveHydraulicRadius, HugeValuesNeverYieldInfOrNan) {
  const HydraulicFields fields[] = {{"3e38", "3", "D"}, {"8", "3e40", "E"},
                                    {"1e-45", "3", "A"}, {"8", "1e-43", "B"},
                                    {"3e38", "1e-43", "A"}};
  for (const auto& f : fields) {
    for (const char* answer : {"3e38", "1e-45", "7", "0.0005"}) {
      ScriptedInputBox box({answer, answer, answer});
      auto r = SolveHydraulicRadius(f, box.asker(), kLowerBound, kUpperBound, true);
      SCOPED_TRACE(std::string(f.PermissibleVelocity) + " " + std::string(f.ChannelSlope) +
                   " " + answer);
      if (r.HydraulicRadius) {
        EXPECT_TRUE(std::isfinite(*r.HydraulicRadius));
      }
      for (const auto& s : r.Trace) {
        EXPECT_TRUE(std::isfinite(s.RadiusBefore));
        EXPECT_TRUE(s.RadiusBefore > 0);
      }
    }
  }
}

}  // namespace
}  // namespace waterway
