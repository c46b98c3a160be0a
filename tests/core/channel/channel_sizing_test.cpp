#include "channel/channel_sizing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "base/numeric.h"

namespace waterway {
namespace {

constexpr float kV = 8.0f;           // ft/s
constexpr float kR = 1.0121877f;     // ft, the radius at the page defaults

struct SizingCase {
  const char* name;
  float peakFlow;  // cfs
  const char* ratio;  // final k as printed
  long ratiosTried;
  const char *t, *d, *T, *D;  // the texts shown
};

class WorkedSizings : public testing::TestWithParam<SizingCase> {};

TEST_P(WorkedSizings, ShowTheTabledDimensions) {
  const auto& c = GetParam();
  auto r = SizeParabolicChannel(c.peakFlow, kV, kR);
  ASSERT_TRUE(r);
  const std::string ratio(c.ratio);
  const int decimals = static_cast<int>(ratio.size() - ratio.find('.') - 1);
  EXPECT_EQ(FormatFixed(r->Ratio, decimals), ratio);
  EXPECT_EQ(r->RatiosTried, c.ratiosTried);
  EXPECT_EQ(FormatFixed(r->TopWidth, 0), c.t);
  EXPECT_EQ(FormatFixed(r->CenterDepth, 1), c.d);
  EXPECT_EQ(FormatFixed(r->TopWidthWithFreeboard, 0), c.T);
  EXPECT_EQ(FormatFixed(r->CenterDepthWithFreeboard, 1), c.D);
  // T and D come back rounded.
  EXPECT_EQ(r->TopWidthWithFreeboard, std::round(r->TopWidthWithFreeboard));
  EXPECT_EQ(r->CenterDepthWithFreeboard, static_cast<float>(std::strtod(c.D, nullptr)));
}

INSTANTIATE_TEST_SUITE_P(
    AtVelocity8, WorkedSizings,
    testing::Values(
        // Testing the unrounded T against 20 D would stop at 24.9.
        SizingCase{"Flow112", 112, "25.2", 43, "14", "0.5", "17", "0.8"},
        // With T = 20 D allowed to pass the search would stop at 23.9.
        SizingCase{"Flow100", 100, "27.5", 66, "12", "0.4", "16", "0.7"},
        // The depth limit takes the unrounded D: the rounded one would pass at 33.0.
        SizingCase{"Flow600", 600, "33.7", 128, "74", "2.2", "79", "2.5"},
        SizingCase{"Flow1000", 1000, "56.2", 353, "123", "2.2", "132", "2.5"},
        SizingCase{"Flow1", 1, "1140.07", 11193, "0", "0.0", "7", "0.3"}),
    [](const auto& info) { return info.param.name; });

TEST(SizeParabolicChannel, WorkedExampleInSinglePrecision) {
  auto r = SizeParabolicChannel(112, kV, kR);
  ASSERT_TRUE(r);
  // k summed in double would be 25.2 rounded once, 25.2000008.
  EXPECT_EQ(r->Ratio, 25.200016f);
  EXPECT_NEAR(r->CenterDepth, 0.548287, 5e-7);
  EXPECT_NEAR(r->TopWidth, 13.8168, 5e-5);
  EXPECT_EQ(r->TopWidthWithFreeboard, 17.0f);
  EXPECT_EQ(r->CenterDepthWithFreeboard, 0.8f);
}

// The search as written, rounding every T and D with RoundFixed.
std::optional<ParabolicChannel> PlainSearch(float Q, float V, float R) {
  const float A = static_cast<float>(static_cast<double>(Q) / V);
  ParabolicChannel c;
  float k = 21;
  for (long n = 0; n < 5'000'000; ++n) {
    ++c.RatiosTried;
    float d = static_cast<float>(A / ((k + 0.67 / k) * R));
    float D = static_cast<float>(d + 0.3);
    float tested = k;
    k = static_cast<float>(k + 0.1);
    if (D > 2.5) continue;
    float t = static_cast<float>(static_cast<double>(tested) * d);
    float T = static_cast<float>(t * std::sqrt(static_cast<double>(D) / d));
    T = static_cast<float>(RoundFixed(T, 0));
    D = static_cast<float>(RoundFixed(D, 1));
    if (static_cast<float>(20.0 * D) < T) {
      c.Ratio = tested;
      c.TopWidth = t;
      c.CenterDepth = d;
      c.TopWidthWithFreeboard = T;
      c.CenterDepthWithFreeboard = D;
      return c;
    }
  }
  return std::nullopt;
}

class SizingMatchesThePlainSearch
    : public testing::TestWithParam<std::tuple<float, float, float>> {};

TEST_P(SizingMatchesThePlainSearch, ForEveryFigure) {
  const auto [Q, V, R] = GetParam();
  auto fast = SizeParabolicChannel(Q, V, R);
  auto plain = PlainSearch(Q, V, R);
  ASSERT_TRUE(fast);
  ASSERT_TRUE(plain);
  EXPECT_EQ(fast->Ratio, plain->Ratio);
  EXPECT_EQ(fast->RatiosTried, plain->RatiosTried);
  EXPECT_EQ(fast->TopWidth, plain->TopWidth);
  EXPECT_EQ(fast->CenterDepth, plain->CenterDepth);
  EXPECT_EQ(fast->TopWidthWithFreeboard, plain->TopWidthWithFreeboard);
  EXPECT_EQ(fast->CenterDepthWithFreeboard, plain->CenterDepthWithFreeboard);
}

INSTANTIATE_TEST_SUITE_P(
    Flows, SizingMatchesThePlainSearch,
    testing::Combine(testing::Values(0.1f, 0.3f, 2.5f, 7.0f, 33.0f, 250.0f, 5000.0f),
                     testing::Values(2.5f, 8.0f), testing::Values(0.3013f, 1.0121877f)),
    [](const auto& info) {
      auto name = [](float x) {
        std::string s = RoundTripText(x);
        for (char& ch : s)
          if (ch == '.') ch = '_';
        return s;
      };
      return "Q" + name(std::get<0>(info.param)) + "_V" + name(std::get<1>(info.param)) +
             "_R" + name(std::get<2>(info.param));
    });

struct UnsizableCase {
  const char* name;
  float Q, V, R;
};

class Unsizable : public testing::TestWithParam<UnsizableCase> {};

TEST_P(Unsizable, GivesNoChannel) {
  EXPECT_FALSE(SizeParabolicChannel(GetParam().Q, GetParam().V, GetParam().R));
}

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Inputs, Unsizable,
    testing::Values(
        // k stops growing at 2^21 before T exceeds 20 D: the search would never end.
        UnsizableCase{"FlowTooSmall", 1e-4f, kV, kR},
        // No k below 2^21 brings the depth within 2.5 ft.
        UnsizableCase{"FlowTooLarge", 1e38f, kV, kR},
        UnsizableCase{"AreaBeyondTheFloatRange", 3e38f, 1e-3f, kR},
        UnsizableCase{"AreaUnderflowsToZero", 1e-45f, kV, kR},
        UnsizableCase{"FlowZero", 0, kV, kR}, UnsizableCase{"FlowNegative", -112, kV, kR},
        UnsizableCase{"VelocityZero", 112, 0, kR}, UnsizableCase{"RadiusZero", 112, kV, 0},
        UnsizableCase{"RadiusNegative", 112, kV, -1},
        UnsizableCase{"FlowInfinite", kInf, kV, kR}, UnsizableCase{"FlowNaN", kNaN, kV, kR}),
    [](const auto& info) { return info.param.name; });

TEST(SizeParabolicChannel, SmallestSizableFlowsStillEnd) {
  // About 11000/Q ratios: a thousandth of a cfs tries over ten million.
  auto r = SizeParabolicChannel(1e-3f, kV, kR);
  ASSERT_TRUE(r);
  EXPECT_GT(r->RatiosTried, 10'000'000);
  EXPECT_EQ(FormatFixed(r->TopWidthWithFreeboard, 0), "7");
  EXPECT_EQ(FormatFixed(r->CenterDepthWithFreeboard, 1), "0.3");
}

}  // namespace
}  // namespace waterway
