#pragma once
// The 10-year, 24-hour rainfall of Illinois: 47 digitised points on six
// isohyets (4.0 to 5.0 inches), and the estimate at any map pixel by ordinary
// kriging with a linear variogram. The kriging system is inverted once, by
// Gauss-Jordan elimination in single precision; an estimate is then the stored
// inverse applied to the pixel's distances to the 47 points.
//
// Positions are pixels of the 260 x 425 county maps (origin top-left, y down);
// distances are in these pixels.

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "base/canvas.h"

namespace waterway {

inline constexpr int IsohyetCount = 47;
inline constexpr int KrigingOrder = IsohyetCount + 1;  // the points and the Lagrange row

struct IsohyetPoint {
  std::int16_t x, y;  // map pixel
  double rain;        // inches, of the isohyet through the point
};

// Point n (1 to 47) is element n - 1. The points of one isohyet are consecutive
// and follow the line from its east end toward the north-west.
using IsohyetTable = std::array<IsohyetPoint, IsohyetCount>;

// The built-in table; nothing is read.
IsohyetTable LoadData();

// Order rows by 2 x order columns of 32-bit floats: the system on the left, the
// identity and then the inverse on the right. Rows and columns count from 1.
template <int Order>
class AugmentedMatrix {
 public:
  static constexpr int kColumns = 2 * Order;

  float& operator()(int row, int column) { return cells_[Index(row, column)]; }
  float operator()(int row, int column) const { return cells_[Index(row, column)]; }

  // Row `row` as its 2 x order floats, from column 1.
  float* Row(int row) { return cells_.data() + Index(row, 1); }
  const float* Row(int row) const { return cells_.data() + Index(row, 1); }

  friend bool operator==(const AugmentedMatrix&, const AugmentedMatrix&) = default;

 private:
  static constexpr std::size_t Index(int row, int column) {
    return static_cast<std::size_t>(row - 1) * kColumns + static_cast<std::size_t>(column - 1);
  }
  std::array<float, static_cast<std::size_t>(Order) * 2 * Order> cells_{};
};

// 48 x 96. W[i][j] = (i, 48 + j) is the inverse once InvertKrigingMatrix succeeded.
using KrigingMatrix = AugmentedMatrix<KrigingOrder>;

// Left half: the distances of the points to each other (rounded to float),
// bordered by a row and a column of ones with a zero corner, since ordinary
// kriging weights sum to one. Right half: the identity.
KrigingMatrix BuildKrigingSystem(const IsohyetTable& table);

// The elimination relies on float operations being rounded to float one by one.
static_assert(FLT_EVAL_METHOD == 0, "float arithmetic must round each operation to float");

// Gauss-Jordan elimination of an augmented matrix of any order, in single
// precision. The pivot of a column is the first entry from the diagonal down
// that is not exactly zero, whatever its size. Returns false when a column has
// none; the matrix then keeps the state reached so far.
template <int Order>
bool GaussJordanInvert(AugmentedMatrix<Order>& a) {
  constexpr int kColumns = AugmentedMatrix<Order>::kColumns;
  for (int column = 1; column <= Order; ++column) {
    const int pivotRow = column;  // one pivot row placed per column
    int p = pivotRow;
    while (p <= Order && a(p, column) == 0.0f) ++p;
    if (p > Order) return false;
    if (p != pivotRow)
      for (int c = 1; c <= kColumns; ++c) std::swap(a(p, c), a(pivotRow, c));

    // t and f are read once: the pivot row and the other rows change under the loops.
    const float t = a(pivotRow, column);
    float* const pivot = a.Row(pivotRow);
    if (t != 1.0f)
      for (int c = 0; c < kColumns; ++c) pivot[c] = pivot[c] / t;
    // The pivot row does not change while the others are reduced: a copy of
    // it lets each row's loop run over whole vectors of floats. Each entry
    // still takes the same two roundings (product, then difference), so the
    // bits are those of the loop over one entry at a time.
    alignas(16) std::array<float, kColumns> pivotCopy;
    std::copy(pivot, pivot + kColumns, pivotCopy.begin());
    for (int r = 1; r <= Order; ++r) {
      if (r == pivotRow) continue;
      float* const row = a.Row(r);
      const float f = row[column - 1];
      if (f == 0.0f) continue;
      for (int c = 0; c < kColumns; ++c) {
        const float product = f * pivotCopy[c];
        row[c] = row[c] - product;
      }
    }
  }
  return true;
}

// The order-48 elimination of the kriging system. On false the caller reports
// kNotInvertibleText; later estimates use whatever the right half then holds.
bool InvertKrigingMatrix(KrigingMatrix& matrix);

// Printed on the wizard's background when the inversion fails.
inline constexpr std::string_view kNotInvertibleText = "COEFFICIENT MATRIX IS NOT INVERTIBLE";

// The rainfall in inches at a pixel (any 16-bit position; off the map it
// extrapolates), in double precision from the float inverse: the weights
// w_i = W[i][1] d_1 + ... + W[i][47] d_47 + W[i][48], then the sum of w_i rain_i,
// each sum in this order.
double EstimateRainfall(const IsohyetTable& table, const KrigingMatrix& matrix, std::int16_t px,
                        std::int16_t py);

// EstimateRainfall for many pixels of one model, with the same bits: the
// inverse's right half kept as doubles, by column, so that all the weights
// of a pixel are summed side by side (each still in its own order).
class RainfallEstimator {
 public:
  RainfallEstimator() = default;  // estimates 0 everywhere
  RainfallEstimator(const IsohyetTable& table, const KrigingMatrix& matrix);
  double operator()(std::int16_t px, std::int16_t py) const;

 private:
  static constexpr int kPadded = IsohyetCount + 1;  // an even count of weights and points
  alignas(16) std::array<double, kPadded> x_{}, y_{}, rain_{};
  alignas(16) std::array<std::array<double, kPadded>, KrigingOrder> weights_{};  // [j][i] = W[i + 1][j + 1]
};

// The rainfall as shown: ten times the estimate to a 16-bit integer (nearest,
// ties to even: 44.5 -> 44), divided by 10, written with the pattern "0.0". No
// value when ten times the estimate lies outside -32768..32767 or is not a
// number, which no map pixel gives from an inverted matrix.
std::optional<double> ShownRainfall(double estimate);

// The six isohyets as red polylines 3 pixels wide, in pixel units: a dot at the
// first point of each isohyet, then a line on to each further point of it. The
// canvas's draw width is left at 3; its fore colour is not changed.
void DrawIsohyets(const IsohyetTable& table, Canvas& canvas);

inline constexpr Colour kIsohyetColour = Rgb(255, 0, 0);
inline constexpr int kIsohyetWidth = 3;

// The table and its inverted system, as start-up leaves them, and the
// estimator of that system for the clicks.
struct RainfallModel {
  IsohyetTable Table;
  KrigingMatrix Matrix;
  bool Inverted = false;
  RainfallEstimator Estimate;
};

// LoadData, BuildKrigingSystem, InvertKrigingMatrix, the estimator.
RainfallModel MakeRainfallModel();

}  // namespace waterway
