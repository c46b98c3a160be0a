#pragma once
// Permissible velocity of a grass lining: the highest mean flow velocity that
// the cover withstands, by cover group, channel slope and soil erodibility.
// The cover "Grass mixture" also puts the retardance choice into seeding-mixture
// mode, with the first recommended mixture preset.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/user_message.h"
#include "soils/soil_erodibility.h"

namespace waterway {

// The list of cboCover(0), in order; a cover is addressed by its position.
inline constexpr std::array<std::string_view, 12> kCovers = {
    "Bermuda grass", "Blue grama",  "Buffalo grass",     "Kentucky bluegrass",
    "Smooth brome",  "Tall fescue", "Alfalfa",           "Crabgrass",
    "Kudzu",         "Lespedeza sericea", "Weeping lovegrass", "Grass mixture"};

// Cover position when nothing has been picked; the field then shows
// "Bermuda grass" and the cover counts as Bermuda grass.
inline constexpr int kNoCoverPicked = -1;
inline constexpr int kGrassMixture = 11;


// One row of the velocity table: base velocities (ft/s) on erosion resistant
// soils for the three slope ranges, 0 where the cover is not recommended, and
// the amounts (ft/s) taken off for the two weaker soils.
struct PermissibleVelocityRow {
  std::array<float, 3> Base;
  float ModeratelyResistantReduction;
  float EasilyErodedReduction;
};

// By CoverGroup 1 to 4 (index 0 to 3).
inline constexpr std::array<PermissibleVelocityRow, 4> PermissibleVelocityTable = {{
    {{8.0f, 7.0f, 6.0f}, 1.0f, 2.0f},
    {{7.0f, 6.0f, 5.0f}, 1.0f, 2.0f},
    {{3.5f, 0.0f, 0.0f}, 0.0f, 1.0f},
    {{5.0f, 4.0f, 0.0f}, 0.0f, 1.0f},
}};

inline constexpr std::string_view kNotRecommendedText = "Not recommended";
inline constexpr UserMessage kPickSuitableCoverMessage = {kWarningTitle,
                                                          "Please pick a suitable cover."};

// What seeding-mixture mode writes: the mixture list text, the seeding rates
// (pounds per acre) and the retardance class of the first recommended mixture.
inline constexpr std::string_view kSeedingModeMixtureText = "Smooth bromegrass, Tall fescue";
inline constexpr std::string_view kSeedingModeRateText = "10, 20";
inline constexpr std::string_view kSeedingModeRetardanceText = "B";

// CoverGroup 1 to 4 of a cover position: up to 0 (nothing picked included) 1,
// 1 to 5 group 2, 6 to 10 group 3, 11 ("Grass mixture") and above group 4.
int CoverGroup(int coverPosition);

// SlopeRange 1 to 3 of a channel slope (percent): up to and including 5 (any
// negative slope too) 1, over 5 up to and including 10 range 2, over 10 range 3.
int SlopeRange(float slopePercent);

struct PermissibleVelocityResult {
  int CoverGroup = 1;
  int SlopeRange = 1;
  // The text txtPV shows: "8", "3.5", or "Not recommended".
  std::string PermissibleVelocityText;
  // Set when the cover is not recommended on this slope; the window shows it.
  std::optional<UserMessage> Warning;
  // True for "Grass mixture": the retardance frame selects optRet(1) and shows
  // kSeedingModeMixtureText, kSeedingModeRateText and kSeedingModeRetardanceText.
  // False: vegetal-cover mode (optRet(0)).
  bool SeedingMixtureMode = false;
};

// The lookup behind every change of cover, channel slope or erodibility.
// coverPosition: position in kCovers, or kNoCoverPicked. slopeText: the text of
// txtChS (percent), read leniently; an empty or non-numeric text is 0, a slope
// beyond the float range counts as over 10 % (below 10 % when negative).
PermissibleVelocityResult UpdatePermissibleVelocity(int coverPosition,
                                                    std::string_view slopeText,
                                                    SoilErodibility erodibility);

}  // namespace waterway
