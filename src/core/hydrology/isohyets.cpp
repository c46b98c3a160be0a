/*
 * Estimates rainfall at a map pixel by kriging between points on isohyets, with plain distance as
 * the variogram and weights that sum to 1. MakeRainfallModel builds the linear system, inverts it
 * once and copies the inverse into a RainfallEstimator. Each estimate is then a matrix product
 * with the pixel's distances, followed by a weighted sum of the rain depths. EstimateRainfall
 * works out the same sums directly from the matrix. DrawIsohyets joins the same points into lines.
 */
#include "hydrology/isohyets.h"

#include <cmath>

#include "base/numeric.h"

namespace waterway {
namespace {

// Points of one isohyet must stay together and in drawing order, because DrawIsohyets joins
// neighbours of equal depth. The position also fixes a point's row and column in the kriging
// matrix.
constexpr IsohyetTable kIsohyets = {{
    // 4.0 inches
    {238, 72, 4.0}, {215, 52, 4.0}, {208, 45, 4.0}, {198, 34, 4.0}, {184, 21, 4.0},
    {179, 9, 4.0},
    // 4.2
    {238, 137, 4.2}, {212, 117, 4.2}, {197, 98, 4.2}, {185, 83, 4.2}, {175, 73, 4.2},
    {158, 51, 4.2}, {145, 31, 4.2}, {132, 10, 4.2},
    // 4.4
    {238, 212, 4.4}, {215, 197, 4.4}, {180, 170, 4.4}, {155, 144, 4.4}, {128, 121, 4.4},
    {110, 101, 4.4}, {84, 74, 4.4},
    // 4.6
    {239, 270, 4.6}, {212, 248, 4.6}, {186, 226, 4.6}, {144, 196, 4.6}, {119, 178, 4.6},
    {104, 162, 4.6}, {77, 140, 4.6}, {50, 114, 4.6},
    // 4.8
    {206, 376, 4.8}, {192, 363, 4.8}, {174, 343, 4.8}, {161, 328, 4.8}, {136, 300, 4.8},
    {123, 283, 4.8}, {103, 262, 4.8}, {87, 246, 4.8}, {67, 224, 4.8}, {50, 203, 4.8},
    {20, 173, 4.8},
    // 5.0
    {168, 397, 5.0}, {162, 385, 5.0}, {154, 375, 5.0}, {144, 365, 5.0}, {119, 342, 5.0},
    {96, 325, 5.0}, {80, 311, 5.0},
}};

// Squared pixel distances are exact in double for any 16-bit positions.
double Distance(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

IsohyetTable LoadData() { return kIsohyets; }

// Fills a matrix of 48 rows and 96 columns: the system on the left, the identity on the right.
// Matrix indices start at 1 and table indices at 0.
KrigingMatrix BuildKrigingSystem(const IsohyetTable& table) {
  constexpr int n = IsohyetCount, m = KrigingOrder;
  KrigingMatrix a;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      const IsohyetPoint& pi = table[i - 1];
      const IsohyetPoint& pj = table[j - 1];
      a(i, j) = static_cast<float>(Distance(pi.x, pi.y, pj.x, pj.y));
    }
  // The border of ones makes the weights sum to 1, so equal depths at all points would give that
  // same depth everywhere.
  for (int i = 1; i <= n; ++i) {
    a(i, m) = 1.0f;
    a(m, i) = 1.0f;
  }
  a(m, m) = 0.0f;
  // Row 1 gets its 1 in column 49. Once the left half is reduced to the identity, this half holds
  // the inverse.
  for (int r = 1; r <= m; ++r)
    for (int c = m + 1; c <= 2 * m; ++c) a(r, c) = (c - m == r) ? 1.0f : 0.0f;
  return a;
}

bool InvertKrigingMatrix(KrigingMatrix& matrix) { return GaussJordanInvert(matrix); }

double EstimateRainfall(const IsohyetTable& table, const KrigingMatrix& matrix, std::int16_t px,
                        std::int16_t py) {
  constexpr int n = IsohyetCount, m = KrigingOrder;
  // Padded to an even count, so that the loop runs over whole pairs.
  alignas(16) std::array<double, n + 1> x{}, y{}, d;
  for (int j = 0; j < n; ++j) x[j] = table[j].x, y[j] = table[j].y;
  for (int j = 0; j < n + 1; ++j) {
    const double dx = px - x[j], dy = py - y[j];
    d[j] = std::sqrt(dx * dx + dy * dy);
  }
  // Four weights at a time, each summed in its own order (W[i][1] d_1 first,
  // then on to W[i][48]): independent sums overlap, with the same bits as one
  // weight after another. The last term is W[i][48] times the 1 of the unit-sum row.
  std::array<double, n> w;
  int i = 1;
  // With 47 points the blocks start at 1, 5 and so on up to 41 and cover rows 1 to 44; rows 45 to
  // 47 are left to the loop below.
  for (; i + 3 <= n; i += 4) {
    // A row pointer starts at column 1, so adding m leads to the first column of the inverse.
    const float *r0 = matrix.Row(i) + m, *r1 = matrix.Row(i + 1) + m, *r2 = matrix.Row(i + 2) + m,
                *r3 = matrix.Row(i + 3) + m;
    double w0 = 0.0, w1 = 0.0, w2 = 0.0, w3 = 0.0;
    for (int j = 0; j < n; ++j) {
      w0 = w0 + static_cast<double>(r0[j]) * d[j];
      w1 = w1 + static_cast<double>(r1[j]) * d[j];
      w2 = w2 + static_cast<double>(r2[j]) * d[j];
      w3 = w3 + static_cast<double>(r3[j]) * d[j];
    }
    w[i - 1] = w0 + static_cast<double>(r0[n]);
    w[i] = w1 + static_cast<double>(r1[n]);
    w[i + 1] = w2 + static_cast<double>(r2[n]);
    w[i + 2] = w3 + static_cast<double>(r3[n]);
  }
  for (; i <= n; ++i) {
    const float* r = matrix.Row(i) + m;
    double sum = 0.0;
    for (int j = 0; j < n; ++j) sum = sum + static_cast<double>(r[j]) * d[j];
    w[i - 1] = sum + static_cast<double>(r[n]);
  }
  double estimate = 0.0;
  // The system's 48th unknown, the multiplier of the unit-sum condition, has no part in the
  // estimate and is not computed.
  for (int k = 0; k < n; ++k) estimate = estimate + w[k] * table[k].rain;
  return estimate;
}

RainfallEstimator::RainfallEstimator(const IsohyetTable& table, const KrigingMatrix& matrix) {
  for (int j = 0; j < IsohyetCount; ++j) x_[j] = table[j].x, y_[j] = table[j].y, rain_[j] = table[j].rain;
  // Stored with the distance index first, so that operator() adds one distance's share to a
  // contiguous run of weights.
  for (int i = 0; i < IsohyetCount; ++i)
    for (int j = 0; j < KrigingOrder; ++j)
      weights_[j][i] = static_cast<double>(matrix(i + 1, KrigingOrder + j + 1));
}

double RainfallEstimator::operator()(std::int16_t px, std::int16_t py) const {
  constexpr int n = IsohyetCount;
  alignas(16) std::array<double, kPadded> d, w{};
  for (int j = 0; j < kPadded; ++j) {
    const double dx = px - x_[j], dy = py - y_[j];
    d[j] = std::sqrt(dx * dx + dy * dy);
  }
  // The loops are nested the other way round from EstimateRainfall, yet each weight still adds its
  // terms from j = 0 upwards and the unit-sum term last. Changing that sequence could change the
  // last bits of the sum.
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < kPadded; ++i) w[i] = w[i] + weights_[j][i] * d[j];
  for (int i = 0; i < kPadded; ++i) w[i] = w[i] + weights_[n][i];  // times the 1 of the unit-sum row
  double estimate = 0.0;
  for (int i = 0; i < n; ++i) estimate = estimate + w[i] * rain_[i];
  return estimate;
}

std::optional<double> ShownRainfall(double estimate) {
  // An estimate of 4.47 becomes 44.7, rounds to 45 and is returned as 4.5. The 16-bit limit allows
  // at most 3276.7.
  auto tenths = ToInt16(estimate * 10.0);
  if (!tenths) return std::nullopt;
  return *tenths / 10.0;
}

void DrawIsohyets(const IsohyetTable& table, Canvas& canvas) {
  canvas.SetDrawWidth(kIsohyetWidth);
  canvas.Point(table[0].x, table[0].y, kIsohyetColour);
  for (int i = 1; i < IsohyetCount; ++i) {
    const IsohyetPoint& p = table[i];
    // Exact comparison works because the points of one isohyet repeat the same literal.
    if (table[i - 1].rain == p.rain)
      canvas.LineTo(p.x, p.y, kIsohyetColour);
    else
      canvas.Point(p.x, p.y, kIsohyetColour);  // the first point of the next isohyet
  }
  // The canvas keeps what is drawn in its image; showing it is the window's repaint.
}

RainfallModel MakeRainfallModel() {
  RainfallModel model;
  model.Table = LoadData();
  // The order is fixed: the system needs the table, and the estimator copies its weights from the
  // matrix, so the inversion has to come before it.
  model.Matrix = BuildKrigingSystem(model.Table);
  model.Inverted = InvertKrigingMatrix(model.Matrix);
  model.Estimate = RainfallEstimator(model.Table, model.Matrix);
  return model;
}

}  // namespace waterway
