#include "hydrology/isohyets.h"

#include <cmath>

#include "app/numeric.h"

namespace waterway {
namespace {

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

KrigingMatrix BuildKrigingSystem(const IsohyetTable& table) {
  constexpr int n = IsohyetCount, m = KrigingOrder;
  KrigingMatrix a;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      const IsohyetPoint& pi = table[i - 1];
      const IsohyetPoint& pj = table[j - 1];
      a(i, j) = static_cast<float>(Distance(pi.x, pi.y, pj.x, pj.y));
    }
  for (int i = 1; i <= n; ++i) {
    a(i, m) = 1.0f;
    a(m, i) = 1.0f;
  }
  a(m, m) = 0.0f;
  for (int r = 1; r <= m; ++r)
    for (int c = m + 1; c <= 2 * m; ++c) a(r, c) = (c - m == r) ? 1.0f : 0.0f;
  return a;
}

bool InvertKrigingMatrix(KrigingMatrix& matrix) { return GaussJordanInvert(matrix); }

double EstimateRainfall(const IsohyetTable& table, const KrigingMatrix& matrix, std::int16_t px,
                        std::int16_t py) {
  constexpr int n = IsohyetCount, m = KrigingOrder;
  std::array<double, IsohyetCount> d;
  for (int j = 0; j < n; ++j) d[j] = Distance(table[j].x, table[j].y, px, py);

  double estimate = 0.0;
  for (int i = 1; i <= n; ++i) {
    double w = 0.0;
    for (int j = 1; j <= n; ++j) w = w + static_cast<double>(matrix(i, m + j)) * d[j - 1];
    w = w + static_cast<double>(matrix(i, m + m));  // times the 1 of the unit-sum row
    estimate = estimate + w * table[i - 1].rain;
  }
  return estimate;
}

std::optional<double> ShownRainfall(double estimate) {
  auto tenths = ToInt16(estimate * 10.0);
  if (!tenths) return std::nullopt;
  return *tenths / 10.0;
}

void DrawIsohyets(const IsohyetTable& table, Canvas& canvas) {
  canvas.SetDrawWidth(kIsohyetWidth);
  canvas.Point(table[0].x, table[0].y, kIsohyetColour);
  for (int i = 1; i < IsohyetCount; ++i) {
    const IsohyetPoint& p = table[i];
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
  model.Matrix = BuildKrigingSystem(model.Table);
  model.Inverted = InvertKrigingMatrix(model.Matrix);
  return model;
}

}  // namespace waterway
