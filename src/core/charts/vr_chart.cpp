/*
 * Draws a log-log chart of the retardance curves: grid and numbers first, then the frame, then the
 * curves. DrawGridLines sets a user scale in log10 units, so the lines, labels and curve points
 * are then placed by logarithms. The curves go through PlotRetardanceCurves one sample at a time,
 * and the picture's current position is the only link between samples, so they must arrive in
 * rising VR with no other drawing between them. RetardanceSample alone decides whether a sample
 * exists, both for the drawing and for RetardanceCurveSamples.
 */
#include "charts/vr_chart.h"

#include <cmath>

#include "base/numeric.h"

namespace waterway {
namespace {

bool IsClassIndex(std::int16_t classIndex) {
  return classIndex >= 0 && classIndex < static_cast<std::int16_t>(kRetardanceCurves.size());
}

}  // namespace

const VRChartRange& ChartRange() {
  // Kept in memory as floats: GCC 12's SLP vectorizer, pairing the widened
  // values of locals, has been seen to skip the rounding to float.
  static const VRChartRange range{
      static_cast<float>(Log10(0.1)), static_cast<float>(Log10(20.0)),
      static_cast<float>(Log10(0.02)), static_cast<float>(Log10(0.5))};
  return range;
}

float CurveSampleVR(int u) { return static_cast<float>(u * 0.1 + 0.1); }

std::optional<CurveSample> RetardanceSample(float vr, std::int16_t classIndex) {
  if (!IsClassIndex(classIndex)) return std::nullopt;
  // The negated comparison also turns away a NaN, which a plain test for vr below the start would
  // let through.
  if (!(vr >= kRetardanceCurves[static_cast<std::size_t>(classIndex)].CurveStartVR))
    return std::nullopt;
  const float n =
      static_cast<float>(1 / (6 * std::log(static_cast<double>(vr)) + CurveOffset(classIndex)));
  return CurveSample{vr, n};
}

std::vector<CurveSample> RetardanceCurveSamples(std::int16_t classIndex) {
  std::vector<CurveSample> samples;
  for (int u = 0; u < kCurveSampleCount; ++u)
    if (auto s = RetardanceSample(CurveSampleVR(u), classIndex)) samples.push_back(*s);
  return samples;
}

void clsDrawGrid::PlotRetardanceCurves(Canvas& picVR, float vr, std::int16_t classIndex) {
  const auto sample = RetardanceSample(vr, classIndex);
  if (!sample) return;
  const float start = kRetardanceCurves[static_cast<std::size_t>(classIndex)].CurveStartVR;
  // Exact equality works because samples and starts are both floats. If no sample hit the start,
  // the curve's first line would run from wherever the previous drawing ended.
  if (vr == start) picVR.Point(Log10(start), Log10(sample->N));
  else picVR.LineTo(Log10(vr), Log10(sample->N));
}

void clsDrawGrid::DrawGridLines(Canvas& picVR) const {
  const VRChartRange& r = ChartRange();
  const double xmin = r.XMin, xmax = r.XMax, ymin = r.YMin, ymax = r.YMax;
  // The y limits go from larger to smaller, so n grows upwards; the extra margins leave room for
  // the axis numbers.
  picVR.SetUserScale(xmin - 0.5, ymax + 0.2, xmax + 0.1, ymin - 0.3);

  // Decades of VR 0.1, 1, 10 and of n 0.01, 0.1, 1. The colour is switched back
  // to grey only after a label of the upper decades, so the n = 0.05 line comes
  // out blue; only the l = 1 lines of a decade are solid.
  for (int c = 0; c <= 2; ++c) {
    const double decade = std::pow(10.0, c);
    for (int l = 1; l <= 9; ++l) {
      picVR.SetForeColour(kChartGridColour);
      if (c <= 1 || l == 1) {
        // With c = 1 and l = 5 this is log10(5 * 10 / 10) = log10(5), about 0.699.
        const double x = Log10(l * decade / 10);
        picVR.Line(x, ymin, x, ymax);
      }
      if (l == 1 || l == 5) {
        picVR.SetForeColour(kChartNumberColour);
        const double v = l * decade / 10;
        picVR.SetCurrent(Log10(v) - 0.07, ymin - 0.02);
        picVR.Print(FormatFixed(v, 1));
        if (c == 0) {
          if (l == 5) {
            const double w = l / 100.0;
            picVR.SetCurrent(xmin - 0.18, Log10(w) + 0.05);
            picVR.Print(FormatFixed(w, 2));
          }
        } else {
          const double w = l * decade / 100;
          picVR.SetCurrent(xmin - 0.18, Log10(w) + 0.05);
          picVR.Print(FormatFixed(w, 2));
          picVR.SetForeColour(kChartGridColour);
        }
      }
      // The second decade stops at l = 4, which is n = 4 * 10 / 100 = 0.4, because the frame draws
      // the line at the top value 0.5.
      if (c == 0 || (c == 1 && l < 5)) {
        const double y = Log10(l * decade / 100);
        picVR.Line(xmin, y, xmax, y);
      }
      picVR.SetDrawStyle(DrawStyle::Dotted);
    }
    picVR.SetDrawStyle(DrawStyle::Solid);
  }

  picVR.SetForeColour(kChartNumberColour);
  picVR.SetCurrent(xmax - 0.07, ymin - 0.02);
  picVR.Print(FormatFixed(20, 1));
  picVR.SetCurrent(xmin - 0.18, ymin + 0.09);
  picVR.Print(FormatFixed(0.02, 2));

  picVR.SetForeColour(kChartFrameColour);
  picVR.SetDrawStyle(DrawStyle::Solid);
  picVR.SetDrawWidth(1);
  picVR.Line(xmin, ymin, xmax, ymin);
  picVR.LineTo(xmax, ymax);
  picVR.LineTo(xmin, ymax);
  picVR.LineTo(xmin, ymin);

  picVR.SetDrawWidth(kChartCurveWidth);
  for (std::int16_t i = 0; i < static_cast<std::int16_t>(kRetardanceCurves.size()); ++i)
    for (int u = 0; u < kCurveSampleCount; ++u) PlotRetardanceCurves(picVR, CurveSampleVR(u), i);
  picVR.SetDrawWidth(1);
}


}  // namespace waterway
