#pragma once
// The fixed labels laid over the chart picture: the retardance class letters
// beside their curves and the horizontal axis title. Positions in pixels of
// the 400 x 210 picture.

#include <array>
#include <string_view>

namespace waterway {

struct ChartClassLabel {
  char Letter;
  int X, Y;  // top left
};

inline constexpr std::array<ChartClassLabel, 5> kChartClassLabels = {
    {{'A', 256, 64}, {'B', 216, 80}, {'C', 184, 88}, {'D', 152, 96}, {'E', 128, 120}}};

// The axis title, centred in a box along the bottom edge; the superscript 2 of
// its unit (square feet per second) stands between the two parts.
inline constexpr std::string_view kChartAxisTitleBeforeSquare =
    "VR, Product of Velocity and Hydraulic Radius (ft";
inline constexpr std::string_view kChartAxisTitleAfterSquare = "/s)";
inline constexpr int kChartAxisTitleTop = 18;  // above the bottom edge
inline constexpr int kChartAxisTitleHeight = 16;

}  // namespace waterway
