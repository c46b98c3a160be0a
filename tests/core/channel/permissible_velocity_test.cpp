/*
 * Runs UpdatePermissibleVelocity on a cover position, a slope text and a soil kind, then compares
 * the returned slope range, velocity text, warning, cover group and seeding flag. A table with one
 * cover per group is crossed with one slope per range and three soil kinds. Another test ties the
 * list positions to the groups, which extends the table to the covers it leaves out. The slope
 * cases check how free text becomes a number.
 */
#include "channel/permissible_velocity.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>

namespace waterway {
namespace {

// The velocities (ft/s) a representative cover of each group gets, for the
// slope ranges 0-5 %, over 5-10 % and over 10 %; "NR" is not recommended.
struct GroupVelocities {
  const char* name;
  int cover;
  std::array<const char*, 3> resistant, moderate, easy;
};

// Covers 0, 5, 6 and 11 stand for groups 1, 2, 3 and 4; the CoverGroup test checks that mapping.
const GroupVelocities kGroups[] = {
    {"BermudaGrass", 0, {"8", "7", "6"}, {"7", "6", "5"}, {"6", "5", "4"}},
    {"TallFescue", 5, {"7", "6", "5"}, {"6", "5", "4"}, {"5", "4", "3"}},
    {"Alfalfa", 6, {"3.5", "NR", "NR"}, {"3.5", "NR", "NR"}, {"2.5", "NR", "NR"}},
    {"GrassMixture", 11, {"5", "4", "NR"}, {"5", "4", "NR"}, {"4", "3", "NR"}},
};
// One slope inside each range, in the order of the velocity arrays, so that one index picks the
// slope text, its name and the expected velocity.
const char* const kSlopes[] = {"3", "7", "12"};
const char* const kSlopeNames[] = {"Slope3", "Slope7", "Slope12"};
// Indexed by the numeric value of SoilErodibility, so the order must follow the enumerators;
// otherwise the test names would show the wrong soil.
const char* const kSoilNames[] = {"Moderate", "Easy", "Resistant"};

class VelocityTableCells
    : public testing::TestWithParam<std::tuple<GroupVelocities, int, SoilErodibility>> {};

TEST_P(VelocityTableCells, ShowTheVelocityOrTheWarning) {
  const auto& [group, range, soil] = GetParam();
  const auto& column = soil == SoilErodibility::ErosionResistant      ? group.resistant
                       : soil == SoilErodibility::ModeratelyResistant ? group.moderate
                                                                      : group.easy;
  // A std::string, because comparing the const char* with "NR" would compare addresses instead of
  // text.
  const std::string expected = column[range];
  auto r = UpdatePermissibleVelocity(group.cover, kSlopes[range], soil);
  // The result counts ranges from 1, the table from 0: slope 7 has index 1 and range 2.
  EXPECT_EQ(r.SlopeRange, range + 1);
  if (expected == "NR") {
    EXPECT_EQ(r.PermissibleVelocityText, "Not recommended");
    ASSERT_TRUE(r.Warning);
    EXPECT_EQ(r.Warning->Text, "Please pick a suitable cover.");
    EXPECT_EQ(r.Warning->Title, "Warning");
  } else {
    EXPECT_EQ(r.PermissibleVelocityText, expected);
    EXPECT_FALSE(r.Warning);
  }
}

INSTANTIATE_TEST_SUITE_P(
    AllCells, VelocityTableCells,
    testing::Combine(testing::ValuesIn(kGroups), testing::Values(0, 1, 2),
                     testing::Values(SoilErodibility::ModeratelyResistant,
                                     SoilErodibility::EasilyEroded,
                                     SoilErodibility::ErosionResistant)),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores here and needs unique names, for
      // example Alfalfa_Slope7_Easy.
      return std::string(std::get<0>(info.param).name) + "_" +
             kSlopeNames[std::get<1>(info.param)] + "_" +
             kSoilNames[static_cast<int>(std::get<2>(info.param))];
    });

TEST(CoverGroup, FollowsTheListPositions) {
  // Positions -1 (nothing picked) to 11.
  const int expected[] = {1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4};
  for (int position = -1; position <= 11; ++position) {
    auto r = UpdatePermissibleVelocity(position, "3", SoilErodibility::ErosionResistant);
    // The array starts at position -1, hence the + 1: position 6 reads index 7 and expects group
    // 3.
    EXPECT_EQ(r.CoverGroup, expected[position + 1]) << "position " << position;
    EXPECT_EQ(r.SeedingMixtureMode, position == kGrassMixture) << "position " << position;
  }
}

struct SlopeCase {
  const char* name;
  std::string slopeText;
  int range;
};

class SlopeRanges : public testing::TestWithParam<SlopeCase> {};

TEST_P(SlopeRanges, AreReadLenientlyAsAFloat) {
  // With no cover picked group 1 applies, whose velocities on resistant soil are 8, 7 and 6, so
  // the velocity text alone identifies the range.
  auto r = UpdatePermissibleVelocity(kNoCoverPicked, GetParam().slopeText,
                                     SoilErodibility::ErosionResistant);
  EXPECT_EQ(r.SlopeRange, GetParam().range);
  EXPECT_EQ(r.PermissibleVelocityText, std::string(1, "876"[GetParam().range - 1]));
}

// The text " 1 2 " has to read as 12, since stopping at the inner blank would give 1 and range 1.
// &HC is 12 in hexadecimal. Values too large for a float keep their sign: 1e39 falls in range 3
// and -1e400 in range 1.
INSTANTIATE_TEST_SUITE_P(
    Texts, SlopeRanges,
    testing::Values(SlopeCase{"FiveIsStillRangeOne", "5", 1},
                    SlopeCase{"JustOverFive", "5.01", 2},
                    // Read as a float, 5.0000001 is 5: reading in double would give range 2.
                    SlopeCase{"FiveInSinglePrecision", "5.0000001", 1},
                    SlopeCase{"TenIsStillRangeTwo", "10", 2},
                    SlopeCase{"TenAndAHalf", "10.5", 3},
                    SlopeCase{"NegativeIsRangeOne", "-2", 1},
                    SlopeCase{"EmptyIsZero", "", 1},
                    SlopeCase{"TextIsZero", "steep", 1},
                    SlopeCase{"BlanksIgnored", " 1 2 ", 3},
                    SlopeCase{"TrailingTextIgnored", "12 %", 3},
                    SlopeCase{"Hexadecimal", "&HC", 3},
                    SlopeCase{"BeyondTheFloatRange", "1e39", 3},
                    SlopeCase{"BeyondTheDoubleRange", "1e400", 3},
                    SlopeCase{"NegativeBeyondTheDoubleRange", " -1e400", 1}),
    [](const auto& info) { return info.param.name; });

TEST(UpdatePermissibleVelocity, RecomputesOnEveryKeystroke) {
  // Typing 12 for Alfalfa: after the 1 the velocity shows, after the 2 the warning.
  auto afterOne = UpdatePermissibleVelocity(6, "1", SoilErodibility::ErosionResistant);
  EXPECT_EQ(afterOne.PermissibleVelocityText, "3.5");
  EXPECT_FALSE(afterOne.Warning);
  auto afterTwo = UpdatePermissibleVelocity(6, "12", SoilErodibility::ErosionResistant);
  EXPECT_EQ(afterTwo.PermissibleVelocityText, "Not recommended");
  EXPECT_TRUE(afterTwo.Warning);
}

TEST(UpdatePermissibleVelocity, GrassMixtureSwitchesToSeedingModeEvenWhenNotRecommended) {
  // Slope 12 lies where the mixture is not recommended; the seeding flag has to come along with
  // the warning, not be replaced by it.
  auto r = UpdatePermissibleVelocity(kGrassMixture, "12", SoilErodibility::ErosionResistant);
  EXPECT_TRUE(r.SeedingMixtureMode);
  EXPECT_TRUE(r.Warning);
  EXPECT_EQ(kSeedingModeMixtureText, "Smooth bromegrass, Tall fescue");
  EXPECT_EQ(kSeedingModeRateText, "10, 20");
  EXPECT_EQ(kSeedingModeRetardanceText, "B");
}

TEST(UpdatePermissibleVelocity, OddSlopeTextsGiveATableVelocity) {
  const std::string odd[] = {"   ", "--3", "nan", "inf", ".", "&HFFFF", "&O", "1e-45",
                             std::string(10000, '9'), std::string(10000, 'x')};
  // Bermuda grass on easily eroded soil has a velocity in every range, so 6, 5 and 4 are the
  // possible table results; which one each text gets is left open.
  for (const auto& text : odd) {
    auto r = UpdatePermissibleVelocity(0, text, SoilErodibility::EasilyEroded);
    EXPECT_TRUE(r.PermissibleVelocityText == "6" || r.PermissibleVelocityText == "5" ||
                r.PermissibleVelocityText == "4")
        << text.substr(0, 20) << " gave " << r.PermissibleVelocityText;
  }
}

}  // namespace
}  // namespace waterway
