#pragma once
// The log-log chart of Manning's n against VR (ft²/s) on the chart picture:
// grid, axis numbers, frame and one curve per retardance class through the
// n-VR relation the hydraulic solver assumes, 1/n = 6 ln(VR) + C (the classes
// and their curve starts are in channel/retardance_classes.h).
//
// Coordinates are x = log10(VR), y = log10(n), from VR 0.1 to 20 and n 0.02 to
// 0.5. Drawn once into the picture's persistent image.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/canvas.h"
#include "channel/retardance_classes.h"

namespace waterway {

inline constexpr Colour kChartGridColour = Rgb(128, 128, 128);
inline constexpr Colour kChartNumberColour = Rgb(0, 0, 255);
inline constexpr Colour kChartFrameColour = Rgb(0, 0, 0);  // also the curves
inline constexpr int kChartCurveWidth = 2;                 // pixels

// The plotted range in chart coordinates, as 32-bit floats: log10 of VR 0.1 and
// 20, of n 0.02 and 0.5.
struct VRChartRange {
  float XMin, XMax, YMin, YMax;
};
const VRChartRange& ChartRange();

// The VR samples every curve is drawn at: u × 0.1 + 0.1 for u = 0..199, rounded
// to a float (0.1, 0.2, ..., 20.0); they hit 0.3f and 0.8f exactly.
inline constexpr int kCurveSampleCount = 200;
float CurveSampleVR(int u);

struct CurveSample {
  float VR;  // ft²/s
  float N;   // 1 / (6 ln(VR) + C), stored as a float
};

// The point of a class's curve at vr; no value below the curve's start (compared
// as floats) or for a class index outside 0..4.
std::optional<CurveSample> RetardanceSample(float vr, std::int16_t classIndex);

// The samples one curve is drawn through, in drawing order: from its start VR
// to 20. Empty for a class index outside 0..4.
std::vector<CurveSample> RetardanceCurveSamples(std::int16_t classIndex);

// Keeps no state; create one for the call.
class clsDrawGrid {
 public:
  // Sets the picture's user scale and draws the grid, the axis numbers, the
  // frame and the five curves. Leaves the draw width at 1.
  void DrawGridLines(Canvas& picVR) const;

  // One sample of one curve: the start sample plots a point (the curve's first
  // current position), a later one a line from the current position, an earlier
  // one nothing; nothing either for a class index outside 0..4.
  static void PlotRetardanceCurves(Canvas& picVR, float vr, std::int16_t classIndex);
};

// VR = V R (ft²/s) and n of a design's class on its n-VR curve, in double.
struct DesignPoint {
  double VR = 0;
  double N = 0;
  int ClassIndex = 0;
};

}  // namespace waterway
