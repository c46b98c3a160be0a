#include "soils/soil_selection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "soils/curve_number.h"
#include "soils/soil_file.h"

namespace waterway {
namespace {

using E = SoilErodibility;

struct GroupCase {
  const char* name;
  std::string group;
  float factor;
  bool drained;  // "Drained Conditon" selected
  std::string letter;
  bool dual;
  SoilErodibility erodibility;
  bool locked;
};

class ApplySoilGroupCases : public testing::TestWithParam<GroupCase> {};

TEST_P(ApplySoilGroupCases, SetLetterDrainageAndErodibility) {
  const auto& c = GetParam();
  auto choice = ApplySoilGroup(c.group, c.factor, c.drained);
  EXPECT_EQ(choice.Letter, c.letter);
  EXPECT_EQ(choice.DualGroup, c.dual);
  EXPECT_EQ(choice.Erodibility, c.erodibility);
  EXPECT_EQ(choice.ErodibilityLocked, c.locked);
}

INSTANTIATE_TEST_SUITE_P(
    Erodibility, ApplySoilGroupCases,
    testing::Values(
        GroupCase{"SiltLoam", "B", 0.42f, true, "B", false, E::EasilyEroded, true},
        GroupCase{"LoamySand", "A", 0.1f, true, "A", false, E::ErosionResistant, true},
        GroupCase{"FineSandyloam", "A", 0.3f, true, "A", false, E::ModeratelyResistant, true},
        GroupCase{"JustBelowQuarter", "B", std::nextafter(0.25f, 0.f), true, "B", false,
                  E::ErosionResistant, true},
        GroupCase{"ExactlyQuarter", "B", 0.25f, true, "B", false, E::ModeratelyResistant, true},
        GroupCase{"JustBelowPointFour", "B", std::nextafter(0.4f, 0.f), true, "B", false,
                  E::ModeratelyResistant, true},
        // The stored single of 0.4 lies a little above the decimal and counts as 0.4.
        GroupCase{"PointFourAsRead", "B", *ReadFactorField("0.4"), true, "B", false,
                  E::EasilyEroded, true},
        GroupCase{"NoFactorRecorded", "B/D", 9999, true, "B", true, E::ModeratelyResistant,
                  false},
        GroupCase{"FactorReadAsZero", "B", 0, true, "B", false, E::ErosionResistant, true},
        GroupCase{"AboveNoFactorMark", "B", 10000, true, "B", false, E::EasilyEroded, true}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Groups, ApplySoilGroupCases,
    testing::Values(
        GroupCase{"DualDrained", "B/D", 0.3f, true, "B", true, E::ModeratelyResistant, true},
        GroupCase{"DualUndrained", "B/D", 0.3f, false, "D", true, E::ModeratelyResistant, true},
        GroupCase{"SingleIgnoresUndrained", "C", 0.3f, false, "C", false,
                  E::ModeratelyResistant, true},
        // Short or odd group texts never read past their end.
        GroupCase{"Empty", "", 0.3f, true, "", false, E::ModeratelyResistant, true},
        GroupCase{"UnknownLetter", "Z", 0.3f, false, "Z", false, E::ModeratelyResistant, true},
        GroupCase{"DualCutShortDrained", "B/", 0.3f, true, "B", true, E::ModeratelyResistant,
                  true},
        GroupCase{"DualCutShortUndrained", "B/", 0.3f, false, "", true,
                  E::ModeratelyResistant, true},
        GroupCase{"SlashFirstIsNotDual", "/D", 0.3f, false, "/", false,
                  E::ModeratelyResistant, true},
        GroupCase{"CharactersNotBytes", "\u00C9/D", 0.3f, false, "D", true,
                  E::ModeratelyResistant, true}),
    [](const auto& info) { return info.param.name; });

TEST(ApplySoilGroup, DrainageChoiceCarriesOverToTheNextDualSoil) {
  bool drained = true;  // optDCond(0) is selected at start
  auto cultivated = [](const std::string& letter) { return LookupCurveNumber(letter, 0, -1); };

  auto bd = ApplySoilGroup("B/D", 0.28f, drained);
  EXPECT_EQ(bd.Letter, "B");
  EXPECT_TRUE(bd.DualGroup);
  EXPECT_EQ(cultivated(bd.Letter), 81);

  drained = false;  // the user clicks "Undrained Conditon"
  auto undrained = optDCond_Click(1, "B/D");
  ASSERT_TRUE(undrained);
  EXPECT_EQ(*undrained, "D");
  EXPECT_EQ(cultivated(*undrained), 91);

  auto c = ApplySoilGroup("C", 0.28f, drained);
  EXPECT_EQ(c.Letter, "C");
  EXPECT_FALSE(c.DualGroup);

  EXPECT_EQ(ApplySoilGroup("A/D", 0.28f, drained).Letter, "D");
}

TEST(optDCond_Click, ChangesTheLetterOnlyWhereTheGroupHasOne) {
  EXPECT_EQ(optDCond_Click(0, "B/D"), "B");
  EXPECT_EQ(optDCond_Click(1, "B/D"), "D");
  EXPECT_EQ(optDCond_Click(0, "C"), "C");
  EXPECT_EQ(optDCond_Click(1, "C"), std::nullopt);
  EXPECT_EQ(optDCond_Click(1, "B/"), "");
  EXPECT_EQ(optDCond_Click(0, ""), "");
}

}  // namespace
}  // namespace waterway
