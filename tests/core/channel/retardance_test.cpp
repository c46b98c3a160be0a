/*
 * Checks the lookups that lead from a plant cover or a seeding mixture to a retardance class. A
 * cover gives a list of positions in VegetalConditions, and each position gives a text and a
 * class; DefaultDesignClasses condenses the classes of that list into one for stability and one
 * for capacity. Covers without conditions fall back on the class already on the page, and the
 * seeding mixtures supply a class and a rate through their own table.
 */
#include "channel/retardance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace waterway {
namespace {

struct ConditionCase {
  const char* name;
  int position;
  const char* text;
  const char* retardance;
};

class VegetalConditionClasses : public testing::TestWithParam<ConditionCase> {};

TEST_P(VegetalConditionClasses, GiveTheClassOfTheCondition) {
  const auto& c = GetParam();
  // The position indexes the table directly, without a bounds check, so a case may only use
  // positions the table has.
  EXPECT_EQ(VegetalConditions[c.position].Text, c.text);
  EXPECT_EQ(VegetalRetardance(c.position), c.retardance);
}

// The classes here are B, C and D only, so A and E can reach the default design classes only
// through the page's class.
INSTANTIATE_TEST_SUITE_P(
    AllConditions, VegetalConditionClasses,
    testing::Values(
        ConditionCase{"Alfalfa", 0, "Alfalfa (Good stand, uncut)", "B"},
        ConditionCase{"BermudaCut", 1, "Bermuda grass (Good stand, cut)", "D"},
        ConditionCase{"BermudaTall", 2, "Bermuda grass (Good stand, tall)", "B"},
        ConditionCase{"BermudaUnmowed", 3, "Bermuda grass (Good stand, unmowed)", "C"},
        ConditionCase{"BlueGrama", 4, "Blue grama (Good stand, uncut)", "B"},
        ConditionCase{"BromeLong", 5, "Brome, tall fescue (Long)", "B"},
        ConditionCase{"BromeMowed", 6, "Brome, tall fescue (Mowed)", "C"},
        ConditionCase{"BuffaloGrass", 7, "Buffalo grass (Good stand, uncut)", "D"},
        ConditionCase{"Crabgrass", 8, "Crabgrass (Fair stand, uncut)", "C"},
        ConditionCase{"KentuckyBluegrass", 9, "Kentucky bluegrass (Good stand, headed)", "C"},
        ConditionCase{"Kudzu", 10, "Kudzu (Dense or very dense, uncut)", "B"},
        ConditionCase{"LespedezaCut", 11, "Lespedeza sericea (Good stand, cut)", "B"},
        ConditionCase{"LespedezaTall", 12, "Lespedeza sericea (Good stand, not woody, tall)",
                      "D"},
        ConditionCase{"WeepingLovegrass", 13, "Weeping lovegreass (Good stand, tall or mowed)",
                      "B"}),
    [](const auto& info) { return info.param.name; });

TEST(VegetalRetardance, NothingSelectedLeavesTheClass) {
  // These are the positions just outside the list 0 to 13. The result is empty rather than some
  // default class, so a caller can keep the class it has.
  EXPECT_FALSE(VegetalRetardance(-1));
  EXPECT_FALSE(VegetalRetardance(14));
}

struct CoverCase {
  const char* name;
  int cover;
  std::vector<std::string> offered;  // the texts cboTmpRet lists
};

class CoverConditionLists : public testing::TestWithParam<CoverCase> {};

TEST_P(CoverConditionLists, OfferTheConditionsOfTheCover) {
  std::vector<std::string> offered;
  // Turns the positions into texts in the order they are returned, and the comparison below covers
  // that order too. Cover 5 gives the Long and then the Mowed brome condition; a cover without
  // conditions leaves the vector empty.
  for (int position : ConditionsOfCover(GetParam().cover))
    offered.emplace_back(VegetalConditions[position].Text);
  EXPECT_EQ(offered, GetParam().offered);
}

// The two ends behave differently: -1 is treated like Bermuda grass, while 12 gets an empty list.
// Covers 4 and 5 share the same two conditions.
INSTANTIATE_TEST_SUITE_P(
    AllCovers, CoverConditionLists,
    testing::Values(
        CoverCase{"NothingPickedIsBermuda", -1,
                  {"Bermuda grass (Good stand, cut)", "Bermuda grass (Good stand, tall)",
                   "Bermuda grass (Good stand, unmowed)"}},
        CoverCase{"BermudaGrass", 0,
                  {"Bermuda grass (Good stand, cut)", "Bermuda grass (Good stand, tall)",
                   "Bermuda grass (Good stand, unmowed)"}},
        CoverCase{"BlueGrama", 1, {"Blue grama (Good stand, uncut)"}},
        CoverCase{"BuffaloGrass", 2, {"Buffalo grass (Good stand, uncut)"}},
        CoverCase{"KentuckyBluegrass", 3, {"Kentucky bluegrass (Good stand, headed)"}},
        CoverCase{"SmoothBrome", 4, {"Brome, tall fescue (Long)", "Brome, tall fescue (Mowed)"}},
        CoverCase{"TallFescue", 5, {"Brome, tall fescue (Long)", "Brome, tall fescue (Mowed)"}},
        CoverCase{"Alfalfa", 6, {"Alfalfa (Good stand, uncut)"}},
        CoverCase{"Crabgrass", 7, {"Crabgrass (Fair stand, uncut)"}},
        CoverCase{"Kudzu", 8, {"Kudzu (Dense or very dense, uncut)"}},
        CoverCase{"LespedezaSericea", 9,
                  {"Lespedeza sericea (Good stand, cut)",
                   "Lespedeza sericea (Good stand, not woody, tall)"}},
        CoverCase{"WeepingLovegrass", 10, {"Weeping lovegreass (Good stand, tall or mowed)"}},
        CoverCase{"GrassMixtureOffersNone", 11, {}},
        CoverCase{"OutsideTheList", 12, {}}),
    [](const auto& info) { return info.param.name; });

struct MixtureCase {
  const char* name;
  int position;
  // Also nullptr for positions outside the list, which have to give the same warning as a heading.
  const char* rate;        // nullptr: a heading row
  const char* retardance;
};

class SeedingMixtureRows : public testing::TestWithParam<MixtureCase> {};

TEST_P(SeedingMixtureRows, GiveRateAndClassOrTheWarning) {
  const auto& c = GetParam();
  auto choice = LookupSeedingMixture(c.position);
  // Decides by the expected rate, so the null pointers of heading rows are never compared with
  // text, which would be undefined behavior.
  if (!c.rate) {
    ASSERT_TRUE(choice.Warning);
    EXPECT_EQ(choice.Warning->Text, "Please pick one of list.");
    EXPECT_EQ(choice.Warning->Title, "Warnning");
    // Rate and class are empty along with the warning, so nothing from a neighbouring row can
    // reach the page.
    EXPECT_EQ(choice.Rate, "");
    EXPECT_EQ(choice.RetardanceClass, "");
  } else {
    EXPECT_FALSE(choice.Warning);
    EXPECT_EQ(choice.Rate, c.rate);
    EXPECT_EQ(choice.RetardanceClass, c.retardance);
  }
}

INSTANTIATE_TEST_SUITE_P(
    AllRows, SeedingMixtureRows,
    testing::Values(MixtureCase{"RecommendedHeading", 0, nullptr, nullptr},
                    MixtureCase{"BromegrassTallFescue", 1, "10, 20", "B"},
                    MixtureCase{"BromegrassTimothyRedtop", 2, "25, 5, 2", "B"},
                    MixtureCase{"CanarygrassFescueRedtop", 3, "15, 10, 2", "B"},
                    MixtureCase{"TallFescueRedtop", 4, "20, 4", "B"},
                    MixtureCase{"Redtop", 5, "10", "C"},
                    MixtureCase{"SpecialPurposeHeading", 6, nullptr, nullptr},
                    MixtureCase{"WetSwampy", 7, "20, 5", "A"},
                    MixtureCase{"UrbanFullSun", 8, "40", "C"},
                    MixtureCase{"UrbanPartlyShaded", 9, "5, 25", "B"},
                    MixtureCase{"NothingSelected", -1, nullptr, nullptr},
                    MixtureCase{"OutsideTheList", 10, nullptr, nullptr}),
    [](const auto& info) { return info.param.name; });

TEST(SeedingMixtures, MixtureRowsAreIndentedByFiveBlanks) {
  for (const auto& row : SeedingMixtures) {
    // A heading must have at least one character, because front() is undefined on an empty string.
    const std::string text(row.Text);
    if (row.IsHeading()) {
      EXPECT_NE(text.front(), ' ') << text;
    } else {
      EXPECT_EQ(text.substr(0, 5), "     ") << text;
      // Together with the line above this means exactly five blanks: a sixth would fail here.
      EXPECT_NE(text[5], ' ') << text;
    }
  }
  EXPECT_EQ(SeedingMixtures[7].Text,
            "     Reded canarygrass,Timothy or redtop (For very wet, swampy conditions)");
}

}  // namespace
}  // namespace waterway

namespace waterway {
namespace {

struct DefaultClassesCase {
  const char* name;
  int cover;
  // Where the cover offers conditions, this class is chosen to differ from both expected ones, so
  // a lookup that wrongly used the page's class would fail.
  const char* pageClass;  // txtRetardance
  const char* stability;
  const char* capacity;
};

class DefaultClassesOfCovers : public testing::TestWithParam<DefaultClassesCase> {};

TEST_P(DefaultClassesOfCovers, AreTheLeastAndMostRetardanceTheCoverOffers) {
  const auto& c = GetParam();
  // Stability gets the class of least retardance and capacity the one of most, where A retards
  // most and E least. Cover 0 offers D, B and C, which gives D for stability and B for capacity. A
  // cover with a single condition gets the same class twice, as does one that takes the page's
  // class.
  const auto classes = DefaultDesignClasses(c.cover, c.pageClass);
  ASSERT_TRUE(classes);
  EXPECT_EQ(classes->Stability, c.stability);
  EXPECT_EQ(classes->Capacity, c.capacity);
}

// The page's class matters only where the cover offers no condition.
INSTANTIATE_TEST_SUITE_P(
    AllCovers, DefaultClassesOfCovers,
    testing::Values(DefaultClassesCase{"NothingPicked", -1, "A", "D", "B"},
                    DefaultClassesCase{"Bermuda", 0, "A", "D", "B"},
                    DefaultClassesCase{"BlueGrama", 1, "D", "B", "B"},
                    DefaultClassesCase{"Buffalo", 2, "B", "D", "D"},
                    DefaultClassesCase{"Bluegrass", 3, "B", "C", "C"},
                    DefaultClassesCase{"SmoothBrome", 4, "D", "C", "B"},
                    DefaultClassesCase{"TallFescue", 5, "D", "C", "B"},
                    DefaultClassesCase{"Alfalfa", 6, "D", "B", "B"},
                    DefaultClassesCase{"Crabgrass", 7, "D", "C", "C"},
                    DefaultClassesCase{"Kudzu", 8, "D", "B", "B"},
                    DefaultClassesCase{"Lespedeza", 9, "A", "D", "B"},
                    DefaultClassesCase{"Lovegrass", 10, "D", "B", "B"},
                    DefaultClassesCase{"MixtureA", 11, "A", "A", "A"},
                    DefaultClassesCase{"MixtureC", 11, "C", "C", "C"},
                    DefaultClassesCase{"OutsideTheList", 12, "E", "E", "E"}),
    [](const auto& info) { return info.param.name; });

TEST(DefaultDesignClasses, NoneWithoutConditionsOrAClass) {
  // The class must be exactly one capital letter from A to E. Cover 11 has no conditions and
  // depends on it, so these texts give no result; cover 0 has its own conditions, and the same
  // texts do no harm there.
  for (const char* other : {"", "a", "F", "AB"}) {
    EXPECT_FALSE(DefaultDesignClasses(11, other)) << '"' << other << '"';
    EXPECT_TRUE(DefaultDesignClasses(0, other)) << '"' << other << '"';
  }
}

}  // namespace
}  // namespace waterway
