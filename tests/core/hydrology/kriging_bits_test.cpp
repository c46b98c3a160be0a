// The kriging figures stay the same to the last bit whatever order the loops
// run in: the inverse and every estimate of the map against fingerprints of
// the plain elimination and estimate, and the elimination against a plain
// copy of its loops on other matrices.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>

#include "hydrology/isohyets.h"

namespace waterway {
namespace {

std::uint64_t Fnv(const void* data, std::size_t bytes, std::uint64_t h = 1469598103934665603u) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211u;
  return h;
}

// The elimination as first written: every column of every row, through the accessors.
template <int Order>
bool PlainGaussJordan(AugmentedMatrix<Order>& a) {
  constexpr int kColumns = 2 * Order;
  for (int column = 1; column <= Order; ++column) {
    int p = column;
    while (p <= Order && a(p, column) == 0.0f) ++p;
    if (p > Order) return false;
    if (p != column)
      for (int c = 1; c <= kColumns; ++c) std::swap(a(p, c), a(column, c));
    const float t = a(column, column);
    if (t != 1.0f)
      for (int c = 1; c <= kColumns; ++c) a(column, c) = a(column, c) / t;
    for (int r = 1; r <= Order; ++r) {
      if (r == column) continue;
      const float f = a(r, column);
      if (f == 0.0f) continue;
      for (int c = 1; c <= kColumns; ++c) {
        const float product = f * a(column, c);
        a(r, c) = a(r, c) - product;
      }
    }
  }
  return true;
}

template <int Order>
bool SameBits(const AugmentedMatrix<Order>& a, const AugmentedMatrix<Order>& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(KrigingBits, TheInverseAndTheMapAreThoseOfThePlainLoops) {
  KrigingMatrix plain = BuildKrigingSystem(LoadData());
  ASSERT_TRUE(PlainGaussJordan(plain));
  const RainfallModel model = MakeRainfallModel();
  ASSERT_TRUE(model.Inverted);
  EXPECT_TRUE(SameBits(model.Matrix, plain));
  EXPECT_EQ(Fnv(&model.Matrix, sizeof model.Matrix), 0xef91f244dbfad668u);
  const RainfallEstimator& estimator = model.Estimate;
  std::uint64_t one = 1469598103934665603u, many = one;
  for (std::int16_t y = 0; y < 425; ++y)
    for (std::int16_t x = 0; x < 260; ++x) {
      const double e = EstimateRainfall(model.Table, model.Matrix, x, y), f = estimator(x, y);
      one = Fnv(&e, sizeof e, one);
      many = Fnv(&f, sizeof f, many);
    }
  EXPECT_EQ(one, 0x2d5e04ad8a0fe3ddu);
  EXPECT_EQ(many, one);
  // Far off the map too (the tool no longer asks there, the estimator may be).
  for (std::int16_t p : {std::int16_t(-32768), std::int16_t(-1000), std::int16_t(32767)}) {
    const double e = EstimateRainfall(model.Table, model.Matrix, p, p), f = estimator(p, p);
    EXPECT_EQ(std::memcmp(&e, &f, sizeof e), 0) << p;
  }
}

TEST(KrigingBits, TheEliminationGivesThePlainLoopsBitsOnOtherMatrices) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> value(-100.0f, 100.0f);
  std::uniform_int_distribution<int> kind(0, 9);
  for (int trial = 0; trial < 200; ++trial) {
    AugmentedMatrix<12> a;
    for (int r = 1; r <= 12; ++r) {
      for (int c = 1; c <= 12; ++c) {
        const int k = kind(random);  // zeros of both signs, ones, and plain values
        a(r, c) = k == 0 ? 0.0f : k == 1 ? -0.0f : k == 2 ? 1.0f : value(random);
      }
      for (int c = 13; c <= 24; ++c) a(r, c) = c - 12 == r ? 1.0f : 0.0f;
    }
    AugmentedMatrix<12> plain = a;
    const bool plainInverted = PlainGaussJordan(plain);
    EXPECT_EQ(GaussJordanInvert(a), plainInverted) << trial;
    ASSERT_TRUE(SameBits(a, plain)) << trial;
  }
}

}  // namespace
}  // namespace waterway
