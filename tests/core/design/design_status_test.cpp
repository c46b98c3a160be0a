#include <gtest/gtest.h>

#include "design/design_run.h"
#include "design/design_status.h"

using namespace waterway;

namespace {
DesignRecord Ran(std::initializer_list<std::pair<const char*, std::string>> texts) {
  DesignRecord input;
  for (const auto& [name, text] : texts) input.Set(name, text);
  return RunDesign(input, {}).Record;
}
}  // namespace

// A failed run's fields still hold the texts written before the failure; its
// report once showed them as results.
TEST(DesignStatus, SaysWhichStepFailedAndWhatWasNotComputed) {
  DesignRecord r = Ran({{"txtPFP(0)", "0"}});
  DesignStatus s = AssessDesign(r);
  ASSERT_TRUE(s.Failure);
  EXPECT_EQ(s.Failure->Step, "peak flow");
  EXPECT_EQ(s.NotComputed.size(), 5u);

  r = Ran({{"txtPV", "0"}});
  s = AssessDesign(r);
  ASSERT_TRUE(s.Failure);
  EXPECT_EQ(s.Failure->Step, "channel");
  EXPECT_EQ(s.NotComputed, (std::vector<std::string>{"txtResults(0)", "txtResults(1)", "txtResults(2)", "txtResults(3)"}));

  // A failure the run recorded (an entry it could not apply) stands as given.
  r = Ran({});
  r.Failure = RunFailure{"input", "optSoils(1)", "optSoils(1) cannot be set"};
  EXPECT_EQ(AssessDesign(r).Failure->Field, "optSoils(1)");
}

TEST(DesignStatus, NamesResultsThatNoLongerFollowFromTheInputs) {
  DesignRecord r = Ran({});
  EXPECT_FALSE(AssessDesign(r).Failure);
  EXPECT_TRUE(AssessDesign(r).Stale.empty());
  r.Set("txtPFP(0)", std::string("abc"));  // edited after page 1's OK
  DesignStatus s = AssessDesign(r);
  ASSERT_EQ(s.Stale.size(), 1u);
  EXPECT_NE(s.Stale[0].find("The peak flow 112 cfs does not follow"), std::string::npos);
  r = Ran({});
  r.Set("txtChS", std::string("5"));  // edited after page 2's OK
  s = AssessDesign(r);
  ASSERT_EQ(s.Stale.size(), 1u);
  EXPECT_NE(s.Stale[0].find("The channel shown, 14 / 0.5 / 17 / 0.8 ft"), std::string::npos) << s.Stale[0];
}
