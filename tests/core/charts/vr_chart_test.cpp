/*
 * Checks the n-VR curves of the five retardance classes and the log-log chart that shows them. The
 * first tests take the numbers alone: class lookup, sample positions, curve starts and n, compared
 * with an independent formula. The plotting tests then draw on a recording canvas and compare the
 * recorded operations with those same numbers, in user coordinates that are log10 of VR and n.
 * Most comparisons are exact, so the mix of float and double here has to match that of the chart
 * code.
 */
#include "charts/vr_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "base/recording_canvas.h"

namespace waterway {
namespace {

constexpr Colour kGrey = Rgb(128, 128, 128);
constexpr Colour kBlue = Rgb(0, 0, 255);
constexpr Colour kBlack = Rgb(0, 0, 0);

// The classes with their offsets as written (0.95 = 2.3 x -0.5 + 2.1), start
// values and the rounded n at the start and at VR = 20.
struct CurveCase {
  const char* retardanceClass;
  float startVR;
  double writtenOffset;
  double startN, endN;
  // The count fixes the first sample too, since the last is number 199: class A starts at sample
  // 19 (VR 2.0), which leaves 200 - 19 = 181.
  std::size_t samples;  // VR start, start + 0.1, ..., 20
};
constexpr CurveCase kCurveCases[] = {
    {"A", 2.0f, 0.95, 0.1957, 0.0528, 181}, {"B", 0.8f, 6.7, 0.1865, 0.0405, 193},
    {"C", 0.3f, 13.6, 0.1568, 0.0317, 198}, {"D", 0.1f, 18.2, 0.2281, 0.0276, 200},
    {"E", 0.1f, 27.4, 0.0736, 0.0220, 200},
};

// n as a float from the offset as written; C kept in double from the float
// class constant gives the same floats, a C rounded to float does not.
float ExpectedN(float vr, double offset) {
  // The sum and the division run in double and are rounded to float once, at the end; the exact
  // comparisons of n rely on this. Class A at VR 2 gives 1 / (6 x 0.6931 + 0.95) = 0.1957.
  return static_cast<float>(1 / (6 * std::log(static_cast<double>(vr)) + offset));
}

// The chart's range as floats, held in memory before they are widened.
const float kXMin = static_cast<float>(Log10(0.1));
const float kXMax = static_cast<float>(Log10(20));
const float kYMin = static_cast<float>(Log10(0.02));
const float kYMax = static_cast<float>(Log10(0.5));

// The edges count as inside. The limits are the pixel size of the fixture's canvas, so the two
// must change together.
bool InsidePicture(CanvasPoint p) { return p.X >= 0 && p.X <= 400 && p.Y >= 0 && p.Y <= 210; }

TEST(RetardanceCurves, ClassesStartsAndOffsets) {
  ASSERT_EQ(kRetardanceCurves.size(), std::size(kCurveCases));
  for (std::int16_t i = 0; i < 5; ++i) {
    const CurveCase& c = kCurveCases[i];
    SCOPED_TRACE(c.retardanceClass);
    EXPECT_EQ(kRetardanceCurves[i].RetardanceClass, c.retardanceClass);
    EXPECT_EQ(RetardanceCurveIndex(c.retardanceClass), i);
    EXPECT_EQ(kRetardanceCurves[i].CurveStartVR, c.startVR);
    // The offset is worked out from class constants in double and may miss the written decimal by
    // a rounding error, hence the tolerance; the start value above must match exactly.
    EXPECT_NEAR(CurveOffset(i), c.writtenOffset, 1e-12);
  }
}

// The lookup takes the text as it stands: it neither folds case nor trims blanks, and a valid
// first letter is not enough ("AB").
TEST(RetardanceCurveIndex, NoneForAnyOtherText) {
  for (const char* other : {"", "a", "e", "F", " A", "A ", "AB"})
    EXPECT_EQ(RetardanceCurveIndex(other), std::nullopt) << '"' << other << '"';
}

// Sample k lies at VR (k + 1) / 10, so sample 7 is 0.8. The values must equal the float literals
// exactly, because a curve's first point is recognised by its VR being equal to the class's start.
TEST(RetardanceCurves, SamplesHitTheStartValuesAsFloats) {
  EXPECT_EQ(CurveSampleVR(0), 0.1f);
  EXPECT_NE(2 * 0.1 + 0.1, 0.3);  // why the start is compared as a float
  EXPECT_EQ(CurveSampleVR(2), 0.3f);
  EXPECT_EQ(CurveSampleVR(7), 0.8f);
  EXPECT_EQ(CurveSampleVR(19), 2.0f);
  EXPECT_EQ(CurveSampleVR(kCurveSampleCount - 1), 20.0f);
}

TEST(RetardanceCurves, SamplesRunFromTheStartToTwentyWithTheRoughness) {
  for (std::int16_t i = 0; i < 5; ++i) {
    const CurveCase& c = kCurveCases[i];
    SCOPED_TRACE(c.retardanceClass);
    const auto samples = RetardanceCurveSamples(i);
    // Stops the test on a wrong count, since front() and back() need at least one sample and the
    // loop below derives its sample numbers from the count.
    ASSERT_EQ(samples.size(), c.samples);
    EXPECT_EQ(samples.front().VR, c.startVR);
    EXPECT_EQ(samples.back().VR, 20.0f);
    EXPECT_NEAR(samples.front().N, c.startN, 5e-5);
    EXPECT_NEAR(samples.back().N, c.endN, 5e-5);
    for (std::size_t k = 0; k < samples.size(); ++k) {
      // 200 - samples is the number of the curve's first sample: 200 - 198 = 2 for class C, which
      // is VR 0.3.
      EXPECT_EQ(samples[k].VR, CurveSampleVR(static_cast<int>(200 - c.samples + k)));
      EXPECT_EQ(samples[k].N, ExpectedN(samples[k].VR, c.writtenOffset)) << samples[k].VR;
    }
  }
}

TEST(RetardanceCurves, NoSampleBelowTheStartOrForAnotherIndex) {
  EXPECT_EQ(RetardanceSample(1.9f, 0), std::nullopt);
  EXPECT_EQ(RetardanceSample(0.2f, 2), std::nullopt);
  // NaN compares false with everything, so a plain "below the start" test would let it through; it
  // must give no sample either.
  EXPECT_EQ(RetardanceSample(std::numeric_limits<float>::quiet_NaN(), 3), std::nullopt);
  // The values next to both ends of the table and the two extremes of the 16-bit index: none may
  // reach the table.
  for (std::int16_t index : {std::int16_t{-1}, std::int16_t{5}, std::int16_t{32767},
                             std::int16_t{-32768}}) {
    EXPECT_EQ(RetardanceSample(10.0f, index), std::nullopt) << index;
    EXPECT_TRUE(RetardanceCurveSamples(index).empty()) << index;
  }
}

// One call plots one sample: a dot where VR equals the class's start, a line from the current
// position beyond it, and nothing below it or for an index outside the table.
TEST(PlotRetardanceCurves, StartsWithAPointThenLinesFromTheCurrentPosition) {
  struct Case {
    float vr;
    std::int16_t index;
    std::optional<CanvasOp::Kind> drawn;
  };
  const Case cases[] = {
      {CurveSampleVR(2), 2, CanvasOp::Kind::Dot},  // 0.3 from the sample loop
      {0.8f, 1, CanvasOp::Kind::Dot},
      {0.2f, 2, std::nullopt},
      {2.1f, 0, CanvasOp::Kind::Line},
      {0.1f, -1, std::nullopt},
      {0.1f, 5, std::nullopt},
      {10.0f, 32767, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "VR " << c.vr << " index " << c.index);
    RecordingCanvas picVR(400, 210);
    // A known current position, away from the samples, so that the start of a line can be
    // recognised below.
    picVR.SetCurrent(-1, -1);
    clsDrawGrid::PlotRetardanceCurves(picVR, c.vr, c.index);
    if (!c.drawn) {
      EXPECT_TRUE(picVR.Ops.empty());
      continue;
    }
    ASSERT_EQ(picVR.Ops.size(), 1u);
    const CanvasOp& op = picVR.Ops[0];
    EXPECT_EQ(op.What, *c.drawn);
    // The sample can be dereferenced here because the cases without one have already left the
    // loop.
    const CanvasPoint at{Log10(c.vr), Log10(RetardanceSample(c.vr, c.index)->N)};
    EXPECT_EQ(op.To, at);
    if (op.What == CanvasOp::Kind::Line) {
      EXPECT_EQ(op.From, (CanvasPoint{-1, -1}));
    }
    // A dot moves the current position just as a line does; the next sample's line starts from
    // there.
    EXPECT_EQ(picVR.Current(), at);
  }
}

// Draws the whole chart before each test, which then picks its operations out of the recording.
// Width 2 marks the curves; among the lines of width 1 only the black colour tells the frame from
// the grid, so a black grid line would be counted as frame.
class VRChart : public testing::Test {
 protected:
  void SetUp() override { clsDrawGrid{}.DrawGridLines(picVR); }

  std::vector<CanvasOp> Select(bool (*keep)(const CanvasOp&)) const {
    std::vector<CanvasOp> ops;
    for (const CanvasOp& op : picVR.Ops)
      if (keep(op)) ops.push_back(op);
    return ops;
  }
  static bool IsGridLine(const CanvasOp& op) {
    return op.What == CanvasOp::Kind::Line && op.Pen.DrawWidth == 1 &&
           op.Pen.ForeColour != kBlack;
  }
  static bool IsFrameLine(const CanvasOp& op) {
    return op.What == CanvasOp::Kind::Line && op.Pen.DrawWidth == 1 &&
           op.Pen.ForeColour == kBlack;
  }
  static bool IsText(const CanvasOp& op) { return op.What == CanvasOp::Kind::Text; }

  RecordingCanvas picVR{400, 210};
  // The float range widened to double, as the chart does it; log10 taken directly in double could
  // differ in the last digits and fail the exact comparisons.
  const double xmin = kXMin, xmax = kXMax, ymin = kYMin, ymax = kYMax;
};

TEST_F(VRChart, UserScaleFromTheFloatRange) {
  const VRChartRange& r = ChartRange();
  EXPECT_EQ(r.XMin, -1.0f);  // log10 0.1 is one unit in the last place above -1 in double
  EXPECT_EQ(r.XMax, kXMax);
  EXPECT_EQ(r.YMin, kYMin);
  EXPECT_EQ(r.YMax, kYMax);
  // The margins around the plot are in log10 units: 0.5 left, 0.1 right, 0.2 above and 0.3 below.
  // Pixel Y runs downwards, so the top left corner belongs to the largest n.
  EXPECT_EQ(picVR.ToPixels(xmin - 0.5, ymax + 0.2), (CanvasPoint{0, 0}));
  EXPECT_EQ(picVR.ToPixels(xmax + 0.1, ymin - 0.3), (CanvasPoint{400, 210}));
}

TEST_F(VRChart, DrawsGridAndNumbersThenFrameThenCurves) {
  // Phases in order: grid lines and texts (width 1), frame, curves (width 2).
  int phase = 0;
  for (const CanvasOp& op : picVR.Ops) {
    const int p = IsFrameLine(op) ? 1 : op.Pen.DrawWidth == 2 ? 2 : 0;
    // The phase may stay or rise but never fall, so nothing of the grid can be drawn over the
    // frame or the curves.
    EXPECT_GE(p, phase);
    phase = p;
  }
  EXPECT_EQ(phase, 2);
  // The curves' double width must not stay selected for whatever is drawn next.
  EXPECT_EQ(picVR.Pen().DrawWidth, 1);
}

// Solid lines mark the powers of ten, dotted ones the steps between. The n lines end at 0.4,
// because 0.5 is the top edge of the frame, so the last steps draw a VR line alone.
TEST_F(VRChart, GridLinesColoursAndStyles) {
  enum Axis { VR, N };
  struct Line {
    Axis axis;
    double value;
    Colour colour;
    DrawStyle style;
  };
  constexpr DrawStyle S = DrawStyle::Solid, D = DrawStyle::Dotted;
  // In drawing order: each VR line, then the n line of the same step. The line
  // at n = 0.01 lies below the picture; n = 0.05 follows its blue label.
  const Line expected[] = {
      {VR, 0.1, kGrey, S}, {N, 0.01, kBlue, S}, {VR, 0.2, kGrey, D}, {N, 0.02, kGrey, D},
      {VR, 0.3, kGrey, D}, {N, 0.03, kGrey, D}, {VR, 0.4, kGrey, D}, {N, 0.04, kGrey, D},
      {VR, 0.5, kGrey, D}, {N, 0.05, kBlue, D}, {VR, 0.6, kGrey, D}, {N, 0.06, kGrey, D},
      {VR, 0.7, kGrey, D}, {N, 0.07, kGrey, D}, {VR, 0.8, kGrey, D}, {N, 0.08, kGrey, D},
      {VR, 0.9, kGrey, D}, {N, 0.09, kGrey, D}, {VR, 1, kGrey, S},   {N, 0.1, kGrey, S},
      {VR, 2, kGrey, D},   {N, 0.2, kGrey, D},  {VR, 3, kGrey, D},   {N, 0.3, kGrey, D},
      {VR, 4, kGrey, D},   {N, 0.4, kGrey, D},  {VR, 5, kGrey, D},   {VR, 6, kGrey, D},
      {VR, 7, kGrey, D},   {VR, 8, kGrey, D},   {VR, 9, kGrey, D},   {VR, 10, kGrey, S},
  };
  const auto lines = Select(IsGridLine);
  ASSERT_EQ(lines.size(), std::size(expected));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& e = expected[i];
    SCOPED_TRACE(testing::Message() << (e.axis == VR ? "VR " : "n ") << e.value);
    const double at = Log10(e.value);
    if (e.axis == VR) {
      EXPECT_EQ(lines[i].From, (CanvasPoint{at, ymin}));
      EXPECT_EQ(lines[i].To, (CanvasPoint{at, ymax}));
    } else {
      EXPECT_EQ(lines[i].From, (CanvasPoint{xmin, at}));
      EXPECT_EQ(lines[i].To, (CanvasPoint{xmax, at}));
    }
    EXPECT_EQ(lines[i].Pen, (CanvasPen{e.colour, 1, e.style}));
    // log10 0.01 is -2, and the picture ends at log10 0.02 - 0.3 = -1.999, so this line misses the
    // bottom edge by about a tenth of a pixel.
    EXPECT_EQ(InsidePicture(lines[i].PixelFrom), e.value != 0.01);
  }
}

TEST_F(VRChart, FrameIsOneSolidBlackPolyline) {
  const auto frame = Select(IsFrameLine);
  ASSERT_EQ(frame.size(), 4u);
  const CanvasPoint corners[] = {{xmin, ymin}, {xmax, ymin}, {xmax, ymax}, {xmin, ymax}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(frame[i].From, corners[i]) << i;
    // The remainder takes the last side back to the first corner, which closes the frame.
    EXPECT_EQ(frame[i].To, corners[(i + 1) % 4]) << i;
    EXPECT_EQ(frame[i].Pen, (CanvasPen{kBlack, 1, DrawStyle::Solid}));
  }
}

TEST_F(VRChart, AxisNumbersInBlueInThePicturesOwnFont) {
  struct Text {
    std::string text;
    CanvasPoint at;
    // Labels beyond the picture are still drawn and recorded, so they belong in the list. "50.0"
    // would start at 1.70 - 0.07 = 1.63, right of the edge at 1.40.
    bool visible;
  };
  const auto bottom = [&](double v) { return CanvasPoint{Log10(v) - 0.07, ymin - 0.02}; };
  // The two labels for the range ends, "20.0" and "0.02", are placed from the range itself; "0.02"
  // sits 0.09 above its value where the others have 0.05.
  const auto left = [&](double w) { return CanvasPoint{xmin - 0.18, Log10(w) + 0.05}; };
  const Text expected[] = {
      {"0.1", bottom(0.1), true},   {"0.5", bottom(0.5), true},
      {"0.05", left(0.05), true},   {"1.0", bottom(1), true},
      {"0.10", left(0.1), true},    {"5.0", bottom(5), true},
      {"0.50", left(0.5), true},    {"10.0", bottom(10), true},
      {"1.00", left(1), false},     {"50.0", bottom(50), false},
      {"5.00", left(5), false},     {"20.0", {xmax - 0.07, ymin - 0.02}, true},
      {"0.02", {xmin - 0.18, ymin + 0.09}, true},
  };
  const auto texts = Select(IsText);
  ASSERT_EQ(texts.size(), std::size(expected));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(expected[i].text);
    EXPECT_EQ(texts[i].Text, expected[i].text);
    EXPECT_EQ(texts[i].From, expected[i].at);
    EXPECT_EQ(InsidePicture(texts[i].PixelFrom), expected[i].visible);
    EXPECT_EQ(texts[i].Pen.ForeColour, kBlue);
    EXPECT_EQ(texts[i].Font, std::nullopt);
  }
}

TEST_F(VRChart, EachCurveIsAPointThenAChainOfLinesToTwenty) {
  std::vector<std::vector<CanvasOp>> curves;
  for (const CanvasOp& op : picVR.Ops) {
    if (op.Pen.DrawWidth != 2) continue;
    // A dot opens a new curve, and the width 2 operations after it belong to that curve until the
    // next dot.
    if (op.What == CanvasOp::Kind::Dot) curves.emplace_back();
    // back() on an empty vector is undefined, so a line that comes before any dot has to end the
    // test here.
    ASSERT_FALSE(curves.empty()) << "a curve line before any curve's start";
    curves.back().push_back(op);
  }
  ASSERT_EQ(curves.size(), std::size(kCurveCases));
  for (std::int16_t i = 0; i < 5; ++i) {
    const CurveCase& c = kCurveCases[i];
    SCOPED_TRACE(c.retardanceClass);
    const auto& ops = curves[i];
    const auto samples = RetardanceCurveSamples(i);  // what the headless tool reports
    ASSERT_EQ(ops.size(), c.samples);
    ASSERT_EQ(samples.size(), c.samples);
    const float startN = ExpectedN(c.startVR, c.writtenOffset);
    EXPECT_EQ(ops.front().What, CanvasOp::Kind::Dot);
    EXPECT_EQ(ops.front().To, (CanvasPoint{Log10(c.startVR), Log10(startN)}));
    for (std::size_t k = 0; k < ops.size(); ++k) {
      EXPECT_EQ(ops[k].Pen, (CanvasPen{kBlack, 2, DrawStyle::Solid})) << k;
      EXPECT_EQ(ops[k].To, (CanvasPoint{Log10(samples[k].VR), Log10(samples[k].N)})) << k;
      if (k == 0) continue;
      EXPECT_EQ(ops[k].What, CanvasOp::Kind::Line) << k;
      // Exact equality: a line starts at the very point where the previous operation ended, so the
      // curve has no gaps.
      EXPECT_EQ(ops[k].From, ops[k - 1].To) << k;
      EXPECT_GT(ops[k].To.X, ops[k].From.X) << k;
    }
    const float endN = ExpectedN(20.0f, c.writtenOffset);
    EXPECT_EQ(ops.back().To, (CanvasPoint{Log10(20.0f), Log10(endN)}));
    EXPECT_NEAR(startN, c.startN, 5e-5);
    EXPECT_NEAR(endN, c.endN, 5e-5);
  }
}

}  // namespace
}  // namespace waterway
