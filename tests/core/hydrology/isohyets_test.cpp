#include "hydrology/isohyets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/numeric.h"
#include "base/recording_canvas.h"

namespace waterway {
namespace {

const RainfallModel& Model() {
  static const RainfallModel model = MakeRainfallModel();
  return model;
}

double Estimate(int px, int py) {
  return EstimateRainfall(Model().Table, Model().Matrix, static_cast<std::int16_t>(px),
                          static_cast<std::int16_t>(py));
}

std::string Shown(double estimate) {
  auto shown = ShownRainfall(estimate);
  return shown ? FormatFixed(*shown, 1) : "none";
}

TEST(IsohyetTable, SixIsohyetsInTableOrder) {
  const IsohyetTable table = LoadData();
  EXPECT_EQ(table[0].x, 238);
  EXPECT_EQ(table[0].y, 72);
  EXPECT_EQ(table[46].x, 80);
  EXPECT_EQ(table[46].y, 311);
  // First point and count of each isohyet.
  struct Run { int first; int count; double rain; };
  const Run runs[] = {{1, 6, 4.0}, {7, 8, 4.2}, {15, 7, 4.4}, {22, 8, 4.6}, {30, 11, 4.8},
                      {41, 7, 5.0}};
  for (const Run& run : runs)
    for (int n = run.first; n < run.first + run.count; ++n)
      EXPECT_EQ(table[n - 1].rain, run.rain) << "point " << n;
}

TEST(KrigingSystem, BorderedDistancesBesideTheIdentity) {
  const KrigingMatrix a = BuildKrigingSystem(LoadData());
  EXPECT_EQ(a(1, 1), 0.0f);
  // Points 1 (238, 72) and 2 (215, 52): sqrt(23^2 + 20^2) = sqrt(929), rounded to float.
  EXPECT_EQ(a(1, 2), static_cast<float>(std::sqrt(929.0)));
  EXPECT_EQ(a(2, 1), a(1, 2));
  for (int i = 1; i <= IsohyetCount; ++i) {
    EXPECT_EQ(a(i, KrigingOrder), 1.0f);
    EXPECT_EQ(a(KrigingOrder, i), 1.0f);
  }
  EXPECT_EQ(a(KrigingOrder, KrigingOrder), 0.0f);
  for (int r = 1; r <= KrigingOrder; ++r)
    for (int c = KrigingOrder + 1; c <= 2 * KrigingOrder; ++c)
      ASSERT_EQ(a(r, c), c - KrigingOrder == r ? 1.0f : 0.0f) << r << ", " << c;
}

TEST(KrigingSystem, InversionLeavesTheIdentityOnTheLeft) {
  ASSERT_TRUE(Model().Inverted);
  for (int r = 1; r <= KrigingOrder; ++r)
    for (int c = 1; c <= KrigingOrder; ++c)
      ASSERT_EQ(Model().Matrix(r, c), r == c ? 1.0f : 0.0f) << r << ", " << c;
}

TEST(KrigingSystem, InverseTimesSystemIsCloseToTheIdentity) {
  const KrigingMatrix a = BuildKrigingSystem(LoadData());
  const KrigingMatrix& w = Model().Matrix;
  double worst = 0;
  for (int r = 1; r <= KrigingOrder; ++r)
    for (int c = 1; c <= KrigingOrder; ++c) {
      double sum = 0;
      for (int j = 1; j <= KrigingOrder; ++j)
        sum += static_cast<double>(w(r, KrigingOrder + j)) * a(j, c);
      worst = std::max(worst, std::fabs(sum - (r == c ? 1.0 : 0.0)));
    }
  EXPECT_LT(worst, 1e-3);
}

// The whole elimination on small systems, worked by hand with exact floats.
TEST(GaussJordan, InvertsWithTheStatedSteps) {
  // [2 1; 4 3]: t = 2 scales row 1, f = 4 and then f = 0.5 are read once before their rows change.
  AugmentedMatrix<2> a;
  a(1, 1) = 2, a(1, 2) = 1, a(2, 1) = 4, a(2, 2) = 3;
  a(1, 3) = 1, a(2, 4) = 1;
  ASSERT_TRUE(GaussJordanInvert(a));
  const float expected[2][4] = {{1, 0, 1.5f, -0.5f}, {0, 1, -2, 1}};
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(a(r, c), expected[r - 1][c - 1]) << r << ", " << c;
}

TEST(GaussJordan, ZeroCornerExchangesTheFirstTwoRows) {
  // Column 1 is (0, 4)': row 2 is the pivot and the rows change places.
  AugmentedMatrix<2> a;
  a(1, 2) = 2, a(2, 1) = 4;
  a(1, 3) = 1, a(2, 4) = 1;
  ASSERT_TRUE(GaussJordanInvert(a));
  const float expected[2][4] = {{1, 0, 0, 0.25f}, {0, 1, 0.5f, 0}};
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(a(r, c), expected[r - 1][c - 1]) << r << ", " << c;
}

TEST(GaussJordan, SingularSystemStopsInItsPartlyReducedState) {
  // Column 1 is (0, 1, 4)': the first non-zero entry, row 2, is the pivot, not the larger
  // row 3. Column 3 then has no pivot left. Choosing row 3 would leave row 1 as
  // (1 1 0 | 0 0 0.25) instead.
  AugmentedMatrix<3> a;
  const float system[3][3] = {{0, 1, 1}, {1, 1, 0}, {4, 4, 0}};
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) a(r, c) = system[r - 1][c - 1];
    a(r, 3 + r) = 1;
  }
  EXPECT_FALSE(GaussJordanInvert(a));
  const float reached[3][6] = {{1, 0, -1, -1, 1, 0}, {0, 1, 1, 1, 0, 0}, {0, 0, 0, 0, -4, 1}};
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(a(r, c), reached[r - 1][c - 1]) << r << ", " << c;
}

TEST(GaussJordan, ZeroColumnFailsAtOnce) {
  AugmentedMatrix<2> a;
  a(1, 2) = 3, a(2, 2) = 5, a(1, 3) = 1, a(2, 4) = 1;
  const AugmentedMatrix<2> before = a;
  EXPECT_FALSE(GaussJordanInvert(a));
  EXPECT_TRUE(a == before);
}

TEST(KrigingSystem, RepeatedPointMakesItSingular) {
  IsohyetTable table = LoadData();
  table[1] = table[0];  // two equal rows
  KrigingMatrix a = BuildKrigingSystem(table);
  EXPECT_FALSE(InvertKrigingMatrix(a));
  EXPECT_EQ(kNotInvertibleText, "COEFFICIENT MATRIX IS NOT INVERTIBLE");
}

TEST(EstimateRainfall, ReproducesEveryIsohyetPoint) {
  for (int n = 1; n <= IsohyetCount; ++n) {
    const IsohyetPoint& p = Model().Table[n - 1];
    const double e = Estimate(p.x, p.y);
    EXPECT_NEAR(e, p.rain, 0.001) << "point " << n;
    EXPECT_EQ(ShownRainfall(e), p.rain) << "point " << n;
  }
}

TEST(EstimateRainfall, WeightsSumToOne) {
  // A uniform rainfall is reproduced anywhere on the map, up to the float inverse's rounding.
  IsohyetTable flat = LoadData();
  for (auto& p : flat) p.rain = 1.0;
  for (auto [x, y] : {std::pair{200, 182}, {0, 0}, {259, 0}, {0, 424}, {259, 424}})
    EXPECT_NEAR(EstimateRainfall(flat, Model().Matrix, x, y), 1.0, 1e-4) << x << ", " << y;
}

struct Example {
  int px, py;
  double estimate;  // to the last bit: float inverse, sums in table order
  const char* shown;
};

class WorkedExamples : public testing::TestWithParam<Example> {};

TEST_P(WorkedExamples, EstimateAndShownValue) {
  const Example& c = GetParam();
  const double e = Estimate(c.px, c.py);
  EXPECT_EQ(e, c.estimate);
  EXPECT_EQ(Shown(e), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Pixels, WorkedExamples,
    testing::Values(Example{238, 72, 4.0000251946685683, "4.0"},   // isohyet point 1
                    Example{200, 182, 4.3937145861699447, "4.4"},  // Champaign
                    Example{137, 390, 5.0533851654546149, "5.1"},  // beyond the 5.0 isohyet
                    Example{207, 20, 3.9629035870192317, "4.0"}),  // beyond the 4.0 isohyet
    [](const auto& info) {
      return std::to_string(info.param.px) + "_" + std::to_string(info.param.py);
    });

TEST(EstimateRainfall, WholeMapRunsFrom3Point9To5Point1) {
  double low = Estimate(0, 0), high = low;
  for (int y = 0; y < 425; ++y)
    for (int x = 0; x < 260; ++x) {
      const double e = Estimate(x, y);
      low = std::min(low, e);
      high = std::max(high, e);
    }
  EXPECT_NEAR(low, 3.93, 0.005);
  EXPECT_NEAR(high, 5.13, 0.005);
  EXPECT_EQ(Shown(low), "3.9");
  EXPECT_EQ(Shown(high), "5.1");
}

TEST(EstimateRainfall, FarPixelsStayFinite) {
  for (auto [x, y] : {std::pair{-32768, -32768}, {32767, 32767}, {-32768, 32767}, {32767, 0}}) {
    const double e = Estimate(x, y);
    EXPECT_TRUE(std::isfinite(e)) << x << ", " << y;
    EXPECT_TRUE(ShownRainfall(e).has_value()) << x << ", " << y;
  }
}

// An estimate whose product with 10 is exactly `tenTimes` in double.
double EstimateGiving(double tenTimes) {
  double e = tenTimes / 10.0;
  while (e * 10.0 < tenTimes) e = std::nextafter(e, 100.0);
  while (e * 10.0 > tenTimes) e = std::nextafter(e, 0.0);
  return e;
}

TEST(ShownRainfall, TiesGoToTheEvenTenth) {
  struct Case { double tenTimes; double shown; const char* text; };
  for (const Case& c : {Case{44.5, 4.4, "4.4"}, Case{43.5, 4.4, "4.4"}, Case{45.5, 4.6, "4.6"},
                        Case{43.49, 4.3, "4.3"}, Case{44.51, 4.5, "4.5"}}) {
    const double e = EstimateGiving(c.tenTimes);
    ASSERT_EQ(e * 10.0, c.tenTimes);
    EXPECT_EQ(ShownRainfall(e), c.shown) << c.tenTimes;
    EXPECT_EQ(Shown(e), c.text) << c.tenTimes;
  }
}

TEST(ShownRainfall, NoValueBeyondSixteenBits) {
  EXPECT_EQ(ShownRainfall(3276.7), 3276.7);
  EXPECT_EQ(ShownRainfall(-3276.8), -3276.8);
  EXPECT_EQ(ShownRainfall(3276.8), std::nullopt);
  EXPECT_EQ(ShownRainfall(-3276.9), std::nullopt);
  EXPECT_EQ(ShownRainfall(std::nan("")), std::nullopt);
  EXPECT_EQ(ShownRainfall(INFINITY), std::nullopt);
}

TEST(DrawIsohyets, SixRedPolylinesThreePixelsWide) {
  RecordingCanvas canvas(260, 425);
  canvas.SetDrawWidth(2);
  const Colour foreBefore = canvas.Pen().ForeColour;
  const IsohyetTable table = LoadData();
  DrawIsohyets(table, canvas);

  ASSERT_EQ(canvas.Ops.size(), static_cast<std::size_t>(IsohyetCount));
  std::vector<int> dotsAt;
  int lines = 0;
  for (int n = 1; n <= IsohyetCount; ++n) {
    const CanvasOp& op = canvas.Ops[n - 1];
    const IsohyetPoint& p = table[n - 1];
    EXPECT_EQ(op.Pen, (CanvasPen{Rgb(255, 0, 0), 3, DrawStyle::Solid})) << "point " << n;
    EXPECT_EQ(op.To, (CanvasPoint{static_cast<double>(p.x), static_cast<double>(p.y)}));
    if (op.What == CanvasOp::Kind::Dot) {
      dotsAt.push_back(n);
    } else {
      ASSERT_EQ(op.What, CanvasOp::Kind::Line);
      ++lines;
      const IsohyetPoint& previous = table[n - 2];
      EXPECT_EQ(op.From, (CanvasPoint{static_cast<double>(previous.x),
                                      static_cast<double>(previous.y)}));
      EXPECT_EQ(previous.rain, p.rain) << "point " << n;
    }
  }
  EXPECT_EQ(dotsAt, (std::vector<int>{1, 7, 15, 22, 30, 41}));
  EXPECT_EQ(lines, 41);
  EXPECT_EQ(canvas.Pen().DrawWidth, 3);
  EXPECT_EQ(canvas.Pen().ForeColour, foreBefore);
  EXPECT_EQ(canvas.Current(), (CanvasPoint{80, 311}));
}

}  // namespace
}  // namespace waterway
