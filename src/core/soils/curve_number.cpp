#include "soils/curve_number.h"

namespace waterway {
namespace {

// DescriptionRow - 1 of the first condition of each land use; a land use with
// a combo takes the next row for its second condition.
constexpr std::array<int, 6> kFirstRow = {0, 2, 4, 5, 7, 8};

std::optional<int> GroupColumn(std::string_view group) {
  static constexpr std::string_view kColumns[] = {"A", "B", "C", "D"};
  for (int i = 0; i < 4; ++i)
    if (group == kColumns[i]) return i;
  return std::nullopt;
}

}  // namespace

std::optional<int> EnabledDescriptionCombo(int landUse) {
  switch (landUse) {
    case 0: return 0;
    case 1: return 1;
    case 3: return 2;
    default: return std::nullopt;
  }
}

std::optional<std::int16_t> LookupCurveNumber(std::string_view group, int landUse,
                                              int conditionIndex) {
  auto column = GroupColumn(group);
  if (!column || landUse < 0 || landUse > 5) return std::nullopt;
  int row = kFirstRow[landUse];
  if (EnabledDescriptionCombo(landUse) && conditionIndex > 0) ++row;
  return CurveNumberTable[row][*column];
}

}  // namespace waterway
